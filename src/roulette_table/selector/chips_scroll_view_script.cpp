/*
 * Keeps the chip row in step with the selected id in the roulette record. Arrows, taps and
 * finished drags end in `Select`, which saves the id and moves the row at once. Other code may
 * simply write the record; `Update` then sees that it differs from `m_followedChipId` and moves
 * the row. That following stays off until the first chip is chosen, by the player or by the
 * delayed `ChooseFirstChip`.
 */
#include "roulette_table/selector/chips_scroll_view_script.h"

#include "core/services/the.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "roulette/round_part.h"
#include "roulette/rules/tutorial_step.h"
#include "roulette_table/selector/chip_row.h"
#include "roulette_table/table/table_sounds.h"

namespace Quorvel::Casino::RouletteTable {

using namespace Chips;
using namespace Roulette;

namespace {

constexpr float DURATION_PLACE_CHIP = 0.5f, DURATION_PLACE_CHIP_ALL_IN = 0.55f;
constexpr float DELAY_FIRST_CHIP = 1.35f, DELAY_POLL = 0.1f;
constexpr float DELAY_AFTER_ALL_IN = 0.5f;
constexpr float DELAY_SHOW_HIDDEN_CHIP = 0.25f;
// The row's move of 0.5 s plus a pause of 0.25 s, so 0.75 s in all.
constexpr float DELAY_TUTORIAL = DURATION_PLACE_CHIP + 0.25f;
constexpr float BTN_ARROW_MIN_ALPHA = 0.4f;

int Selected() {
    // Limits the stored id to the chips that can be selected, so that it can be used as an index
    // into the row.
    return std::clamp(The::RouletteData().selectedChipId, CHIP_FIRST_ID, CHIP_ALLIN_ID);
}

void StoreSelection(int id) {
    The::RouletteData().selectedChipId = id;
    Roulette::Save();
}

} // namespace

void ChipsScrollViewScript::Start() {
    // Ends a running move when a drag begins, or the tween would pull against the finger.
    scrollView->onBeginDrag.Connect(*row, &ChipRow::StopMoving);
    scrollView->onEndDrag.Connect(*this, &ChipsScrollViewScript::SetReleased);
    // A provisional choice that gives the row a defined place until `ChooseFirstChip` runs.
    StoreSelection(CHIP_FIRST_ID);
    row->PlaceAt(CHIP_FIRST_ID);
    Invoke(DELAY_FIRST_CHIP, &ChipsScrollViewScript::ChooseFirstChip);
}

void ChipsScrollViewScript::Update() {
    row->Paint(Choice());
    SetBtnsArrowIcon();
    // The controller and the strategies select a chip by writing it to the record.
    if (m_enabledUpdate && Selected() != m_followedChipId) MoveTo(Selected());
}

void ChipsScrollViewScript::UpdateChipsInList() {
    row->Paint(Choice());
    CheckChipsListScrollable();
}

void ChipsScrollViewScript::SelectChipInList(int id) {
    if (!TakesInput()) return;
    if (id >= CHIP_FIRST_ID && Choice().IsAffordable(id)) Select(id);

    // The second step waits until the row has had time to settle on the chip.
    if (AdvanceTutorial(The::RouletteData(), TutorialStep::PICK_CHIP))
        Invoke(DELAY_TUTORIAL, [] { AdvanceTutorial(The::RouletteData(), TutorialStep::CHIP_PICKED); });
}

void ChipsScrollViewScript::SetSelectedChipAfterStrategy() {
    StoreSelection(Choice().AfterStrategy());
    // `Update` makes the move on a later pass, as a slow sweep. If the id is the one already
    // followed, nothing moves and the sweep is kept for the next move.
    m_enabledUpdate = m_firstScroll = true;
}

void ChipsScrollViewScript::DisableScrolling() {
    // Lasts until `CheckChipsListScrollable` runs again, which both `Select` and
    // `UpdateChipsInList` cause.
    scrollView->horizontal = false;
}

void ChipsScrollViewScript::CheckChipsListScrollable() {
    const ChipChoice choice = Choice();
    // A balance that allows only all-in still lets the row be dragged, although `TakesInput`
    // refuses the arrows then.
    scrollView->horizontal = choice.IsAffordable(CHIP_FIRST_ID) || choice.IsAffordable(CHIP_ALLIN_ID);
}

void ChipsScrollViewScript::StopAll() {
    m_inputLockedUntil = 0;
    ShowChipBehindAllInChip();
}

void ChipsScrollViewScript::PressedArrowLeft() {
    if (TakesInput()) Select(Choice().LeftOf(Selected()));
}

void ChipsScrollViewScript::PressedArrowRight() {
    if (TakesInput()) Select(Choice().RightOf(Selected()));
}

void ChipsScrollViewScript::SetReleased() {
    // With scrolling off, the row returns to the current selection instead of snapping to a
    // neighbour.
    Select(scrollView->horizontal ? Choice().SnapTarget(row->Nearest(), Selected()) : Selected());
}

void ChipsScrollViewScript::ChipsScrollViewPlacedChipAllIn() {
    m_inputLockedUntil = Time::SinceStart() + DELAY_AFTER_ALL_IN;
}

void ChipsScrollViewScript::ChipInListPunchScale() {
    row->Punch(Selected());
}

void ChipsScrollViewScript::HideChipBehindAllInChip() {
    // The waiting all-in chip covers the place three to the right of the selection: with chip 2
    // selected, that is chip 5. From the all-in id on there is no ordinary chip to hide, and a
    // chip already hidden is kept so that it can be restored.
    const int id = Selected() + ChipRow::ALL_IN_PLACE;
    if (id >= CHIP_ALLIN_ID || m_hiddenChipId >= 0) return;
    m_hiddenChipId = id;
    row->chips[id]->Owner().SetActive(false);
}

void ChipsScrollViewScript::ShowChipBehindAllInChip() {
    // The id is cleared at once, so a repeated call does nothing; the delayed step works from its
    // own copy.
    if (const int id = std::exchange(m_hiddenChipId, -1); id >= 0)
        Invoke(DELAY_SHOW_HIDDEN_CHIP, [this, id] { row->chips[id]->Owner().SetActive(true); });
}

ChipChoice ChipsScrollViewScript::Choice() const {
    const RoulettePlayerData& record = The::RouletteData();
    // The total still includes the stakes on the table, so they are taken off here.
    return {.balance = The::Data().total - record.bet, .betsOnTable = record.betsInLayout};
}

bool ChipsScrollViewScript::TakesInput() const {
    return Time::SinceStart() >= m_inputLockedUntil && Choice().IsAffordable(CHIP_FIRST_ID);
}

void ChipsScrollViewScript::Select(int id) {
    // Compared before the new id is stored; afterwards the two would be equal and the click would
    // never sound.
    if (id != Selected()) sounds->PlaySoundClick();
    // A player who is quicker than the opening sweep keeps their choice.
    CancelInvoke(&ChipsScrollViewScript::ChooseFirstChip);
    m_enabledUpdate = true;
    StoreSelection(id);
    CheckChipsListScrollable();
    MoveTo(id);
}

void ChipsScrollViewScript::MoveTo(int id) {
    // Recorded first, so that `Update` doesn't start the same move again.
    m_followedChipId = id;
    if (std::exchange(m_firstScroll, false)) return row->SweepTo(id);
    row->MoveTo(id, id == CHIP_ALLIN_ID ? DURATION_PLACE_CHIP_ALL_IN : DURATION_PLACE_CHIP);
}

void ChipsScrollViewScript::ChooseFirstChip() {
    // Tries again every 0.1 s while the layout is still away from x = 0.
    if (layout->AnchoredPosition().x != 0) return Invoke(DELAY_POLL, &ChipsScrollViewScript::ChooseFirstChip);
    StoreSelection(Choice().First(The::RouletteData().tutorial));
    m_enabledUpdate = true;
}

void ChipsScrollViewScript::SetBtnsArrowIcon() {
    const ChipChoice choice = Choice();
    const auto alphaFor = [&](int target) {
        // An arrow is bright only if it leads to another chip; a target equal to the selection
        // means there is none that way.
        return choice.IsAffordable(CHIP_FIRST_ID) && target != Selected() ? 1 : BTN_ARROW_MIN_ALPHA;
    };
    btnArrowLeftIcon->SetAlpha(alphaFor(choice.LeftOf(Selected())));
    btnArrowRightIcon->SetAlpha(alphaFor(choice.RightOf(Selected())));
}

} // namespace Quorvel::Casino::RouletteTable
