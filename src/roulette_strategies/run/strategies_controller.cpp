/*
 * Drives a strategy run from the menu through its rounds to its end, with the shared player record
 * as the state that outlives the coroutines. PlayStrategy arms the record; each round then goes
 * through PressedSpinStrategy, PlaceChips and StartStrategy, and its result comes back through
 * EvaluateStrategy, which leads to ContinueStrategy or EndRun. Stopping by hand goes through a
 * confirmation instead, and both ways end in CloseStrategiesMenu, OpenStrategiesMenu or a repeated
 * run. Handlers return early on flags such as placingChips and on IsHolding, so a coroutine that
 * takes the hold must see that it is released.
 */
#include "roulette_strategies/run/strategies_controller.h"

#include "core/defs/chips.h"
#include "core/records/roulette_player_data.h"
#include "engine/base/random.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/roulette_controller.h"
#include "roulette/round_part.h"
#include "roulette/rules/round.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/placement.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/variants.h"
#include "roulette_strategies/run/run_bubbles.h"
#include "roulette_strategies/run/run_controls.h"
#include "roulette_strategies/run/run_panel.h"
#include "roulette_strategies/run/sequence_preview.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/layout_script.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;
using Roulette::Save;
using Roulette::Total;

namespace {

/// The end bubble swaps its result for the repeat question as fast as Spin and Stop swap their contents.
constexpr float DURATION_CHANGE_CONTENTS = 0.15f;

} // namespace

void StrategiesController::Awake() {
    InitBubbles();
    strategiesOverlayLayout->SetActive(false);
    tempFlag->SetActive(false);
}

// The menu

bool StrategiesController::IsMenuShown() const {
    return m_menuShown;
}

void StrategiesController::OpenStrategiesMenu() {
    m_menuShown = true;
    strategiesOverlayLayout->SetActive(true);
    roulette->SetMainControlsOverrideSorting(false);
    InitBubbles();
    controls->ResetForMenu();
    menu->Open();
}

void StrategiesController::PressedBtnX() {
    // Not during the intro, nor while a move away from an open detail view is under way.
    if (!m_menuShown || !menu->IsOpen() || menu->IsNavigationLocked() || IsHolding() || Record().strategyActive) return;
    CloseStrategiesMenu(true, true);
}

// An incomplete close, used when the wheel starts, hides the menu's content but leaves the overlay
// layout and the owning object active for the run. A complete close puts those away too and
// releases the hold. The sound flag counts just for a complete close.
void StrategiesController::CloseStrategiesMenu(bool completely, bool sound) {
    m_menuShown = false;
    menu->HideContent(sound && completely);
    if (!completely) return;
    strategiesOverlayLayout->SetActive(false);
    tempFlag->SetActive(false);
    roulette->SetMainControlsOverrideSorting(true);
    // The object goes when the zoom has ended, at once if the menu was hidden already; nothing of the menu is left
    // waiting then, and the hold goes first.
    ReleaseHold();
    if (!menu->IsZoomedIn()) return void(Owner().SetActive(false));
    // The menu can be reopened or a run armed within this quarter of a second, so both are tested
    // again when the call comes, not when it is scheduled.
    Invoke(0.25f, [this] {
        if (!m_menuShown && !Record().strategyActive) Owner().SetActive(false);
    });
}

// Arming a run

void StrategiesController::PlayStrategy(int id) {
    RoulettePlayerData& record = Record();
    // An unknown id, a run already active or chips still being laid leave the record and the table
    // untouched.
    if (!IsStrategy(id) || record.strategyActive || placingChips) return;
    if (record.selectedStrategy != id) {
        record.selectedStrategy = id;
        Save();
    }
    game->HideAllBubblesBeforeStrategy();
    ClearTable();
    pressedSpinStrategyFlag = false;
    // 150 and 666 lay their drawn numbers: a card that never showed its variant has not drawn them yet.
    DrawIfUnset(record, id, Random::Shared());
    // Total is read here, after ClearTable, so the run is armed with what the player has once the
    // old bets are off the table.
    ArmRun(record, id, Total());
    Save();
    controls->InitBtnsSpinAndStop();
    RestartRoutine(&StrategiesController::PlayStrategyCoroutine);
}

