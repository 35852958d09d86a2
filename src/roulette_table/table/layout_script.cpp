/*
 * Holds the chips of the current round and keeps the piles, the controller's bet and the saved
 * record in step with them. A change goes to m_table first, then to the sounds and piles, and then
 * through ReportBet, which tells the controller and schedules a save. Restoring and rebetting run
 * as routines that lay a whole table after a wait, and block other changes meanwhile. The end of
 * the round is passed on to the settlement, which calls DestroyCreatedChips when it is done.
 */
#include "roulette_table/table/layout_script.h"

#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "roulette/roulette_controller.h"
#include "roulette/round_part.h"
#include "roulette/rules/tutorial_step.h"
#include "roulette_table/chips/chip_piles.h"
#include "roulette_table/rules/bet_reports.h"
#include "roulette_table/rules/saved_table.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/settlement/settlement.h"
#include "roulette_table/table/balance_warning.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/table_dimmer.h"
#include "roulette_table/table/table_highlights.h"
#include "roulette_table/table/table_sounds.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteTable {

namespace {

constexpr float CREATE_CHIP_ENABLE_DELAY = 0.05f;
constexpr float DURATION_REBET = 0.35f;
constexpr float DELAY_RESTORE = 2.5f;
constexpr float DELAY_SAVE_LAYOUT = 0.5f;
constexpr float DELAY_PER_CHIP = 0.0015f, DELAY_PER_STRATEGY_CHIP = 0.002f;

int64_t Total() {
    return The::Data().total;
}

/// A large bet takes a breath before it flies in.
float DelayFor(int chipCount) {
    // 40 chips wait 0.06 s; the cap keeps a huge bet from waiting ever longer.
    return DELAY_PER_CHIP * float(std::min(chipCount, Chips::MAX_CHIPS_IN_LAYOUT));
}

/// The fewest chips that stand for these, by position.
std::map<int, std::vector<int>> MergeByPosition(std::span<const PlacedChip> chips) {
    // A temporary table does the merging, so the real one is not touched.
    const BetTable part(chips, {});
    std::map<int, std::vector<int>> merged;
    for (int positionId : part.Positions()) merged[positionId] = part.MergedOn(positionId);
    return merged;
}

} // namespace

void LayoutScript::Start() {
    m_loaded = true;
    if (BetTable saved = RestoreTable(The::RouletteData(), Total()); !saved.IsEmpty())
        StartRoutine(&LayoutScript::CreateBetsFromSaveAnimation, std::move(saved));
    // No bets are announced while a restore waits; LaySavedTable reports them once the chips lie.
    controller->SetBetsInLayout(false);
    OfferRebet();
}

/// The balance may change under the chips: through a free reward, or in the lobby and the other games.
void LayoutScript::Update() {
    if (m_table.Stake() == Total() || !controller->IsIdle() || Owner().GetScene().IsHidden()) return;
    // An all-in bet follows the balance both ways: staked at 1000, it becomes 1200 when the
    // balance does. With a balance of zero there is nothing to restake, and the branch below
    // clears the table.
    if (m_table.IsAllIn() && Total() > 0) {
        m_table.RestakeAllIn(Total());
        ReportBet();
    } else if (m_table.Stake() > Total()) {
        controller->ForcedClear();
    }
}

LayoutPositionScript& LayoutScript::Field(int positionId) const {
    return *(The::RouletteData().americanRoulette ? fieldsAmerican : fieldsEuropean).at(positionId);
}

int LayoutScript::GetCurrentChipsCount() const {
    return m_table.ShownCount(Total());
}

int LayoutScript::GetCurrentChipsCountOnPosition(int positionId) const {
    return int(m_table.ShownOn(positionId, Total()).size());
}

bool LayoutScript::CanDoubleEveryStack() const {
    return std::ranges::all_of(m_table.Positions(), [this](int position) {
        return 2 * GetCurrentChipsCountOnPosition(position) <= Chips::MAX_CHIPS_ON_POSITION;
    });
}

bool LayoutScript::IsLayingChips() const {
    return IsRunning(&LayoutScript::CreateBetsFromSaveAnimation) || IsRunning(&LayoutScript::RebetCoroutine);
}

bool LayoutScript::IsBlockedLayoutChange() const {
    // The dialog is optional, hence the null check before asking whether it is open.
    return !controller->IsIdle() || IsLayingChips() || (dialogNewChips && dialogNewChips->IsActiveInHierarchy());
}

void LayoutScript::InitLayoutParametersForSelectedTable() {
    m_table = {};
    piles->RemoveAll();
    OfferRebet();
}

void LayoutScript::StopAll() {
    StopAllRoutines();
    settlement->StopAll();
}

