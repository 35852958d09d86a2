#include "core/records/roulette_player_data.h"
#include "engine/ui/input.h"
#include "kit/buttons.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/strategies_controller.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace RouletteStrategies;
using namespace StrategiesDefs;

class StrategyRunTest : public RouletteTest {
protected:
    StrategiesController& Strategies() const { return *m_scene->Top().FindInChildren<StrategiesController>(); }

    void Arm(int id, int variant, std::int64_t units, int length) {
        RoulettePlayerData& record = The::RouletteData();
        record.strategyVariant[id] = variant;
        record.strategyActualBet[id] = record.strategyMinBet[id] = STRATEGY_MIN_BET[id] * units;
        record.strategyRoundsCount[id] = length;
        if (IsSequenceStrategy(id)) SequenceLengthSetting(record, id) = length;
        StrategiesController& strategies = Strategies();
        strategies.Owner().SetActive(true);
        strategies.PlayStrategy(id);
        ASSERT_TRUE(RunUntil([] { return The::RouletteData().strategyActive; }, 2));
        Run(0.6f);
    }

    /// Plays the run to its end; each round's chips must be the bet the run books for it.
    void PlayToTheEnd(int id, int variant) {
        RoulettePlayerData& record = The::RouletteData();
        for (int round = 0; round < 40 && record.strategyActive; ++round) {
            const std::int64_t booked = record.selectedStrategyActualBet;
            ASSERT_TRUE(RunUntil([this] { return m_game->IsBtnReady() && !m_game->strategyEndFlag; }, 10));
            m_game->PressedSpinStrategy();
            ASSERT_TRUE(RunUntil([this] { return m_game->IsRouletteSpins(); }, 5)) << id << "/" << variant;
            ASSERT_EQ(record.bet, booked) << "strategy " << id << ", variant " << variant << ", round " << round;
            ASSERT_TRUE(RunUntil([this] { return m_game->IsIdle() && !m_game->startedSpin; }, 30));
            Run(0.2f);
        }
        EXPECT_FALSE(record.strategyActive) << id << "/" << variant;
    }
};

TEST_F(StrategyRunTest, EveryStrategyAndVariantLaysTheBetItBooksUntilItsEnd) {
    The::Data().total = 100'000'000;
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

TEST_F(StrategyRunTest, TheEndOfARunHoldsOffTapsForASecond) {
    The::Data().total = 100'000'000;
    The::RouletteData().quickSpin = true;
    Open();
    StrategiesController& strategies = Strategies();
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
    The::Data().total = 100'000'000;
    The::RouletteData().quickSpin = true;
    Open();
    StrategiesController& strategies = Strategies();
    Arm(STRATEGY_MARTINGALE, 0, 3, 10);
    // Holding Spin offers autospin; four spins of it.
    strategies.PressedAutospinItem(0);
    EXPECT_FALSE(strategies.IsAutospinActive()) << "no autospin without its menu";
    const Vec2 at = strategies.btnSpin->Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    ASSERT_TRUE(RunUntil([&] { return strategies.autospinMenu->IsActiveSelf(); }, 3));
    Input::PostPointerUp(at);
    Run(0.4f);
    strategies.PressedAutospinItem(3);
    ASSERT_TRUE(strategies.IsAutospinActive());
    m_game->PressedSpinStrategy();
    ASSERT_TRUE(RunUntil([] { return The::RouletteData().strategyAutospinActive; }, 10));

    strategies.PauseStrategy();
    EXPECT_TRUE(strategies.IsAutospinPaused());
    EXPECT_FALSE(The::RouletteData().strategyAutospinActive);
    // The next spin of the autospin counts it as running again.
    ASSERT_TRUE(RunUntil([&] { return !strategies.IsAutospinPaused(); }, 30));
    EXPECT_TRUE(The::RouletteData().strategyAutospinActive || !strategies.IsAutospinActive());
}

TEST_F(StrategyRunTest, ARunThatCannotGoOnIsDroppedAtTheStart) {
    RoulettePlayerData& record = The::RouletteData();
    The::Data().total = 50;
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
