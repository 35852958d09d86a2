/*
 * Draws one symbol of a ticket, follows the brush over it and plays its lighting up. DrawSymbol
 * starts it afresh with a new cover; TicketScratched then feeds strokes to that cover and reports
 * through the callback. HighlightSymbol plays the full effect, while MarkWon lights the background
 * alone.
 */
#include "prizes/ticket/scratch_symbol.h"

#include "core/util/format.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prizes/rules/ticket_defs.h"

namespace Quorvel::Casino::Prizes {

void ScratchSymbol::DrawSymbol(int index, std::int64_t value) {
    m_index = index;
    m_value = value;
    symbolImage->Owner().SetSize(symbolSizes[index]);
    symbolImage->SetSprite(symbolSprites[index]);
    symbolValue->SetText(index == TicketDefs::ID_JACKPOT ? Texts::ToUpper(Localize("jackpot"))
                                                         : Format::GetMoney(value));
    Tweens::Kill(*symbolBgImageHighlight);
    Tweens::Kill(*highlightGlow);
    symbolBgImageHighlight->SetAlpha(0);
    highlightGlow->SetAlpha(0);
    // A routine still waiting would light the new symbol, since the tweens it has yet to start are
    // not among those killed above.
    StopRoutine(&ScratchSymbol::HighlightRoutine);
    m_cover.emplace(brushColliders);
}

void ScratchSymbol::TicketScratched(const Rect& brush, const std::function<void()>& scratched) {
    // Without a cover, as before the first DrawSymbol, strokes are ignored.
    if (m_cover && m_cover->Touch(brush)) scratched();
}

void ScratchSymbol::HighlightSymbol() {
    RestartRoutine(&ScratchSymbol::HighlightRoutine);
}

void ScratchSymbol::MarkWon() {
    TweenAlpha(*symbolBgImageHighlight, 1, highlightSpeed).SetEase(Ease::Linear);
}

Routine ScratchSymbol::HighlightRoutine() {
    co_await TweenAlpha(*symbolBgImageHighlight, 1, highlightSpeed).SetEase(Ease::Linear);
    co_await Seconds(highlightEndDelay);
    // A glint runs once round the symbol.
    const Vec2 half = Owner().Size() * 0.375f;
    highlightGlow->SetAnchoredPosition({half.x, half.y});
    TweenAlpha(*highlightGlow, 1, highlightGlowFade).SetEase(Ease::Linear);
    // With the defaults the fade-out waits 0.8 * (1 - 0.3) = 0.56 s, so it overlaps the end of the
    // 0.8 s lap.
    TweenAlpha(*highlightGlow, 0, highlightGlowFade)
        .SetEase(Ease::Linear)
        .SetDelay(highlightGlowSpeed * (1 - highlightGlowFade));
    TweenLocalPath(*highlightGlow, {{-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}},
                   highlightGlowSpeed, false)
        .SetEase(Ease::Linear);
}

} // namespace Quorvel::Casino::Prizes
