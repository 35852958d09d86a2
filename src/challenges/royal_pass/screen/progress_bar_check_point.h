#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// A step's point on the pass's progress bar: its value, and whether the progress has reached it.
class ProgressBarCheckPoint : public Component {
public:
    WIRED(Object, white);
    WIRED(Object, black);
    std::vector<Ref<Label>> text;
    float checkPointPositionValue = 0;

    /// {step, progress}.
    void UpdateCheckPoint(std::array<int, 2> value);
};

} // namespace Quorvel::Casino
