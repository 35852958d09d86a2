/*
 * Drives a running roulette through its buttons and the back key and checks which controls are
 * offered afterwards. Two small side menus belong to the tests: one logs calls that reach it, the
 * other does little but close. AddSideMenu creates them hidden and hands them the game; the test
 * then hooks them to sideMenus before it presses the button that opens them.
 */
#include "engine/ui/input.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/rules/run.h"
#include "support/balances.h"

namespace Quorvel::Casino {
namespace {

using enum Roulette::Controls::Control;
using Calls = std::vector<std::string>;

/// Strategies that note what the game asks of them, and stake 100 on red.
struct NotingStrategies : Roulette::StrategiesOverlay {
    // Follows the record and not the object: setting strategyActive is enough to make the menu
    // count as closed.
    bool IsMenuShown() const override { return !The::RouletteData().strategyActive; }
    void OpenStrategiesMenu() override { calls.push_back("open"); }
    void PressedBtnX() override { Owner().SetActive(false); }
    bool CanResumeRun() const override {
        return RouletteStrategies::CanResumeRun(The::RouletteData(), The::Data().total);
    }
    void PlayStrategyAfterStart() override { calls.push_back("resume"); }
    void PressedSpinStrategy() override {
        // CreateBet is given just a position, so the chip has to be selected first; chip 4 is
        // worth 100.
        The::RouletteData().selectedChipId = 4;
        game->Owner().Get<RouletteTable::LayoutScript>().CreateBet(Bets::ID_DOWN_BET_RED);
        game->SetGameStateRouletteSpins();
    }
    void PressedStopStrategy() override { calls.push_back("stop"); }
    void StopAutospin() override { calls.push_back("stop autospin"); }
    void ActivateBtnStopOverlay() override { calls.push_back("overlay"); }
    void EvaluateStrategy(int64_t winValue) override { calls.push_back(std::to_string(winValue)); }

    Ref<Roulette::RouletteController> game;
    Calls calls;
};

struct PlainStatistics : Roulette::StatisticsDialog {
    void OpenStatistics() override {}
    void PressedBtnX() override {
        Owner().SetActive(false);
        game->CloseDialogStatistics();
    }

    Ref<Roulette::RouletteController> game;
};

struct RouletteControls : RouletteTest {
    template <class T>
    T& AddSideMenu() {
        T& menu = m_game->Owner().AddChild("SideMenu").SetActive(false).Add<T>();
        menu.game = m_game;
        return menu;
    }

    void PressBack() {
        Input::PostKey(Key::Back);
        // Leaves time for the key to be handled and for a closing menu to finish.
        Run(0.5f);
    }

    bool Offers(Roulette::Controls::Control control) const { return m_game->controls->IsActive(control); }
};

TEST_F(RouletteControls, DoubleIsOfferedWhileTheBalanceCoversTheBetOnceMore) {
    SetChips(The::Data(), 1'000);
    Open();
    EXPECT_FALSE(Offers(Double));
    Bet(5, 17);
    // With 500 of 1,000 staked, the other 500 just covers a doubling. Chip 1 adds 10, and then 490
    // is left against a bet of 510.
    EXPECT_TRUE(Offers(Double));
    Bet(1, 17);
    EXPECT_FALSE(Offers(Double));
    // Calls the handler directly, so the refusal has to come from there and not from the state of
    // the button.
    m_game->controls->PressedBtnDouble();
    EXPECT_EQ(The::RouletteData().bet, 510);
}

TEST_F(RouletteControls, TheStatisticsHoldTheButtonsUntilTheBackKeyClosesThem) {
    Open();
    m_game->sideMenus->statisticsMenu = AddSideMenu<PlainStatistics>();
    Bet(4, 17);
    m_game->sideMenus->PressedBtnStatistics();
    Run(0.5f);
    m_game->PressedBtnSpin();
    EXPECT_TRUE(m_game->IsIdle());
    EXPECT_FALSE(Offers(Undo) || The::RouletteData().statsNotificationFlag);

    PressBack();
    EXPECT_TRUE(Offers(Undo) && Offers(Play) && !Offers(Rebet));
    // The same key press that closes the statistics must not open the dialog menu as well.
    EXPECT_FALSE(m_game->scriptMenu->IsShownDialogMenu());
}

TEST_F(RouletteControls, AStrategyIsToldOfEachRoundOfItsRun) {
    Open();
    NotingStrategies& strategies = AddSideMenu<NotingStrategies>();
    m_game->sideMenus->strategies = strategies;
    m_game->sideMenus->PressedBtnStrategies();
    Run(0.5f);
    EXPECT_FALSE(m_game->IsBtnReady());

    RoulettePlayerData& record = The::RouletteData();
    record.strategyActive = true;
    m_game->DeactivateBtnsBeforeStrategy();
    m_game->PressedSpinStrategy();
    Run(1);
    m_game->PressedStopStrategy();
    FinishRound();
    EXPECT_FALSE(Offers(Rebet));
    record.strategyAutospinActive = true;
    PressBack();
    // The test does not fix the number, so it reads the newest history entry to know the expected
    // win: 200 for the 100 on red, or 0.
    const bool won = Bets::GetNumberColor(record.statsLastNumbersEU[0]) == Bets::NumberColor::Red;
    // There is no "stop" in the list: pressing stop on the game during the round does not reach
    // the strategies' own PressedStopStrategy.
    EXPECT_EQ(strategies.calls, (Calls{"open", "overlay", won ? "200" : "0", "stop autospin"}));

    record.strategyActive = false;
    m_game->ActivateBtnsAfterStrategy();
    EXPECT_TRUE(Offers(Rebet));
}

TEST_F(RouletteControls, ARunThatCannotGoOnDoesNotHoldTheButtons) {
    RoulettePlayerData& record = The::RouletteData();
    record.strategyActive = true;
    record.selectedStrategy = 0;
    record.selectedStrategyActualRoundsCount = 5;
    // Rounds are left, but this stake is more than the balance covers. The record is filled before
    // Open so that the start finds the run.
    record.selectedStrategyActualBet = 500'000;
    Open();
    Bet(4, 17);
    EXPECT_TRUE(Offers(Undo) && Offers(Strategies));
}

} // namespace
} // namespace Quorvel::Casino
