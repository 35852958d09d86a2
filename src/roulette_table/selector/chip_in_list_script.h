#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {

class ChipsScrollViewScript;

/// A chip outside the selector's row that selects its value when it is tapped.
class ChipInListScript : public Component {
public:
    WIRED(ChipsScrollViewScript, script);
    int chipId = 0;

    /// In the tutorial only the tutorial's chip answers, and only when it is asked for.
    void SelectChip();
};

} // namespace Quorvel::Casino