// Laying is stopped before the clear, so that no chip still on its way lands on the emptied table.
// The forced clear runs when the record's layout flag, its bet or the table's own count shows
// something to remove; an empty table skips it.
void StrategiesController::ClearTable() {
    RoulettePlayerData& record = Record();
    if (table->IsLayingChips()) table->StopAll();
    Roulette::DropSavedTable(record);
    if (record.betsInLayout || record.bet > 0 || table->Table().Count() > 0) game->ForcedClear();
}

Routine StrategiesController::PlayStrategyCoroutine() {
    co_await EndOfFrame();
    panel->SetStrategyInfoTexts(true, false);
    if (IsSequenceStrategy(Record().selectedStrategy)) {
        // The id must be set before Init, because Init settles the strip at once and works out the
        // lit bubbles from the strategy id.
        sequencePreview->SetStrategyId(Record().selectedStrategy);
        sequencePreview->Init(LiveSequence(Record(), Record().selectedStrategy));
    }
    co_await EndOfFrame();
    menu->HideContent(false);
    m_menuShown = false;
    co_await Seconds(0.25f);
    game->DeactivateBtnsBeforeStrategy();
    co_await EndOfFrame();
    panel->ActivateStrategyInfo();
}

bool StrategiesController::CanResumeRun() const {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return RouletteStrategies::CanResumeRun(Record(), Total());
}

void StrategiesController::PlayStrategyAfterStart() {
    pressedSpinStrategyFlag = false;
    controls->InitBtnsSpinAndStop();
    RestartRoutine(&StrategiesController::PlayStrategyAfterStartCoroutine);
}

// Brings back a run that the record already holds. Unlike PlayStrategy it does not call ArmRun, so
// the run and its sequence go on from the saved state.
Routine StrategiesController::PlayStrategyAfterStartCoroutine() {
    RoulettePlayerData& record = Record();
    // The menu comes back on the run's card; its detail view stays as it was if that card was shown last.
    if (StrategiesMenu::lastCenteredStrategy != record.selectedStrategy || StrategiesMenu::lastCenteredStrategy < 0) {
        StrategiesMenu::lastCenteredStrategy = record.selectedStrategy;
        StrategiesMenu::lastCenteredStrategyDetail = false;
    }
    strategiesOverlayLayout->SetActive(true);
    co_await NextFrame();
    InitBubbles();
    menu->InitCardsForRun();
    menu->ShowTotal();
    game->HideAllBubblesBeforeStrategy();
    // Chips of a round cut short lie on the table, or are about to be laid back: the round is given back and the
    // armed table is empty, as it always is.
    if (record.betsInLayout || record.bet > 0 || table->IsLayingChips()) {
        placingChips = false;
        bubbles->ShowOverlays(false);
        // The round is given back while the record still describes it; ClearTable afterwards drops
        // the saved table and empties the layout.
        GiveBackRound(record);
        Save();
        ClearTable();
    }
    panel->SetStrategyInfoTexts(true, false);
    if (IsSequenceStrategy(record.selectedStrategy)) {
        sequencePreview->SetStrategyId(record.selectedStrategy);
        sequencePreview->Init(LiveSequence(record, record.selectedStrategy));
    }
    game->DeactivateBtnsBeforeStrategy();
    co_await EndOfFrame();
    panel->ActivateStrategyInfo();
}

// One round

void StrategiesController::PressedSpinStrategy() {
    if (placingChips) return;
    RoulettePlayerData& record = Record();
    // Set before the routine starts, so a second press returns at the top. PlayStrategy and
    // PressedOverlayFull refuse on placingChips as well. The other flag records that this run has
    // had a spin pressed, which later decides whether stopping shows the earnings.
    placingChips = pressedSpinStrategyFlag = true;
    strategyOverlayFull->SetActive(true);
    strategyOverlayDark->SetActive(false);
    controls->DeactivateBtnStopOverlay();
    controls->HideAutospinMenu(false);
    controls->Dim(true);
    game->HideAllBubblesBeforeStrategy();

    // The round is counted at the press, before its chips are laid. Sequence strategies are not
    // counted here, and a count already at 0 is left alone.
    if (!IsSequenceStrategy(record.selectedStrategy) && record.selectedStrategyActualRoundsCount > 0) {
        CountRound(record);
        Save();
        panel->SetActualSpinsLeft(false);
    }
    controls->CountSpin();
    RestartRoutine(&StrategiesController::PlaceChips);
}