void LayoutScript::CreateBet(int positionId) {
    RoulettePlayerData& record = The::RouletteData();
    if (IsBlockedLayoutChange()) return;
    // Only taps are held to one per 0.05 s. A strategy may lay its chips faster than that, and
    // would lose some of them here.
    if (!record.strategyActive) {
        if (Time::SinceStart() < m_nextTapAt) return;
        m_nextTapAt = Time::SinceStart() + CREATE_CHIP_ENABLE_DELAY;
    }
    if (record.tutorial && record.tutorialStep != Roulette::TutorialStep::PLACE_CHIP) return;
    // The warning does not end the call; CanPlace below decides whether the chip goes down.
    if (Total() - m_table.Stake() < Chips::CHIP_VALUE[Chips::CHIP_MIN_ID]) NoChipsInTotalWarning();

    const int valueId = record.selectedChipId;
    if (!m_table.CanPlace(valueId, positionId, Total(), record.strategyActive)) return;
    // Asked before Place, while the stake still tells whether the chip lands on others or on an
    // empty field.
    sounds->PlaySoundPlaceChip(m_table.StakeOn(positionId) > 0, valueId);
    m_table.Place(MakeChip(valueId, positionId, Total()));
    // Spreads out a strategy's chips: at a count of 50 the drop waits 0.1 s.
    piles->Drop(positionId, {valueId}, DELAY_PER_STRATEGY_CHIP * float(m_strategyPlaceChipsCount));
    ReportBet();
    ReopenRebet();

    Roulette::AdvanceTutorial(record, Roulette::TutorialStep::PLACE_CHIP);
    if (!record.strategyActive) selector->ChipInListPunchScale();
    if (valueId == Chips::CHIP_ALLIN_ID) selector->ChipsScrollViewPlacedChipAllIn();
}

void LayoutScript::DoubleAllBets() {
    // Taken before doubling, so that the delays below depend on the chips that were already lying.
    const int count = m_table.Count();
    const std::vector<PlacedChip> clones = m_table.Double(Total());
    // Nothing was doubled, so there is no sound, no report and no save.
    if (clones.empty()) return;
    controller->SetDelayForDoubleBet(count);
    sounds->PlaySoundChipOnChip();
    for (auto& [positionId, valueIds] : MergeByPosition(clones))
        piles->Drop(positionId, std::move(valueIds), DelayFor(count));
    ReportBet();
    ReopenRebet();
}

void LayoutScript::RemoveLastStep() {
    const std::vector<PlacedChip> removed = m_table.Undo();
    if (removed.empty()) return;
    sounds->PlaySoundUndoClear(removed.size() > 1);
    sounds->MuteChangedPiles();
    // The removed chips are merged as well, so a step of many small chips lifts as few large ones.
    for (const auto& [positionId, valueIds] : MergeByPosition(removed)) piles->Lift(positionId, valueIds);
    ReportBet();
    ReopenRebet();
}

void LayoutScript::RemoveAllSteps() {
    m_table.RemoveSteps();
    PrepareSaveLayout();
}

void LayoutScript::DestroyAllCreatedChips() {
    // The sound and the lifting need the chips, so both come before the table is emptied.
    if (!m_table.IsEmpty()) sounds->PlaySoundUndoClear(m_table.Count() > 1);
    piles->LiftAll();
    DestroyCreatedChips();
}

void LayoutScript::DestroyCreatedChips() {
    // A restore or rebet that is still waiting would otherwise lay its chips on the emptied table.
    StopRoutine(&LayoutScript::CreateBetsFromSaveAnimation);
    StopRoutine(&LayoutScript::RebetCoroutine);
    m_table = {};
    // Cleared by hand, because ReportBet is not called here. The controller's bet is left to the
    // caller: Rebet resets it right afterwards, and the settlement sets it itself.
    The::RouletteData().allIn = false;
    piles->RemoveAll();
    ReopenRebet();
}

void LayoutScript::Rebet() {
    if (!m_layoutChangedAfterRebet || IsBlockedLayoutChange()) return;
    // Fetched before anything is cleared, so that a rebet with nothing to lay leaves the present
    // chips alone.
    BetTable last = TableToRebet(The::RouletteData(), Total());
    if (last.IsEmpty()) return;

    const int lying = m_table.Count();
    if (lying > 0) {
        DestroyAllCreatedChips();
        controller->ResetBet(false);
    }
    // Gives the old chips time to leave: no wait on an empty table, 0.35 s after a normal one, and
    // 0.7 s when more chips lay than the layout's maximum.
    const int beats = lying > Chips::MAX_CHIPS_IN_LAYOUT ? 2 : lying > 0 ? 1 : 0;
    StartRoutine(&LayoutScript::RebetCoroutine, std::move(last), DURATION_REBET * float(beats));
}

