/*
 * Plays strategy runs in an opened roulette scene and compares what the table shows with what the
 * player's record and the save file hold. Arm writes a run's settings into the shared record and
 * starts it; PlayToTheEnd then spins round after round until the record says that the run is over.
 * Chips and quick spin are set before the scene opens, and the strategies controller can be looked
 * up only after that. Tests move the scene on with Run, RunUntil and Step, so a check between two
 * of them can catch an animation halfway.
 */
#include "core/records/roulette_player_data.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/format_roulette.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/roulette_fixture.h"
#include "roulette/wheel/quick_spin_script.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/run_bubbles.h"
#include "roulette_strategies/run/run_controls.h"
#include "roulette_strategies/run/run_panel.h"
#include "roulette_strategies/run/sequence_preview.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "support/balances.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Quorvel::Casino {
namespace {

using namespace RouletteStrategies;
using namespace StrategiesDefs;

TEST(RunControls, AutospinOffersAllTheRoundsLeftAndThreeShares) {
    struct Case {
        int rounds;
        std::array<int, 4> offered;
    } const cases[] = {
        {5, {5, 4, 3, 2}}, // not 5, 4, 3, 1
        {6, {6, 5, 3, 2}}, {7, {7, 5, 4, 2}}, {10, {10, 8, 5, 3}}, {20, {20, 15, 10, 5}}, {100, {100, 75, 50, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(AutospinCounts(c.rounds), c.offered) << c.rounds;
}

class StrategyRunTest : public RouletteTest {
protected:
    // Looks the controller up anew at each call, so it also serves after a restart has opened
    // another scene. The result is dereferenced unchecked, so Open must come first.
    RouletteStrategies::StrategiesController& Strategies() const {
        return *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
    }

    // Starts a run as the menu would, from settings already in the record, which is why they are
    // all written before PlayStrategy. A failed ASSERT in here leaves only this method, and the
    // calling test goes on.
    void Arm(int id, int variant, std::int64_t units, int length) {
        RoulettePlayerData& record = The::RouletteData();
        record.strategyVariant[id] = variant;
        // The smallest and the current bet are set alike, so the run starts at its base bet: three
        // units mean three times the strategy's minimum.
        record.strategyActualBet[id] = record.strategyMinBet[id] = STRATEGY_MIN_BET[id] * units;
        record.strategyRoundsCount[id] = length;
        // Sequence strategies keep their length in a setting of their own besides the rounds
        // count, so both get the same value.
        if (IsSequenceStrategy(id)) SequenceLengthSetting(record, id) = length;
        RouletteStrategies::StrategiesController& strategies = Strategies();
        strategies.Owner().SetActive(true);
        strategies.PlayStrategy(id);
        ASSERT_TRUE(RunUntil([] { return The::RouletteData().strategyActive; }, 2));
        // The record turns active before the table has settled, so a little more time passes
        // before a test touches the controls.
        Run(0.6f);
    }

    /// A rich player's table with a run of the strategy's first variant armed at three units.
    RouletteStrategies::StrategiesController& OpenWithRun(int id, int rounds) {
        // The balance is set before the scene opens, and high enough that losses do not end the
        // run early.
        SetChips(The::Data(), 100'000'000);
        Open();
        Arm(id, 0, 3, rounds);
        return Strategies();
    }

    /// Plays the run to its end; each round's chips must be the bet the run books for it.
    void PlayToTheEnd(int id, int variant) {
        RoulettePlayerData& record = The::RouletteData();
        // The cap of 40 rounds keeps a run that never ends from looping forever; the check after
        // the loop then reports it as still active.
        for (int round = 0; round < 40 && record.strategyActive; ++round) {
            // Read before the spin, because the round's result may move the record on to the next
            // bet.
            const std::int64_t booked = record.selectedStrategyActualBet;
            // A ready button is not enough: the strategies may still hold the table between
            // rounds.
            ASSERT_TRUE(RunUntil([this] { return m_game->IsBtnReady() && !m_game->IsHeldByStrategies(); }, 10));
            m_game->PressedSpinStrategy();
            ASSERT_TRUE(RunUntil([this] { return m_game->IsRouletteSpins(); }, 5)) << id << "/" << variant;
            // Compared once the wheel turns, when all the round's chips lie and the bet on the
            // table is complete.
            ASSERT_EQ(record.bet, booked) << "strategy " << id << ", variant " << variant << ", round " << round;
            // Both conditions must hold before the next round, or the loop could read the record
            // while this round is still being settled.
            ASSERT_TRUE(RunUntil([this] { return m_game->IsIdle() && !m_game->startedSpin; }, 30));
            Run(0.2f);
        }
        EXPECT_FALSE(record.strategyActive) << id << "/" << variant;
    }
};

// Each card's hints say what its own sliders set: a bet per spin for James Bond, 150, 64 and 666 (64 too, although its
// bet moves), a sequence's length for Fibonacci and the Labouchères.
TEST_F(StrategyRunTest, EachCardsHintsNameWhatItsSlidersSet) {
    Open();
    const std::vector<Roulette::HintsController*> hints = m_scene->Top().FindAllInChildren<Roulette::HintsController>();
    // One hints controller is expected for each strategy. Each is then judged by its own
    // strategyId, so the order in which the scene returns them does not matter.
    ASSERT_EQ(int(hints.size()), TOTAL_STRATEGIES);
    for (const Roulette::HintsController* card : hints) {
        const int id = card->strategyId;
        const bool perSpin = id == STRATEGY_JAMES_BOND || id == STRATEGY_150 || id == STRATEGY_64 || id == STRATEGY_666;
        const bool sequence =
            id == STRATEGY_FIBONACCI || id == STRATEGY_LABOUCHERE || id == STRATEGY_REVERSE_LABOUCHERE;
        EXPECT_EQ(card->betHintKey, perSpin ? "strategy_hint_bet_per_spin" : "strategy_hint_starting_bet") << id;
        EXPECT_EQ(card->lengthHintKey, sequence ? "strategy_hint_sequence_length" : "strategy_hint_number_of_spins")
            << id;
    }
}

// All the runs share one scene and one balance, so each must leave the table fit for the next.
// Quick spin keeps the many rounds short.
TEST_F(StrategyRunTest, EveryStrategyAndVariantLaysTheBetItBooksUntilItsEnd) {
    SetChips(The::Data(), 100'000'000);
    The::RouletteData().quickSpin = true;
    Open();
    for (int id = 0; id < TOTAL_STRATEGIES; ++id)
        for (int variant = 0; variant < STRATEGY_VARIANTS_COUNT[id]; ++variant) {
            Arm(id, variant, 3, 3);
            PlayToTheEnd(id, variant);
            // The end bubble goes, and the menu comes back.
            Strategies().PressedEndStrategyOk();
            Run(1.5f);
        }
}

TEST_F(StrategyRunTest, TheChipARunLaysLastIsTheSelectionOnDisk) {
    OpenWithRun(STRATEGY_MARTINGALE, 3);
    ASSERT_TRUE(RunUntil([this] { return m_game->IsBtnReady() && !m_game->IsHeldByStrategies(); }, 10));
    m_game->PressedSpinStrategy();
    // A bet above zero shows that chips have begun to lie on the table; the wheel need not have
    // started.
    ASSERT_TRUE(RunUntil([] { return The::RouletteData().bet > 0; }, 3));
    Step(2);
    // A kill now would find on disk the selection the table shows.
    EXPECT_EQ(nlohmann::json::parse(ReadFile("rouletteKWT.dat"))["selectedChipId"], The::RouletteData().selectedChipId);
}

TEST_F(StrategyRunTest, ARoundCutOffWhileItsChipsLieIsPlayedAfterTheNextStart) {
    // Killed once the round's chips lie, before the wheel starts: the round is given back, also when it is the last.
    for (int rounds : {1, 3}) {
        OpenWithRun(STRATEGY_MARTINGALE, rounds);
        ASSERT_TRUE(RunUntil([this] { return m_game->IsBtnReady() && !m_game->IsHeldByStrategies(); }, 10));
        m_game->PressedSpinStrategy();
        ASSERT_TRUE(RunUntil([] { return The::RouletteData().bet > 0; }, 3));
        Step(2);
        // The restart drops everything held in memory, so what follows rests on what had been
        // saved.
        Kill(), StartServices();
        Open();
        Run(4);
        // Taken only after the restart, so the reference is to the record as loaded again.
        RoulettePlayerData& record = The::RouletteData();
        ASSERT_TRUE(record.strategyActive) << rounds;
        // The round that was cut off is not counted as played: the full number of rounds is left
        // and the table is empty.
        EXPECT_EQ(record.selectedStrategyActualRoundsCount, rounds);
        EXPECT_EQ(record.bet, 0);

        // Wins and losses together count the spins played. Their growth must match the rounds used
        // up, so the interrupted round is counted neither twice nor not at all.
        const int spinsBefore = record.statsWinsAllTimeEU + record.statsLossesAllTimeEU;
        PlayToTheEnd(STRATEGY_MARTINGALE, 0);
        EXPECT_EQ(record.statsWinsAllTimeEU + record.statsLossesAllTimeEU - spinsBefore,
                  rounds - record.selectedStrategyActualRoundsCount)
            << rounds;
        // Starts afresh, so the second pass is not built on the scene and services of the first.
        Kill(), StartServices();
    }
}

// The waits stand on both sides of the one second mark: after OK the marker is still up at 0.5 s
// and gone at 1.1 s.
TEST_F(StrategyRunTest, TheEndOfARunHoldsOffTapsForASecond) {
    SetChips(The::Data(), 100'000'000);
    The::RouletteData().quickSpin = true;
    Open();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    Arm(STRATEGY_MARTINGALE, 0, 3, 1);
    EXPECT_FALSE(strategies.IsTempFlagShown());
    PlayToTheEnd(STRATEGY_MARTINGALE, 0);
    // The marker that went up as the run ended is gone a second later; OK raises it once more.
    Run(1.1f);
    EXPECT_FALSE(strategies.IsTempFlagShown());
    strategies.PressedEndStrategyOk();
    EXPECT_TRUE(strategies.IsTempFlagShown());
    Run(0.5f);
    EXPECT_TRUE(strategies.IsTempFlagShown());
    Run(0.6f);
    EXPECT_FALSE(strategies.IsTempFlagShown());
}

TEST_F(StrategyRunTest, APauseLetsARunningAutospinGoAndItsNextSpinTakesItUpAgain) {
    SetChips(The::Data(), 100'000'000);
    The::RouletteData().quickSpin = true;
    Open();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    Arm(STRATEGY_MARTINGALE, 0, 3, 10);
    // Holding Spin offers autospin; four spins of it.
    strategies.controls->PressedAutospinItem(0);
    EXPECT_FALSE(strategies.controls->IsActive()) << "no autospin without its menu";
    // The menu opens only under a held pointer, so the test presses, waits for the menu, and lets
    // go before it picks an item.
    const Vec2 at = strategies.controls->btnSpin->Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    ASSERT_TRUE(RunUntil([&] { return strategies.controls->autospinMenu->IsActiveSelf(); }, 3));
    Input::PostPointerUp(at);
    Run(0.4f);
    strategies.controls->PressedAutospinItem(3);
    ASSERT_TRUE(strategies.controls->IsActive());
    // Autospin's count has come in from the left to the middle of Spin; the run's own contents left to the right.
    Run(0.2f);
    EXPECT_TRUE(strategies.controls->btnSpinContentAutospin->IsActiveSelf());
    EXPECT_FLOAT_EQ(strategies.controls->btnSpinContentAutospin->LocalPosition().x, 0);
    EXPECT_FALSE(strategies.controls->btnSpinContentSpinHoldForAuto->IsActiveSelf());
    EXPECT_GT(strategies.controls->btnSpinContentSpinHoldForAuto->LocalPosition().x, 0);
    EXPECT_GT(strategies.controls->btnStopContentStopStrategy->LocalPosition().x, 0);
    m_game->PressedSpinStrategy();
    // Choosing an item makes the controls active at once, while the record's own flag is awaited
    // only after Spin has been pressed.
    ASSERT_TRUE(RunUntil([] { return The::RouletteData().strategyAutospinActive; }, 10));

    strategies.PauseStrategy();
    EXPECT_TRUE(strategies.controls->IsPaused());
    // A pause clears the flag in the record but keeps the autospin itself, which is how the next
    // spin can take it up again.
    EXPECT_FALSE(The::RouletteData().strategyAutospinActive);
    // The next spin of the autospin counts it as running again.
    ASSERT_TRUE(RunUntil([&] { return !strategies.controls->IsPaused(); }, 30));
    // The autospin may have come to its end by the time the pause is lifted, so inactive controls
    // are accepted as well.
    EXPECT_TRUE(The::RouletteData().strategyAutospinActive || !strategies.controls->IsActive());
}

TEST_F(StrategyRunTest, RepeatIsDimmedWhileTheChipsDoNotCoverTheRunOnceMore) {
    SetChips(The::Data(), 100'000'000);
    The::RouletteData().quickSpin = true;
    Open();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    Arm(STRATEGY_MARTINGALE, 0, 3, 1);
    PlayToTheEnd(STRATEGY_MARTINGALE, 0);
    ASSERT_TRUE(RunUntil([&] { return strategies.bubbles->strategyBubbleInfo->IsActiveSelf(); }, 3));
    EXPECT_FLOAT_EQ(strategies.bubbles->strategyBubbleBtnRepeat->Alpha(), 1);
    SetChips(The::Data(), 20);
    // The button is worked out afresh by this call, so it follows each change of the balance here.
    strategies.StrategyResetBtnRepeat();
    EXPECT_FLOAT_EQ(strategies.bubbles->strategyBubbleBtnRepeat->Alpha(), 0.4f);
    // The dimmed button can still be pressed, but the press must not bring up the repeat content.
    strategies.PressedEndStrategyRepeat();
    Run(0.3f);
    EXPECT_FALSE(strategies.bubbles->strategyBubbleInfoContentRepeat->IsActiveSelf())
        << "a repeat the chips cannot pay";
    SetChips(The::Data(), 100'000'000);
    strategies.StrategyResetBtnRepeat();
    EXPECT_FLOAT_EQ(strategies.bubbles->strategyBubbleBtnRepeat->Alpha(), 1);
}

TEST_F(StrategyRunTest, OpeningTheMenuLetsGoOfAPause) {
    Open();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    // No run is armed here, so the strategies object is switched on by hand before the pause.
    strategies.Owner().SetActive(true);
    strategies.PauseStrategy();
    ASSERT_TRUE(strategies.controls->IsPaused());
    strategies.OpenStrategiesMenu();
    EXPECT_FALSE(strategies.controls->IsPaused());
}

TEST_F(StrategyRunTest, AResultUnderAutospinDimsTheRunsSpinButLeavesItsStopBright) {
    RouletteStrategies::StrategiesController& strategies = OpenWithRun(STRATEGY_MARTINGALE, 10);
    const Vec2 at = strategies.controls->btnSpin->Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    ASSERT_TRUE(RunUntil([&] { return strategies.controls->autospinMenu->IsActiveSelf(); }, 3));
    Input::PostPointerUp(at);
    Run(0.4f);
    strategies.controls->PressedAutospinItem(3);
    m_game->PressedSpinStrategy();

    const Object& spin = strategies.controls->btnSpin->Owner();
    const Object& stop = strategies.controls->btnStop->Owner();
    // Waits for the dimming itself rather than for a fixed time. The game is not idle at that
    // moment, and Spin must be fully bright again within ten seconds.
    ASSERT_TRUE(RunUntil([&] { return spin.Alpha() < 0.8f; }, 30));
    EXPECT_FALSE(m_game->IsIdle());
    EXPECT_EQ(stop.Alpha(), 1);
    EXPECT_TRUE(RunUntil([&] { return spin.Alpha() == 1; }, 10));
}

// The strip shows at most four bubbles at rest: the first two and the last two values, with dots
// for what lies between. The test drives the strip directly, and stops partway through each move
// to check the order in which bubbles shrink, slide and grow.
TEST_F(StrategyRunTest, TheSequenceStripMovesBubbleByBubble) {
    OpenWithRun(STRATEGY_FIBONACCI, 3);
    RouletteStrategies::SequencePreview& strip = *Strategies().sequencePreview;
    const auto item = [&strip](int k) -> Object& { return *strip.items[k].root; };
    const auto text = [&strip](int k) { return strip.items[k].value->Text(); };
    strip.SetStrategyId(STRATEGY_LABOUCHERE);
    strip.Init({1, 2, 3, 4});
    Run(0.5f);
    // The resting place of the last bubble, kept as the measure for how far the others slide.
    const float slot3 = item(3).LocalPosition().x;

    // A fifth value: the third slides under the dots, the fourth one place left, and the new one pops in last.
    strip.AddNumber(5);
    // Partway through the move: the old bubbles are under way and the new one has not begun to
    // grow.
    Run(0.15f);
    EXPECT_LT(item(2).Scale().x, 1);
    EXPECT_LT(std::abs(item(2).LocalPosition().x), slot3);
    EXPECT_LT(item(3).LocalPosition().x, slot3);
    // Found by its value, so the test does not depend on which of the strip's items is used for
    // the new bubble.
    const auto popping = std::ranges::find_if(strip.items, [](const RouletteStrategies::SequencePreview::Item& it) {
        return it.root->IsActiveSelf() && it.value->Text() == "5";
    });
    ASSERT_NE(popping, strip.items.end());
    EXPECT_EQ(popping->root->Scale().x, 0) << "it waits for the others to make room";
    Run(0.6f);
    EXPECT_EQ((std::vector<std::string>{text(0), text(1), text(2), text(3)}),
              (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_TRUE(strip.dots->IsActiveSelf());
    // The strip has more items than places. The fifth and sixth are hidden again once the move is
    // over.
    EXPECT_FALSE(item(4).IsActiveSelf());
    EXPECT_FALSE(item(5).IsActiveSelf());
    EXPECT_TRUE(strip.items[0].lit->IsActiveSelf());
    EXPECT_TRUE(strip.items[3].lit->IsActiveSelf());

    // The new bubbles that grow out of the centre, by their values.
    const auto growth = [&strip](std::initializer_list<std::string> shown) {
        std::vector<float> scales;
        for (const std::string& value : shown)
            for (const RouletteStrategies::SequencePreview::Item& it : strip.items)
                if (it.root->IsActiveSelf() && it.value->Text() == value) scales.push_back(it.root->Scale().x);
        return scales;
    };

    // Last two of eight go: the new last bubble grows first, the one before it a beat later.
    strip.Init({1, 2, 3, 4, 5, 6, 7, 8});
    Run(0.5f);
    strip.RemoveLastTwoNumbers();
    // The old bubbles take about 0.85 s to go; 0.08 s later the new ones are just starting. Of 1
    // to 8, the values 1 to 6 remain, so 5 and 6 are the new last pair.
    Run(0.85f + 0.08f);
    std::vector<float> growing = growth({"5", "6"});
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[0], 0);
    EXPECT_GT(growing[1], 0);
    Run(0.6f);
    EXPECT_EQ((std::vector<std::string>{text(0), text(1), text(2), text(3)}),
              (std::vector<std::string>{"1", "2", "5", "6"}));

    // First and last of seven go: the new middle bubbles grow out of the centre together.
    strip.Init({1, 2, 3, 4, 5, 6, 7});
    Run(0.5f);
    strip.RemoveFirstAndLastNumber();
    // From 1 to 7, the values 2 to 6 remain. Bubbles 2 and 6 were already on show, so only 3 and 5
    // have to grow, and equal scales show that they started together.
    Run(0.85f + 0.08f);
    growing = growth({"3", "5"});
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_GT(growing[0], 0);
    EXPECT_LT(growing[0], 1);
    EXPECT_FLOAT_EQ(growing[0], growing[1]);
    Run(0.6f);
    EXPECT_EQ((std::vector<std::string>{text(0), text(1), text(2), text(3)}),
              (std::vector<std::string>{"2", "3", "5", "6"}));
    // Values holds the whole sequence, including the 4 that stands hidden behind the dots.
    EXPECT_EQ(strip.Values(), (std::vector<std::int64_t>{2, 3, 4, 5, 6}));

    // Down to nothing: the strip closes.
    strip.Init({1, 2});
    Run(0.5f);
    strip.RemoveLastTwoNumbers();
    Run(1.5f);
    EXPECT_FALSE(strip.content->IsActiveSelf());
}

TEST_F(StrategyRunTest, TheRunsQuickSpinButtonsStandOnTheTablesWhileItsSpinLasts) {
    RouletteStrategies::StrategiesController& strategies = OpenWithRun(STRATEGY_MARTINGALE, 3);
    EXPECT_FALSE(strategies.controls->strategyQuickSpin->IsActiveSelf());
    // The normal speed is needed here: the spin must last long enough to look at the buttons and
    // change the screen.
    ASSERT_FALSE(The::RouletteData().quickSpin);
    m_game->PressedSpinStrategy();
    ASSERT_TRUE(RunUntil([&] { return strategies.controls->strategyQuickSpin->IsActiveSelf(); }, 5));
    Run(0.3f);
    // Also the moment the screen changes shape, before a frame moves them, as a tap may come then.
    for (const Vec2 shape : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}, Vec2{1920, 1080}}) {
        // No Run follows the change of shape, so the buttons must already stand in place when this
        // call returns. The last shape repeats the first, so the tap comes after a change back as
        // well.
        m_engine->SetScreenSize(shape);
        for (const auto& [own, table] : {std::pair{strategies.controls->strategyQuickSpinBtnNormal.Get(),
                                                   strategies.controls->mainQuickSpin->btnNormal.Get()},
                                         std::pair{strategies.controls->strategyQuickSpinBtnFast.Get(),
                                                   strategies.controls->mainQuickSpin->btnFast.Get()}}) {
            EXPECT_NEAR(own->Owner().WorldPosition().x, table->Owner().WorldPosition().x, 1e-4f) << shape.x;
            EXPECT_NEAR(own->Owner().WorldPosition().y, table->Owner().WorldPosition().y, 1e-4f) << shape.x;
        }
    }
    // The run's button writes the same quickSpin setting that the table uses, so the choice
    // outlasts the run's own buttons.
    Tap(strategies.controls->strategyQuickSpinBtnFast->Owner());
    EXPECT_TRUE(The::RouletteData().quickSpin);
    ASSERT_TRUE(RunUntil([this] { return m_game->IsIdle() && !m_game->startedSpin; }, 30));
    Run(1);
    EXPECT_FALSE(strategies.controls->strategyQuickSpin->IsActiveSelf());
}

TEST_F(StrategyRunTest, AQuickReleaseOfTheHoldKeepsSpinPressedUntilTheMenuGoes) {
    RouletteStrategies::StrategiesController& strategies = OpenWithRun(STRATEGY_MARTINGALE, 10);
    RunControls& controls = *strategies.controls;
    const Object& face = *controls.btnSpin->face;
    const Vec2 at = controls.btnSpin->Owner().WorldRect().Center();
    // The two holds lie on either side of 0.3 s after the menu opens. After 0.1 s the face stays
    // pressed, with a scale below 1; after 0.5 s the release lets it go at once.
    for (const float heldAfterOpening : {0.1f, 0.5f}) {
        Input::PostPointerDown(at);
        ASSERT_TRUE(RunUntil([&] { return controls.autospinMenu->IsActiveSelf(); }, 3));
        Run(heldAfterOpening);
        Input::PostPointerUp(at);
        Run(0.3f);
        const bool quick = heldAfterOpening < 0.3f;
        EXPECT_EQ(face.Scale().x < 1, quick) << heldAfterOpening;
        // Closing the menu brings the face back to full size in both cases, which also leaves the
        // button ready for the second pass.
        controls.HideAutospinMenu(true);
        Run(0.3f);
        EXPECT_EQ(face.Scale().x, 1) << heldAfterOpening;
    }
}

TEST_F(StrategyRunTest, TheFilledPanelShowsTheBetATenthOfASecondLater) {
    OpenWithRun(STRATEGY_MARTINGALE, 3);
    RunPanel& panel = *Strategies().panel;
    const std::string before = panel.strategyInfoValueLine2->Text();
    // The bet is made four times larger so that the old and the new text differ. The panel is
    // looked at 0.05 s and 0.15 s after the call, on either side of the tenth of a second.
    The::RouletteData().selectedStrategyActualBet *= 4;
    panel.SetStrategyInfoTexts(true, false);
    Run(0.05f);
    EXPECT_EQ(panel.strategyInfoValueLine2->Text(), before);
    Run(0.1f);
    EXPECT_EQ(panel.strategyInfoValueLine2->Text(),
              FormatRoulette::GetFormattedMoney(The::RouletteData().selectedStrategyActualBet));
}

// The record is written before the scene opens, because an unfinished run is judged at the start.
// With 50 chips against a bet of 100 the run is dropped although two rounds are left, and the
// strategies control is active for a new one.
TEST_F(StrategyRunTest, ARunThatCannotGoOnIsDroppedAtTheStart) {
    RoulettePlayerData& record = The::RouletteData();
    SetChips(The::Data(), 50);
    record.strategyActive = true;
    record.selectedStrategy = STRATEGY_MARTINGALE;
    record.selectedStrategyActualBet = 100;
    record.selectedStrategyActualRoundsCount = 2;
    Open();
    EXPECT_FALSE(record.strategyActive);
    EXPECT_TRUE(m_game->controls->IsActive(Roulette::Controls::Control::Strategies));
}

} // namespace
} // namespace Quorvel::Casino
