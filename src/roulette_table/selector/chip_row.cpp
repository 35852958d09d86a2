/*
 * Derives the look of the whole row from one value, the x position of the content. Placing, moving
 * and sweeping change only that value, after ending any move in progress. `LateUpdate` then limits
 * it, places the all-in chip and works out every selectable chip's height and scale, so drags and
 * tweens look alike.
 */
#include "roulette_table/selector/chip_row.h"

#include "core/defs/chips.h"
#include "engine/tween/tween.h"
#include "kit/chips.h"

namespace Quorvel::Casino::RouletteTable {

using namespace Chips;

namespace {

constexpr float ALPHA_MAX_DISTANCE = 4 * ChipRow::SPACING;
constexpr float CHIPS_ALPHA_POM = 0.15f;
constexpr float CHIPS_SHIFT_UP = ChipRow::SPACING / 7;
constexpr float DURATION_PLACE_CHIP_FIRST_SCROLL = 0.75f;
constexpr float DURATION_SHOW_ALLIN_BG = 0.25f, DURATION_HIDE_ALLIN_BG = 0.1f;
constexpr float DURATION_PUNCH = 0.2f;

/// Where the content stands while that chip is on the selection point.
float ContentX(int id) {
    // Higher ids need the content further left: chip 3 is on the selection point at x = -318.
    return -ChipRow::SPACING * float(id);
}

} // namespace

// The comparison is strict, so halfway between two chips the lower id wins.
int ChipRow::Nearest() const {
    int nearest = CHIP_FIRST_ID;
    for (int id = CHIP_FIRST_ID; id <= CHIP_ALLIN_ID; ++id)
        if (DistanceOf(id) < DistanceOf(nearest)) nearest = id;
    return nearest;
}

void ChipRow::Paint(const ChipChoice& choice) {
    // `m_painted` starts empty, so the first call paints; later calls with an equal choice cost
    // nothing.
    if (std::exchange(m_painted, choice) == choice) return;
    for (int id = 0; id <= CHIP_ALLIN_ID; ++id) SetChipAffordable(*chips[id], id, choice.IsAffordable(id));
}

void ChipRow::PlaceAt(int id) {
    StopMoving();
    chipsContent->SetAnchoredX(ContentX(id));
}

void ChipRow::MoveTo(int id, float duration) {
    StopMoving();
    TweenAnchoredMoveX(*chipsContent, ContentX(id), duration).SetEase(Ease::OutBack);
}

void ChipRow::SweepTo(int id) {
    StopMoving();
    TweenAnchoredMoveX(*chipsContent, ContentX(id), DURATION_PLACE_CHIP_FIRST_SCROLL)
        .SetEase(Ease::OutCubic)
        .OnComplete(*this, [this] { TweenPunchPosition(*chipsContent, {5, 0}, 0.5f, 0, 0); });
}

void ChipRow::StopMoving() {
    Tweens::Kill(*chipsContent);
}

void ChipRow::Punch(int id) {
    // One punch at a time: a second would measure its tenth from a scale already in motion. While
    // the id is set, `SetChipsScaleAndAlpha` leaves that chip's scale to the tween.
    if (m_punchedId >= 0) return;
    m_punchedId = id;
    Object& chip = chips[id]->Owner();
    TweenPunchScale(chip, -chip.Scale() / 10.f, DURATION_PUNCH, 0, 0).OnComplete(*this, [this] { m_punchedId = -1; });
}

void ChipRow::LateUpdate() {
    // The limit comes first because the other two steps read the position it corrects.
    CheckChipsMoveLimits();
    CheckAllInRightPos();
    SetChipsScaleAndAlpha();
}

float ChipRow::DistanceOf(int id) const {
    return std::abs(chipsContent->AnchoredPosition().x - ContentX(id));
}

void ChipRow::CheckChipsMoveLimits() {
    // Leaves one place of slack past either end. The all-in end is the lower bound, since x falls
    // as ids rise.
    chipsContent->SetAnchoredX(
        std::clamp(chipsContent->AnchoredPosition().x, ContentX(CHIP_ALLIN_ID + 1), ContentX(CHIP_FIRST_ID - 1)));
}

void ChipRow::CheckAllInRightPos() {
    const float inRow = chipsContent->AnchoredPosition().x - ContentX(CHIP_ALLIN_ID);
    const float atEnd = SPACING * ALL_IN_PLACE;
    // Five places away the all-in chip would stand at 530, so it waits at 318; two places away it
    // stands at 212 and travels with the row.
    chips[CHIP_ALLIN_ID]->Owner().SetAnchoredX(std::min(inRow, atEnd));

    const bool pinned = inRow > atEnd - SPACING / 10;
    if (std::exchange(m_pinned, pinned) != pinned)
        TweenAlpha(*chipAllInBg, pinned ? 1 : 0, pinned ? DURATION_SHOW_ALLIN_BG : DURATION_HIDE_ALLIN_BG);
}

void ChipRow::SetChipsScaleAndAlpha() {
    for (int id = CHIP_FIRST_ID; id <= CHIP_ALLIN_ID; ++id) {
        Object& chip = chips[id]->Owner();
        const float distance = DistanceOf(id);
        // At a distance of 53 the nearness is 0.5, which gives a scale of 0.5875.
        const float nearness = Clamp01(1 - distance / SPACING);
        chip.SetAnchoredY(CHIPS_SHIFT_UP * nearness);
        if (id != m_punchedId) chip.SetScale(Lerp(CHIPS_MIN_SCALE, CHIPS_MAX_SCALE, nearness));
        // A distance of 212 gives 0.5 + 0.15 = 0.65, and from 424 on the chip is invisible. The
        // all-in chip is left out, as it must stay visible while it waits far from its place.
        if (id != CHIP_ALLIN_ID)
            chip.SetAlpha(distance < ALPHA_MAX_DISTANCE ? 1 - distance / ALPHA_MAX_DISTANCE + CHIPS_ALPHA_POM : 0);
    }
}

} // namespace Quorvel::Casino::RouletteTable