Routine StrategiesController::PlaceChips() {
    // 1. Chips that still lie go first, and the table must be free: no restore, flight or settlement under way.
    RoulettePlayerData& record = Record();
    if (!record.strategyActive) co_return;
    if (record.betsInLayout) {
        game->ForcedClear();
        co_await Seconds(0.5f);
    }
    // After this first wait the table is asked again every tenth of a second until it accepts a
    // layout change; taps sent earlier would meet a restore, flight or settlement.
    co_await Seconds(0.1f);
    while (table->IsBlockedLayoutChange()) co_await Seconds(0.1f);
    if (!IsStrategy(record.selectedStrategy)) {
        co_await Seconds(0.1f);
        placingChips = false;
        co_return;
    }
    // 2. The round's chips are laid as a finger would, one tap on a field for each chip, with the chip that the plan
    // names selected. 150 and 666 never lay without their numbers; the table waits the longer the more it announces.
    if (DrawIfUnset(record, record.selectedStrategy, Random::Shared())) Save();
    const Placement placement = PlanPlacement(record);
    // Announced before the first tap and set back to 0 by StartStrategy a second after the chips
    // are laid.
    table->SetStrategyPlaceChipsCount(placement.announcedCount);
    const int selected = record.selectedChipId;
    for (const Stake& stake : placement.stakes)
        for (int chipId : stake.chipIds) {
            // PlaceChipOnPosition takes no chip, so the choice travels through the record. A stake
            // with chip ids 3, 3, 1 taps its field three times and leaves 1 selected; the earlier
            // selection is not put back.
            record.selectedChipId = chipId;
            table->Field(stake.positionId).PlaceChipOnPosition();
        }
    // 3. The selection follows the last chip laid, and is kept like any other. The wheel starts a second later.
    if (record.selectedChipId != selected) Save();
    co_await EndOfFrame();
    RestartRoutine(&StrategiesController::StartStrategy);
}

Routine StrategiesController::StartStrategy() {
    co_await Seconds(1);
    table->SetStrategyPlaceChipsCount(0);
    // Cleared before the run is tested, so that a run ended during the wait does not leave the
    // spin button refused.
    placingChips = false;
    if (!Record().strategyActive) co_return;
    // The stake is noted before the wheel starts and passed to EvaluateRound when the result is
    // in; EvaluateStrategy then sets it back to 0.
    m_stakeLaid = Record().bet;
    panel->SetStrategyInfoTexts(false, false);
    game->SetGameStateRouletteSpins();
    co_await EndOfFrame();
    CloseStrategiesMenu(false, false);
}

// Settles one round in the record and saves it before anything is animated. The free balance
// excludes a bet still lying: with a total of 1000 and a bet of 40, EvaluateRound gets 960. The
// hold taken here is released at the start of ContinueStrategy or, when the run ends, shortly
// after the closing bubble opens.
void StrategiesController::EvaluateStrategy(std::int64_t winValue) {
    RoulettePlayerData& record = Record();
    TakeHold();
    // The settlement has already paid the round: what the player holds beyond the table is the free balance.
    const Evaluation evaluation = EvaluateRound(record, winValue, m_stakeLaid, Total() - record.bet);
    m_stakeLaid = 0;
    Save();
    FollowStrip(evaluation.strip);
    if (evaluation.end == RunEnd::None) {
        RestartRoutine(&StrategiesController::ContinueStrategy);
        return;
    }
    EndRun(evaluation.end);
}

// Must run after EvaluateRound, since an added number is read from the back of the live sequence
// in the record. The two removals need no value, because the strip cuts its own copy.
void StrategiesController::FollowStrip(StripChange change) {
    if (!IsSequenceStrategy(Record().selectedStrategy)) return;
    switch (change) {
    case StripChange::AddNumber:
        sequencePreview->AddNumber(LiveSequence(Record(), Record().selectedStrategy).back());
        break;
    case StripChange::RemoveLastTwo: sequencePreview->RemoveLastTwoNumbers(); break;
    case StripChange::RemoveFirstAndLast: sequencePreview->RemoveFirstAndLastNumber(); break;
    case StripChange::None: break;
    }
}

