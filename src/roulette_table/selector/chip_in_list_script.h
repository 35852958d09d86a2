#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {
namespace RouletteTable {
class ChipsScrollViewScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

/// A chip outside the selector's row that selects its value when it is tapped.
class ChipInListScript : public Component {
public:
    WIRED(ChipsScrollViewScript, script);
    int chipId = 0;

    /// In the tutorial only the tutorial's chip answers, and only when it is asked for.
    void SelectChip();
};

} // namespace Quorvel::Casino::RouletteTable
