#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// A check mark that is drawn by growing its mask.
class CheckMarkScript : public Component {
public:
    static constexpr float MASK_SCALE_MIN = 0.01f;
    static constexpr float MASK_SCALE_MAX = 1;
    static constexpr float DURATION = 0.25f;

    WIRED(Object, mask);

    void SetCheckMark(bool show, bool instant);
};

} // namespace Quorvel::Casino