Routine StrategiesController::ContinueStrategy() {
    ReleaseHold();
    panel->SetStrategyInfoTexts(false, false);
    placingChips = false;
    bubbles->ShowOverlays(false);
    controls->Dim(false);
    controls->SetBtnsSpinAndStop();
    // With no autospin active, or none of its spins left, the next round is not started from here.
    if (!controls->IsActive() || controls->SpinsLeft() <= 0) {
        controls->AfterAutospin();
        co_return;
    }
    co_await EndOfFrame();
    // Stop may come between two tries: then no further round is staked.
    while (controls->IsActive() && !game->startedSpin) {
        // A press may not start the spin at once, so it is repeated every tenth of a second. The
        // test right after it saves a needless wait once the spin has started.
        game->PressedSpinStrategy();
        if (game->startedSpin) break;
        co_await Seconds(0.1f);
    }
}

void StrategiesController::EndRun(RunEnd end) {
    RoulettePlayerData& record = Record();
    roulette->ForcedCloseDialog();
    const bool sequence = IsSequenceStrategy(record.selectedStrategy);
    if (end == RunEnd::OutOfChips) {
        if (sequence) panel->SetActualSequenceLength(false);
        panel->SetActualBetCoroutine(true, false);
        bubbles->SetEndText("out_of_chips");
    } else {
        if (sequence) panel->SetEmptySequenceLength(false);
        bubbles->SetEndText("strategy_has_ended");
    }
    controls->AfterAutospin();
    // Copied now and handed to the routine, so the bubble that opens later shows the balance at
    // the moment the run ended.
    const std::int64_t earnings = record.selectedStrategyActualBalance;
    bubbles->PrepareEarnings(earnings, false);
    // From here on both the stop button and ConfirmedStopStrategy return at once, as there is no
    // active run left to stop.
    record.strategyActive = false;
    Save();
    RestartRoutine(&StrategiesController::ActivateTempFlag);
    controls->EndOfRun();
    RestartRoutine(&StrategiesController::EndOfStrategyCoroutine, earnings);
}

// Stop

void StrategiesController::PressedStopStrategy() {
    if (!Record().strategyActive) return;
    // During autospin a press stops just the autospin; the run goes on, and the question whether
    // to end it takes another press.
    if (controls->IsActive()) return controls->StopAutospin();
    if (openedBubbleStopStrategy) return;
    openedBubbleStopStrategy = true;
    bubbles->Open(*bubbles->strategyBubbleStop);
}

void StrategiesController::PressedConfirmationStopStrategy(bool confirm) {
    if (IsHolding() || !openedBubbleStopStrategy) return;
    RestartRoutine(&StrategiesController::CloseBubbleStopStrategyCoroutine, confirm);
}

Routine StrategiesController::CloseBubbleStopStrategyCoroutine(bool confirm) {
    // Cleared before the closing animation is awaited, so further answers are ignored while the
    // bubble closes.
    openedBubbleStopStrategy = false;
    co_await bubbles->Close(*bubbles->strategyBubbleStop);
    if (!confirm) {
        roulette->SetMainControlsOverrideSorting(true);
        co_return;
    }
    // A run stopped before its first spin has no earnings to show and ends directly. Otherwise the
    // earnings bubble opens first, and the run stays active until CloseBubbleInfo2Coroutine has
    // closed that bubble.
    if (!pressedSpinStrategyFlag) {
        ConfirmedStopStrategy();
        co_return;
    }
    const std::int64_t earnings = Record().selectedStrategyActualBalance;
    bubbles->PrepareEarnings(earnings, true);
    openedBubbleInfo2 = true;
    bubbles->Open(*bubbles->strategyBubbleInfo2);
    if (earnings != 0) StartRoutine(bubbles->ShowEarningsCoroutine(earnings));
}

void StrategiesController::ConfirmedStopStrategy() {
    RoulettePlayerData& record = Record();
    if (!record.strategyActive) return;
    record.strategyActive = false;
    Save();
    RestartRoutine(&StrategiesController::ConfirmedStopStrategyCoroutine);
}

Routine StrategiesController::ConfirmedStopStrategyCoroutine() {
    // The panel needs to know whether a spin was pressed, so the flag is passed on before it is
    // cleared.
    panel->DeactivateStrategyInfo(pressedSpinStrategyFlag);
    pressedSpinStrategyFlag = false;
    strategiesOverlayLayout->SetActive(false);
    placingChips = false;
    // The table's own controls are on their way back: from now on its Strategies button opens the menu again.
    co_await NextFrame();
    CloseStrategiesMenu(true, false);
}

