#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {
namespace RouletteTable {
class LayoutScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

/// One field of the table. Strategies and the tutorial use it as a finger does.
class LayoutPositionScript : public Component {
public:
    WIRED(LayoutScript, layoutScript);
    int positionId = 0;
    /// Lit while the field is held.
    std::vector<Ref<Object>> highlightedObject;

    void PlaceChipOnPosition();
    void HighlightPositions();
    void StopHighlightPositions();

private:
    void Light(bool on);

    bool m_lit = false;
};

} // namespace Quorvel::Casino::RouletteTable
