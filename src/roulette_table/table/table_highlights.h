#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Quorvel::Casino::RouletteTable {

/// The lights under the numbers and the outside bets: the blink of the winning number and the glow of what it wins.
class TableHighlights : public Component {
public:
    /// One table's lights, by position id. Bets on the lines have none of their own.
    struct Lights {
        std::map<int, Ref<Object>> highlights;
        std::map<int, Ref<Object>> glows;
    };

    Lights european, american;
    /// Holds the glows of both tables.
    WIRED(Object, layoutPositionsGlow);

    void BlinkNumber(int number);
    void HideAllHighlights();

    /// Chooses the glows for a number and keeps them dark.
    void SetWinningPositionsGlow(int number);
    void ShowGlow(float duration);
    void HideGlow(float duration);

private:
    const Lights& InUse() const;

    Ref<Object> m_blinking;
};

} // namespace Quorvel::Casino::RouletteTable
