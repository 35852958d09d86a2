/*
 * Opens a bare lobby, calls its top bar directly and checks the outcome in the bar's own answers,
 * in scene parts found by path and in the player's record. The clock in NetworkTools and the
 * record behind The::Data() are shared state, so a test first sets what it depends on. Signals are
 * hooked and flags set in the function given to OpenLobby().
 */
#include "bare_lobby.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "engine/ui/label.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {
namespace {

using Item = TopBar::TopBarItem;
using TopBarTest = BareLobbyTest;

TEST_F(TopBarTest, TheEventButtonsWaitForTheClock) {
    int festivals = 0;
    NetworkTools::timeSet = false;
    OpenLobby({[&](const LobbyMounts& mounts) {
        mounts.topBar.onFestivalShown.Connect(mounts.topBar, [&] { ++festivals; });
    }});
    TopBar& bar = *m_lobby->topBar;
    bar.InitNeverendingFun(true, true);
    EXPECT_FALSE(bar.IsMillionairesFestivalActive());
    EXPECT_FALSE(bar.IsNeverendingFunActive());
    EXPECT_FALSE(Part("TopBar/Events/CasinoGrandPrize").IsActiveSelf());

    NetworkTools::timeSet = true;
    Run(3);
    bar.InitNeverendingFun(true, true);
    EXPECT_EQ(festivals, 1);
    EXPECT_TRUE(bar.IsNeverendingFunActive());
    EXPECT_TRUE(Part("TopBar/Events/CasinoGrandPrize").IsActiveSelf());

    bool shown = false;
    bar.OnClick(Item::NeverendingFun).Connect(bar, [&] { shown = true; });
    Step();
    Tap(Part("TopBar/Events/NeverendingFun"));
    EXPECT_TRUE(shown);
}

TEST_F(TopBarTest, UnforcedTheFestivalIsForRegularsInTheFirstWeekOfTheMonth) {
    // Each case sits on an edge: 7 days played on the 7th is in, the 8th is a day late, and 6 days
    // played is one too few even on the 1st.
    for (const auto [daysPlayed, day, shown] : {std::tuple{7, 7, true}, {7, 8, false}, {6, 1, false}}) {
        The::Data().highestTotal = {};
        std::fill_n(The::Data().highestTotal.begin(), daysPlayed, 1000);
        NetworkTools::nowTicks = Ticks::FromDate({2026, 8, day, 12});
        OpenLobby({[](const LobbyMounts& mounts) { mounts.topBar.MILLIONAIRES_FESTIVAL_FORCED = false; }});
        EXPECT_EQ(m_lobby->topBar->IsMillionairesFestivalActive(), shown) << daysPlayed << " days, day " << day;
        Scenes::Unload(m_lobby->Owner().GetScene());
        Step();
    }
}

TEST_F(TopBarTest, GrantsReachTheRecordAndTheDisk) {
    OpenLobby();
    TopBar& bar = *m_lobby->topBar;
    auto& hats = The::PlayerManager().DataAvatar.assetsLockedHats;
    hats[2] = true;
    The::Data().piggyBankCount = 1;
    The::Data().emojiUnlocked[4][3] = false;
    bar.AddItem({CharacterCustomizationDefs::ID_ASSETS_CATEGORY_HAT, 2});
    bar.AddItem({99, 0});
    // The flag picks the slot of the pair: true adds to the second, giving {0, 3} wheels, and
    // false to the first, giving {2, 0} tickets.
    bar.AddWheels(3, true);
    bar.AddTickets(2, false);
    bar.AddEmoji({4, 3});
    // The badge is set to 0 first, so the 3 it shows later has to come from AddPiggyBank(): 1 in
    // the record plus 2.
    bar.SetNotification(Item::PiggyBank, 0);
    bar.AddPiggyBank(2);
    Run(0.3f);
    EXPECT_FALSE(hats[2]);
    EXPECT_TRUE(Part("TopBar/Events/PiggyBank/Badge").IsActiveSelf());
    EXPECT_EQ(Part("TopBar/Events/PiggyBank/Badge/Count").Get<Label>().Text(), "3");

    // The services start afresh here, so the counts below must have been saved, not merely left in
    // memory.
    Kill();
    StartServices();
    EXPECT_EQ(The::Data().wheelCount, (std::array{0, 3}));
    EXPECT_EQ(The::Data().ticketCount, (std::array{2, 0}));
    EXPECT_EQ(The::Data().piggyBankCount, 3);
    EXPECT_TRUE(The::Data().emojiUnlocked[4][3]);
}

} // namespace
} // namespace Quorvel::Casino