void LayoutScript::UpdateLayoutChangedAfterRebet() {
    m_layoutChangedAfterRebet = !TableToRebet(The::RouletteData(), Total()).IsEmpty();
}

void LayoutScript::SaveLastChipsAndSteps() {
    StoreTable(The::RouletteData(), SavedTable::Last, m_table);
    Roulette::Save();
}

void LayoutScript::SaveCurrentChipsAndSteps() {
    // Until the restore is done, the record holds the only copy of the table.
    if (!m_loaded || IsRunning(&LayoutScript::CreateBetsFromSaveAnimation)) return;
    StoreTable(The::RouletteData(), SavedTable::Current, m_table);
    Roulette::Save();
}

void LayoutScript::ReportBetsToChallenges() const {
    RouletteTable::ReportBetsToChallenges(m_table, The::RouletteData(), Total());
}

void LayoutScript::TempResolve(int winningNumber) {
    // Drops a save that is still waiting, so that it does not fire in the middle of the
    // settlement.
    StopRoutine(&LayoutScript::SaveLayoutWithDelay);
    settlement->TempResolve(winningNumber);
}

void LayoutScript::SetWinningPositions(int winningNumber) {
    settlement->SetWinningPositions(winningNumber);
}

void LayoutScript::Resolve() {
    settlement->Resolve();
}

void LayoutScript::MoveLostChips() {
    settlement->MoveLostChips();
}

void LayoutScript::NoChipsInTotalWarning() {
    warning->NoChipsInTotalWarning();
}

void LayoutScript::HideAllHighlights() {
    highlights->HideAllHighlights();
}

void LayoutScript::ForcedHideLayout() {
    dimmer->ForcedHideLayout();
}

void LayoutScript::ForcedShowLayout() {
    dimmer->ForcedShowLayout();
}

void LayoutScript::ReportBet() {
    RoulettePlayerData& record = The::RouletteData();
    record.allIn = m_table.IsAllIn();
    // In this order the controller never sees a bet without chips, which would make it choose the all-in chip.
    if (!m_table.IsEmpty()) controller->SetBetsInLayout(true);
    // The controller takes the difference, not the stake: going from a bet of 200 to 300 sends
    // 100, and undoing that sends -100.
    controller->UpdateBet(m_table.Stake() - record.bet);
    if (m_table.IsEmpty()) controller->SetBetsInLayout(false);
    PrepareSaveLayout();
}

void LayoutScript::OfferRebet() {
    // The button follows the record here: it is offered only if a table can be laid again with the
    // present balance.
    UpdateLayoutChangedAfterRebet();
    m_layoutChangedAfterRebet ? controller->ActivateBtnRebet() : controller->DeactivateBtnRebet();
}

void LayoutScript::ReopenRebet() {
    // Opens the button without looking at the record; Rebet checks for itself and does nothing if
    // there is no table to lay.
    m_layoutChangedAfterRebet = true;
    controller->ActivateBtnRebet();
}

void LayoutScript::LaySavedTable(BetTable table) {
    m_table = std::move(table);
    // Needs at least one chip. Start and Rebet both see to that before they start the routines
    // that lead here.
    sounds->PlaySoundPlaceChip(false, m_table.PlacedChips().front().valueId);
    if (m_table.Count() > 1) sounds->PlaySoundMoreChips();
    for (int positionId : m_table.Positions())
        piles->Drop(positionId, m_table.ShownOn(positionId, Total()), DelayFor(m_table.Count()));
    ReportBet();
}

void LayoutScript::PrepareSaveLayout() {
    // Each change restarts the wait, so a quick run of taps leads to one save, half a second after
    // the last.
    RestartRoutine(&LayoutScript::SaveLayoutWithDelay);
}

Routine LayoutScript::SaveLayoutWithDelay() {
    co_await Seconds(DELAY_SAVE_LAYOUT);
    SaveCurrentChipsAndSteps();
}

// The table is taken by value, so the routine owns it throughout the wait.
Routine LayoutScript::RebetCoroutine(BetTable last, float delay) {
    if (delay > 0) co_await Seconds(delay);
    LaySavedTable(std::move(last));
    // Set only after the chips lie, because clearing the old ones in Rebet has opened the button
    // again. Until the next change, a further Rebet returns at once.
    m_layoutChangedAfterRebet = false;
    controller->DeactivateBtnRebet();
}

Routine LayoutScript::CreateBetsFromSaveAnimation(BetTable saved) {
    // Taps and saves are refused during this wait. The save that LaySavedTable schedules comes
    // half a second later, when this routine has ended and no longer blocks it.
    co_await Seconds(DELAY_RESTORE);
    LaySavedTable(std::move(saved));
}

} // namespace Quorvel::Casino::RouletteTable
