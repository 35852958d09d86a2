/*
 * Checks four lobby rules by direct calls, with no lobby built and no frame run: drag, badge
 * counts, entry to a casino and the offline table. DragAction, Change and ChooseOfflineTable alter
 * what they are given, so their tests compare the values left behind, while EntryTo returns its
 * answer. The counter and table tests carry state from call to call, so their order matters.
 */
#include "core/records/player_data.h"
#include "lobby/rules/casino_facts.h"
#include "lobby/rules/strips.h"
#include "lobby/rules/tab_counts.h"
#include "lobby/rules/table_choice.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Lobby {
namespace {

TEST(Strips, ADragMovesEitherTheStripOrTheSlack) {
    constexpr StripLimits ROW = GamesController::GetGameLimits();
    const struct {
        int tab;
        StripLimits limits;
        float strip, slack, step, stripAfter, slackAfter;
    } cases[]{
        {1, ROW, 0, 0, -125, -125, 0},
        {1, ROW, -125, 0, -250, -340, 0},
        {1, ROW, -340, 0, -100, -340, -100},
        {1, ROW, -340, -100, 60, -340, -40},
        {2, ROW, 0, 0, 5000, 0, 3240},
        {2, ROW, 0, 200, -50, 0, 150},
        {3, ROW, -100, 0, 500, 0, 0},
        {4, {}, 0, 0, -100, 0, 0},
        {4, {}, 0, 0, 100, 0, 100},
        {0, {}, 0, 0, 100, 0, 0},
        {0, {715, 0}, 0, 0, 900, 715, 0},
        {0, {715, 0}, 0, -300, 900, 0, 0},
        {0, {715, -495}, 0, 200, -900, -495, 200},
    };
    // Each case is copied because DragAction writes the new strip and slack into its arguments.
    // What passes a limit is dropped: -125 - 250 = -375 stops at -340 and adds no slack, while 60
    // on a slack of -100 gives -40 and leaves the strip alone.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " at " << c.strip << ", " << c.slack << " by " << c.step);
        DragAction(c.tab, c.step, c.limits, c.strip, c.slack);
        EXPECT_EQ(c.strip, c.stripAfter);
        EXPECT_EQ(c.slack, c.slackAfter);
    }
}

TEST(TabCounts, TheShopSumsItsCountersAndNoneGoesBelowZero) {
    TabCounts counts;
    counts.Change(0, 0, 0, 1);
    counts.Change(0, 2, 0, 3);
    EXPECT_EQ(counts.notificationsCount[0], 4);
    // The third argument picks the change: 0 sets, 1 adds, -1 subtracts. Counter 0 holds 1, so
    // taking 5 leaves 0, and the shop's sum is 0 + 3.
    counts.Change(0, 0, -1, 5);
    EXPECT_EQ(counts.notificationsCount[0], 3);
    counts.Change(2, 0, 1, 2);
    counts.Change(2, 0, 1, 2);
    EXPECT_EQ(counts.notificationsCount, (std::array{3, 0, 4, 0, 0}));
}

TEST(CasinoEntry, NeedsTheBuyInAndTheTutorialExceptOffline) {
    const auto entry = [](int casino, std::int64_t total, bool tutorial) {
        return EntryTo(FactsOf(GamesDefs::ID_GAME_POKER, casino), total, tutorial);
    };
    EXPECT_EQ(entry(GamesDefs::ID_CASINO_LAS_VEGAS, 1'000'000, false), Entry::Open);
    EXPECT_EQ(entry(GamesDefs::ID_CASINO_LAS_VEGAS, 999'999, false), Entry::TooFewChips);
    EXPECT_EQ(entry(GamesDefs::ID_CASINO_MONTE_CARLO, 0, false), Entry::Open);
    EXPECT_EQ(entry(GamesDefs::ID_CASINO_MONTE_CARLO, 5'000'000, true), Entry::TutorialPending);
    EXPECT_EQ(entry(GamesDefs::ID_CASINO_OFFLINE, 0, true), Entry::Open);
}

TEST(TableChoice, AStoredChoiceBeyondTheGamesOwnIsClamped) {
    PlayerData data;
    data.casinoOfflineNumberOfPlayers = {-7, 0, 3, 0};
    ChooseOfflineTable(data, GamesDefs::ID_GAME_BLACKJACK, GamesDefs::ID_CASINO_OFFLINE);
    EXPECT_EQ(data.activeGameNumberOfPlayers, 3);
    EXPECT_FALSE(data.backToTableFlag);
    ChooseOfflineTable(data, GamesDefs::ID_GAME_ROULETTE, GamesDefs::ID_CASINO_OFFLINE);
    // The 2 is none of the stored numbers, whereas blackjack's 3 passed unchanged.
    EXPECT_EQ(data.activeGameNumberOfPlayers, 2);
    EXPECT_TRUE(data.backToTableFlag);
}

} // namespace
} // namespace Quorvel::Casino::Lobby
