#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "prizes/rules/ticket_draw.h"

#include <array>
#include <functional>
#include <optional>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::Prizes {

/// One of the fifteen places of a ticket: a kind with its amount, under the foil.
class ScratchSymbol : public Component {
public:
    static constexpr int KINDS = 5;
    std::array<Sprite, KINDS> symbolSprites;
    /// The picture's size by kind.
    std::array<Vec2, KINDS> symbolSizes;
    WIRED(Image, symbolImage);
    WIRED(Label, symbolValue);
    /// Lit up when the symbol is one of the three that win.
    WIRED(Object, symbolBgImageHighlight);
    WIRED(Object, highlightGlow);
    /// The parts of the symbol, in the ticket's units measured from the middle of the surface, that the brush must
    /// all touch.
    std::vector<Rect> brushColliders;
    float highlightSpeed = 0.2f;
    float highlightGlowSpeed = 0.8f;
    float highlightGlowFade = 0.3f;
    float highlightEndDelay = 0.1f;

    void DrawSymbol(int index, std::int64_t value);
    /// The brush went over `brush`; `scratched` is called at the stroke that uncovers the symbol.
    void TicketScratched(const Rect& brush, const std::function<void()>& scratched);
    void HighlightSymbol();
    /// Keeps the symbol marked as a winner until the next ticket is drawn.
    void MarkWon();

    int Index() const { return m_index; }
    std::int64_t Value() const { return m_value; }
    bool IsScratched() const { return m_cover && m_cover->IsScratched(); }

private:
    Routine HighlightRoutine();

    int m_index = 0;
    std::int64_t m_value = 0;
    std::optional<TicketDraw::SymbolCover> m_cover;
};

} // namespace Quorvel::Casino::Prizes