Routine StrategiesController::CloseBubbleInfo2Coroutine() {
    TakeHold();
    // The exchange lets one call close the bubble and stop the run. A call that finds the flag
    // already false does no more than take the hold and release it shortly after.
    if (std::exchange(openedBubbleInfo2, false)) {
        co_await bubbles->Close(*bubbles->strategyBubbleInfo2);
        ConfirmedStopStrategy();
    }
    StartRoutine(ReleaseHoldSoon());
}

// The end of a run

Routine StrategiesController::EndOfStrategyCoroutine(std::int64_t earnings) {
    co_await Seconds(panel->showedSequencePreview ? 1.f : 0.5f);
    bubbles->FillBubbleTexts();
    // The cost must be stored before StrategyResetBtnRepeat, which compares the total with it;
    // PressedEndStrategyRepeat uses the same figure later.
    tempTotalCost = RepeatCost(Record());
    StrategyResetBtnRepeat();
    openedBubbleInfo = true;
    bubbles->Open(*bubbles->strategyBubbleInfo);
    if (earnings != 0) StartRoutine(bubbles->ShowEarningsCoroutine(earnings));
    StartRoutine(ReleaseHoldSoon());
}

Routine StrategiesController::ReleaseHoldSoon() {
    co_await Seconds(0.3f);
    ReleaseHold();
}

void StrategiesController::StrategyResetBtnRepeat() {
    // A total equal to the cost is enough: for a cost of 500, 499 dims the button and 500 does
    // not.
    bubbles->DimRepeat(Total() < tempTotalCost);
}

bool StrategiesController::IsTempFlagShown() const {
    return tempFlag->IsActiveSelf();
}

Routine StrategiesController::ActivateTempFlag() {
    tempFlag->SetActive(true).SetAsLastSibling();
    co_await Seconds(1);
    tempFlag->SetActive(false);
}

void StrategiesController::PauseStrategy() {
    controls->Pause();
}

void StrategiesController::StopAutospin() {
    controls->StopAutospin();
}

void StrategiesController::ActivateBtnStopOverlay() {
    controls->ActivateBtnStopOverlay();
}

// One OK button serves two bubbles. The one shown after a manual stop still has to end the run;
// the one shown after a finished run just leads back to the menu.
void StrategiesController::PressedEndStrategyOk() {
    if (IsHolding()) return;
    RestartRoutine(&StrategiesController::ActivateTempFlag);
    if (openedBubbleInfo2) {
        RestartRoutine(&StrategiesController::CloseBubbleInfo2Coroutine);
        return;
    }
    PressedBtnOk();
}

void StrategiesController::PressedBtnOk() {
    RestartRoutine(&StrategiesController::PressedBtnOkCoroutine);
}

Routine StrategiesController::PressedBtnOkCoroutine() {
    TakeHold();
    // The closing is started but not awaited, so it runs alongside the fixed quarter of a second
    // below.
    if (std::exchange(openedBubbleInfo, false)) StartRoutine(bubbles->Close(*bubbles->strategyBubbleInfo));
    co_await Seconds(0.25f);
    StartRoutine(EndOfStrategyCoroutine2());
}

Routine StrategiesController::EndOfStrategyCoroutine2() {
    // The flag guards the stretch up to the end of the 0.8 second wait. The first call finds
    // false, sets it and goes on; a second call in that time finds true and merely schedules the
    // release of the hold.
    if (std::exchange(disabledEndOfStrategyCoroutine2, true)) {
        StartRoutine(ReleaseHoldSoon());
        co_return;
    }
    bubbles->ShowOverlays(false);
    panel->DeactivateStrategyInfo(pressedSpinStrategyFlag);
    pressedSpinStrategyFlag = false;
    strategiesOverlayLayout->SetActive(false);
    co_await Seconds(0.8f);
    disabledEndOfStrategyCoroutine2 = false;
    // A total below the value of the chip with the lowest id cannot pay for that chip. If it were
    // worth 5, a total of 4 would go this way and 5 would reopen the menu.
    if (Total() < Chips::CHIP_VALUE[Chips::CHIP_MIN_ID]) {
        // The hold goes before the object does, or the game would wait for it forever. Then the game's own way on
        // from no chips applies: the menu, which waits for the free chips.
        ReleaseHold();
        game->OfferMenuIfOutOfChips();
        CloseStrategiesMenu(true, false);
        co_return;
    }
    OpenStrategiesMenu();
    StartRoutine(ReleaseHoldSoon());
}

