/*
 * Drives two sets of lights by position id: the highlight that blinks at a number, and the glows
 * of the positions that number wins. SetWinningPositionsGlow must choose the glows first, with
 * their common parent at alpha 0; ShowGlow and HideGlow then fade that parent alone. The selected
 * roulette decides which table lights up.
 */
#include "roulette_table/table/table_highlights.h"

#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/rules/bets.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float WINNING_NUMBER_HIGHLIGHT_DELAY = 0.5f;

} // namespace

void TableHighlights::BlinkNumber(int number) {
    HideAllHighlights();
    m_blinking = InUse().highlights.at(Bets::PositionCovering(Bets::Numbers({number})));
    TweenAlpha(m_blinking->SetActive(true), 0, WINNING_NUMBER_HIGHLIGHT_DELAY).SetLoops(-1, LoopType::Yoyo);
}

void TableHighlights::HideAllHighlights() {
    // The blink loops without end, so it has to be killed, and its alpha may be anywhere between 0
    // and 1 by then.
    if (const Ref<Object> blinking = std::exchange(m_blinking, {})) Tweens::Kill(blinking->SetAlpha(1));
    for (const Lights* lights : {&european, &american})
        for (const auto& [positionId, highlight] : lights->highlights) highlight->SetActive(false);
}

void TableHighlights::SetWinningPositionsGlow(int number) {
    Tweens::Kill(layoutPositionsGlow->SetAlpha(0));
    // Both tables are gone through so that glows of the one not in use go out.
    for (const Lights* lights : {&european, &american})
        for (const auto& [positionId, glow] : lights->glows)
            glow->SetActive(lights == &InUse() && Bets::IsSelectedFieldNumber(positionId, number, lights == &american));
}

void TableHighlights::ShowGlow(float duration) {
    TweenAlpha(*layoutPositionsGlow, 1, duration);
}

void TableHighlights::HideGlow(float duration) {
    TweenAlpha(*layoutPositionsGlow, 0, duration);
}

const TableHighlights::Lights& TableHighlights::InUse() const {
    return The::RouletteData().americanRoulette ? american : european;
}

} // namespace Quorvel::Casino::RouletteTable