void StrategiesController::PressedEndStrategyRepeat() {
    // The cost is compared again here, so the refusal does not depend on how the button looks. The
    // repeat question replaces the contents of the end bubble, which must therefore still be open.
    if (IsHolding() || Total() < tempTotalCost || !openedBubbleInfo) return;
    RestartRoutine(&StrategiesController::PressedBtnRepeatCoroutine);
}

Routine StrategiesController::PressedBtnRepeatCoroutine() {
    TakeHold();
    co_await bubbles->SwapToRepeatQuestion(DURATION_CHANGE_CONTENTS);
    ReleaseHold();
}

void StrategiesController::PressedStrategyRepeatYes() {
    if (IsHolding()) return;
    RestartRoutine(&StrategiesController::RepeatStrategyCoroutine);
}

// Arms the same strategy again with the current total, without passing through the menu. The strip
// keeps its strategy id and needs just a new Init. With the spin flag cleared, stopping before the
// next spin skips the earnings bubble.
Routine StrategiesController::RepeatStrategyCoroutine() {
    TakeHold();
    if (std::exchange(openedBubbleInfo, false)) StartRoutine(bubbles->Close(*bubbles->strategyBubbleInfo));
    co_await Seconds(0.25f);
    co_await EndOfFrame();
    placingChips = pressedSpinStrategyFlag = false;
    bubbles->ShowOverlays(false);
    controls->Dim(false);
    RoulettePlayerData& record = Record();
    ArmRun(record, record.selectedStrategy, Total());
    Save();
    controls->SetBtnsSpinAndStop();
    panel->SetStrategyInfoTexts(true, true);
    if (IsSequenceStrategy(record.selectedStrategy))
        sequencePreview->Init(LiveSequence(record, record.selectedStrategy));
    ReleaseHold();
}

void StrategiesController::PressedStrategyRepeatNo() {
    if (IsHolding()) return;
    RestartRoutine(&StrategiesController::ActivateTempFlag);
    PressedBtnOk();
}

// Bubbles

void StrategiesController::InitBubbles() {
    // These flags decide what a tap on the overlay closes, so they are reset together with the
    // bubbles they stand for.
    openedBubbleInfo = openedBubbleInfo2 = openedBubbleStopStrategy = showedSequencePreviewHint = false;
    bubbles->InitBubbles();
}

void StrategiesController::PressedBtnSequencePreview() {
    RoulettePlayerData& record = Record();
    // The order of the tests matters: the hint flag is exchanged just when the toggle returns
    // true. The first time it was false, so it is set, saved and the hint scheduled; later it is
    // already true and nothing follows.
    if (panel->ToggleSequencePreview() && !std::exchange(record.strategyFirstTimePreviewHints, true)) {
        Save();
        // The hint may be opened by hand within this half second. As the handler toggles, calling
        // it without the test would close that hint again.
        Invoke(0.5f, [this] {
            if (!showedSequencePreviewHint) PressedSequencePreviewHint();
        });
    }
}

void StrategiesController::PressedSequencePreviewHint() {
    showedSequencePreviewHint = !showedSequencePreviewHint;
    if (showedSequencePreviewHint) {
        bubbles->Open(*bubbles->sequencePreviewBubble);
        // The strip that the hint explains stays in full view.
        strategyOverlayDark->SetActive(false);
    } else {
        StartRoutine(bubbles->Close(*bubbles->sequencePreviewBubble));
    }
}

// One tap closes one thing, in this order: hint, autospin menu, end bubble, earnings bubble, stop
// question. A tap outside the stop question counts as a no.
void StrategiesController::PressedOverlayFull() {
    if (IsHolding() || placingChips) return;
    if (showedSequencePreviewHint) return PressedSequencePreviewHint();
    if (controls->IsMenuOpen()) return controls->HideAutospinMenu(true);
    if (openedBubbleInfo) return PressedBtnOk();
    if (openedBubbleInfo2) return void(RestartRoutine(&StrategiesController::CloseBubbleInfo2Coroutine));
    if (openedBubbleStopStrategy) PressedConfirmationStopStrategy(false);
}

} // namespace Quorvel::Casino::RouletteStrategies
