/*
 * Plays the slot machine scene with results chosen in advance and checks payment, streak, free
 * spins, saving and the controls. The reels cannot be told where to stop, so the fixture measures
 * how far each travels in a spin and starts it that far ahead of its target. Expected wins come
 * from the game's own FindWins and Settle, so the tests pin down when and how often money moves
 * rather than the pay table. Chips and the saved file have to be set before the scene loads, or be
 * taken in through OnReturnToGame or Load.
 */
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "slots/reels/reel_controller.h"
#include "slots/slots_controller.h"
#include "slots/tutorial/slots_tutorial.h"
#include "support/balances.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

using namespace Slots;
using Stops = std::array<int, REEL_COUNT>;

/// The sports machine with spins of a fixed length, so that each reel always travels as far, and its tutorial played.
class MachineScreenTest : public GameTest {
protected:
    MachineScreenTest() {
        SetChips(The::Data(), 250'000);
        WriteFile("slots.dat", R"({"PlayerTutorial":true,"Matrix":[0,0,0,0,0]})");
        m_game = Scenes::Load("SceneSlots")->Top().FindInChildren<SlotsController>();
        Step();
        m_game->m_minSpinTime = m_game->m_maxSpinTime = 1;
        // Has to come before the first SpinTo, which reckons its start from these distances.
        m_travel = Travel();
        // From no streak.
        for (int seed = 0; Pays(m_losing, 0) > 0; ++seed)
            for (int reel = 0; reel < REEL_COUNT; ++reel)
                m_losing[reel] = (seed * (7 + 5 * reel) + reel) % STRIP_LENGTH;
        // The measuring spin may have won by chance, so a spin known to lose brings the streak
        // back to 0.
        SpinTo(m_losing);
    }

    Stops Positions() const {
        Stops stops;
        // The index of a reel is the place of its middle row; the rows above and below show the
        // places next to it.
        for (int reel = 0; reel < REEL_COUNT; ++reel) stops[reel] = m_game->m_reels[reel]->CurrentIndex();
        return stops;
    }
    void Place(const Stops& stops) {
        for (int reel = 0; reel < REEL_COUNT; ++reel) m_game->m_reels[reel]->SetIndex(stops[reel]);
    }
    /// Spins and waits for the spin to settle, noting each change of the machine's chips.
    std::vector<std::int64_t> Spin() {
        // The list starts with the total before the click, so the stake shows up as a change of
        // its own. Two changes within one frame would be noted as one.
        std::vector<std::int64_t> totals{m_game->Total()};
        m_game->OnSpinButtonClick();
        // Frame 0 runs in any case, so a spin that has not yet begun is not taken for a settled
        // one. The limit is 30 s at 60 frames a second.
        for (int frame = 0; frame < 60 * 30 && (m_game->IsSpinning() || frame == 0); ++frame) {
            Step();
            if (m_game->Total() != totals.back()) totals.push_back(m_game->Total());
        }
        EXPECT_FALSE(m_game->IsSpinning());
        return totals;
    }
    /// How far each reel goes back in a spin.
    Stops Travel() {
        Place({0, 0, 0, 0, 0});
        Spin();
        Stops travel = Positions();
        // Reels count down. On a strip of 33 places, a reel that went from 0 to 30 has gone back
        // 3. Full turns drop out, which does no harm, as only the place reached matters.
        for (int& steps : travel) steps = (STRIP_LENGTH - steps) % STRIP_LENGTH;
        return travel;
    }
    /// Spins so that the middle row ends on these positions.
    std::vector<std::int64_t> SpinTo(const Stops& target) {
        Stops start;
        // With a travel of 3, target 6 starts at 9. Target 32 would start at 35, which wraps to 2
        // on a strip of 33.
        for (int reel = 0; reel < REEL_COUNT; ++reel) start[reel] = (target[reel] + m_travel[reel]) % STRIP_LENGTH;
        Place(start);
        std::vector<std::int64_t> totals = Spin();
        EXPECT_EQ(Positions(), target);
        return totals;
    }
    // What these stops would win at the current bet after that many wins in a row. It only
    // calculates, so it must be asked before a spin that changes the bet or the streak.
    std::int64_t Pays(const Stops& target, int streak) const {
        const SlotMachineData& machine = m_game->Machine();
        return Settle(machine, FindWins(machine, GridAt(machine, target), m_game->Bet(), 0), streak, 0).win;
    }

    Ref<SlotsController> m_game;
    Stops m_travel{};
    // Replaced in the constructor while it pays anything: seed 0 tries 0 1 2 3 4, seed 1 tries 7
    // 13 19 25 31, and so on.
    Stops m_losing{0, 0, 0, 0, 0};
};

// Three footballs (Pic5) in the middle row of the first three reels.
constexpr Stops LINE_WIN{6, 1, 3, 0, 0};
// The bonus symbol in the middle row of the first three reels, or of all five: then the payline 1 0 1 2 1 has three
// of them too, and being the later payline it sets the free spins.
constexpr Stops THREE_BONUS{5, 15, 8, 0, 0};
constexpr Stops FIVE_BONUS{5, 15, 8, 23, 32};

TEST_F(MachineScreenTest, AWinIsPaidIntoTheTotalOnceWhenTheSpinSettles) {
    const std::int64_t win = Pays(LINE_WIN, 0);
    ASSERT_GT(win, 0);
    const std::int64_t before = m_game->Total();
    const std::vector<std::int64_t> totals = SpinTo(LINE_WIN);
    // Exactly two changes: the stake of 1'000 goes out once and the win comes in once. A win paid
    // in parts would lengthen the list.
    EXPECT_EQ(totals, (std::vector{before, before - 1'000, before - 1'000 + win}));
    EXPECT_EQ(The::Data().total, m_game->Total());
    EXPECT_EQ(m_game->WinStreak(), 1);
}

TEST_F(MachineScreenTest, FourWinsInARowDoubleTheLineWins) {
    const std::int64_t win = Pays(LINE_WIN, 0);
    ASSERT_GT(win, 0);
    for (int spin = 0; spin < 4; ++spin) {
        const std::int64_t before = m_game->Total();
        SpinTo(LINE_WIN);
        // The streak that counts is the one before the spin, 0 to 3 here, so the fourth win is
        // still paid singly. The fifth meets a streak of 4 and is doubled.
        EXPECT_EQ(m_game->Total(), before - 1'000 + win) << spin;
    }
    EXPECT_EQ(m_game->WinStreak(), 4);
    const std::int64_t before = m_game->Total();
    SpinTo(LINE_WIN);
    EXPECT_EQ(m_game->Total(), before - 1'000 + 2 * win);
    EXPECT_EQ(Pays(LINE_WIN, 4), 2 * win);

    // A spin without a win breaks the streak.
    SpinTo(m_losing);
    EXPECT_EQ(m_game->WinStreak(), 0);
}

TEST_F(MachineScreenTest, ABonusSetsTheFreeSpinsWhichStakeNothing) {
    SpinTo(THREE_BONUS);
    EXPECT_EQ(m_game->FreeBets(), 10);
    // Reckoned before the spin, with the streak as it stands now, because the spin itself will
    // change it.
    const std::int64_t before = m_game->Total(), pays = Pays(FIVE_BONUS, m_game->WinStreak());
    SpinTo(FIVE_BONUS);
    EXPECT_EQ(m_game->FreeBets(), 10); // Nine were left: the bonus sets them, and adds none.
    // Only the win is added: no 1'000 goes out for a free spin.
    EXPECT_EQ(m_game->Total(), before + pays);

    // With free spins left, a spin is allowed even without chips for the bet, and takes none.
    SetChips(The::Data(), 0);
    // The chips were changed behind the machine's back. This call makes it read them again and
    // refresh its controls.
    m_game->OnReturnToGame();
    EXPECT_EQ(m_game->m_betValue->Text(), "NOT ENOUGH");
    EXPECT_TRUE(m_game->m_spinButton->Disabled());
    SetChips(The::Data(), 1'500);
    m_game->OnReturnToGame();
    EXPECT_FALSE(m_game->m_spinButton->Disabled());
    EXPECT_EQ(m_game->Bet(), 1'000);
    const std::vector<std::int64_t> totals = SpinTo(LINE_WIN);
    EXPECT_EQ(totals.front(), 1'500);
    EXPECT_EQ(m_game->FreeBets(), 9);
    // The pay of a streak of 0 serves here: at most two wins came just before, and the doubling
    // needs four. The sum also shows that no stake was taken from the 1'500.
    EXPECT_EQ(m_game->Total(), 1'500 + Pays(LINE_WIN, 0));
}

TEST_F(MachineScreenTest, TheReturnRefreshesTheControlsAfterChipsWereBought) {
    // Less than the smallest bet of 1'000, so all four buttons that spin or change the bet are
    // off.
    SetChips(The::Data(), 600);
    m_game->OnReturnToGame();
    Step();
    EXPECT_EQ(m_game->m_betValue->Text(), "NOT ENOUGH");
    for (UIButton* button : {static_cast<UIButton*>(m_game->m_spinButton.Get()), m_game->m_maxBetButton.Get(),
                             m_game->m_betMinusButton.Get(), m_game->m_betPlusButton.Get()})
        EXPECT_TRUE(button->Disabled());

    SetChips(The::Data(), 9'500);
    m_game->OnReturnToGame();
    Step();
    EXPECT_EQ(m_game->m_betValue->Text(), "1 000");
    EXPECT_FALSE(m_game->m_spinButton->Disabled());
    EXPECT_FALSE(m_game->m_betPlusButton->Disabled());
    m_game->OnMaxBetButtonClick();
    // The largest bet is all the chips, 9'500, and not a round number of thousands. One step down
    // from there is 8'500.
    EXPECT_EQ(m_game->Bet(), 9'500);
    EXPECT_TRUE(m_game->m_betPlusButton->Disabled());
    EXPECT_FALSE(m_game->m_betMinusButton->Disabled());
    m_game->OnBetMinusButtonClick();
    EXPECT_EQ(m_game->Bet(), 8'500);
    m_game->OnBetPlusButtonClick();
    EXPECT_EQ(m_game->Bet(), 9'500); // Not beyond the chips.
}

TEST_F(MachineScreenTest, LeavingAndTheReelsFileWaitForTheSpinToSettle) {
    Place({3, 4, 5, 6, 7});
    // Writes the places 3 to 7, against which the file is compared in mid-spin.
    m_game->Save();
    const std::int64_t recorded = The::Data().total;
    m_game->OnSpinButtonClick();
    Run(1);
    ASSERT_TRUE(m_game->IsSpinning());
    m_game->OnBackToLobby();
    // Leaving in mid-spin writes nothing: the file keeps the old places and the recorded total
    // does not yet show the stake.
    EXPECT_EQ(ReadFile("slots.dat"), R"({"PlayerTutorial":true,"Matrix":[3,4,5,6,7]})");
    EXPECT_EQ(The::Data().total, recorded);
    ASSERT_TRUE(RunUntil([this] { return !m_game->IsSpinning(); }));

    // Positions outside the strip, and a damaged file, leave the reels where they are.
    const Stops stops = Positions();
    // Each reel is judged by itself: 40 and -1 lie outside the strip and leave their reels alone,
    // while the three nines are taken.
    WriteFile("slots.dat", R"({"PlayerTutorial":true,"Matrix":[40,9,-1,9,9]})");
    m_game->Load();
    const Stops loaded{stops[0], 9, stops[2], 9, 9};
    EXPECT_EQ(Positions(), loaded);
    WriteFile("slots.dat", R"({"Matrix":[1,2,)");
    m_game->OnReturnToGame();
    // The file breaks off in the middle of its list. That gives one warning, and not even the two
    // readable numbers are used.
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(Positions(), loaded);
    EXPECT_EQ(m_game->Total(), The::Data().total);
}

TEST_F(MachineScreenTest, TheTutorialNeedsChipsForTheSmallestBetAndIsNotShownTwice) {
    // From here on the fixture's own scene is gone, so the test uses only the controllers of the
    // scenes it loads itself.
    Scenes::Unload(m_game->Owner().GetScene());
    Step();
    WriteFile("slots.dat", "{}");
    // 100 short of the smallest bet, so the tutorial is not started although the file does not
    // mark it as played.
    SetChips(The::Data(), 900);
    SlotsController* poor = Scenes::Load("SceneSlots")->Top().FindInChildren<SlotsController>();
    Step(2);
    EXPECT_FALSE(poor->m_tutorial->IsActive);
    Scenes::Unload(poor->Owner().GetScene());
    Step();

    SetChips(The::Data(), 250'000);
    SlotsController* game = Scenes::Load("SceneSlots")->Top().FindInChildren<SlotsController>();
    Step(2);
    ASSERT_TRUE(game->m_tutorial->IsActive);
    // Holding spin opens no menu under the tutorial's shade.
    game->OnSpinButtonHeld();
    EXPECT_FALSE(game->m_autoSpinMenu->IsActiveSelf());
    // Stands in for playing the tutorial to its end. The mark must be in the file right
    // afterwards, without a spin or a separate save.
    game->m_tutorial->onEnded.Raise();
    EXPECT_NE(ReadFile("slots.dat").find(R"("PlayerTutorial":true)"), std::string::npos);
}

} // namespace
} // namespace Quorvel::Casino

namespace Quorvel::Casino {
namespace {

TEST_F(MachineScreenTest, PicturesFollowTheMachinesNameAndAnimationsTheValueBetweenUnderscores) {
    // An index on either side of the range gives the first machine, with one warning each.
    for (int index : {Slots::MACHINE_COUNT, -1}) EXPECT_EQ(&m_game->GetSlot(index), &m_game->m_slots[0]);
    EXPECT_EQ(TakeWarnings().size(), 2u);

    const SlotMachineData& machine = m_game->Machine();
    // Both names must mean the same object, as the renaming below goes through m_slots and is read
    // through the machine.
    ASSERT_EQ(&machine, &m_game->m_slots[0]);
    EXPECT_EQ(m_game->GetCardSprite(machine.symbols[0]).Name(), "slots/sports/pic1");
    m_game->m_slots[0].name = "SLOT2";
    EXPECT_EQ(m_game->GetCardSprite(machine.symbols[11]).Name(), "slots/cars/jackpot");
    // No pictures belong to this name, so the sprite is empty rather than that of another machine.
    m_game->m_slots[0].name = "SLOT9";
    EXPECT_FALSE(m_game->GetCardSprite(machine.symbols[0]));

    // The first entry has Wild before its only underscore and not between two, so it is passed
    // over for the third. A symbol that no entry names gets an empty string.
    m_game->m_slots[0].m_animations = {"Wild_first", "slots/win_Pic1_cell", "slots/a_Wild_b"};
    EXPECT_EQ(m_game->GetCardAnimation(machine.symbols[9]), "slots/a_Wild_b");
    EXPECT_EQ(m_game->GetCardAnimation(machine.symbols[0]), "slots/win_Pic1_cell");
    EXPECT_EQ(m_game->GetCardAnimation(machine.symbols[1]), "");
}

TEST_F(MachineScreenTest, EachReelTakesTheMachinesAccentAndTheTournamentShowsItsOnePlayer) {
    for (const auto& reel : m_game->m_reels) {
        ASSERT_TRUE(reel->m_picture);
        EXPECT_EQ(reel->m_picture->GetColor(), m_game->Machine().m_containerTint);
    }
    EXPECT_EQ(m_game->m_tournamentPlayersValue->Text(), "1");
}

TEST_F(MachineScreenTest, AReelMovesTwoPlacesAfterItIsToldToStop) {
    ReelController& reel = *m_game->m_reels[0];
    reel.SetIndex(5);
    reel.Spin();
    // A reel waits 0.4 s before its first step, so it is still at 5 when told to stop. The two
    // places it then moves bring it to 3.
    Run(0.2f);
    reel.Stop();
    ASSERT_TRUE(RunUntil([&reel] { return !reel.IsSpinning(); }, 2));
    EXPECT_EQ(reel.CurrentIndex(), 3);

    // A request to an idle reel stands: the next spin stops at once.
    reel.SetIndex(0);
    reel.Stop();
    reel.Spin();
    ASSERT_TRUE(RunUntil([&reel] { return !reel.IsSpinning(); }, 2));
    // Two places back from 0 wrap round the strip: 32, then 31. The rows above and below show 30
    // and 32.
    EXPECT_EQ(reel.CurrentIndex(), 31);
    EXPECT_EQ(reel.Row(0).Data(), &m_game->Machine().Element(0, 30));
    EXPECT_EQ(reel.Row(2).Data(), &m_game->Machine().Element(0, 32));
}

TEST_F(MachineScreenTest, TheBackKeyClosesTheInfoScreenOnlyOnceItIsFullyOpen) {
    m_game->OnInfoButtonClick();
    Run(0.1f);
    // Comes while the screens are still sliding. It must be dropped and not kept, or the info
    // screen would close as soon as it opened.
    Input::PostKey(Key::Back);
    Run(0.1f);
    EXPECT_FALSE(m_game->IsInInfoScreen());
    ASSERT_TRUE(RunUntil([this] { return m_game->IsInInfoScreen(); }, 2));
    // The game has moved aside by exactly its own width, and the info screen fills its place.
    EXPECT_FLOAT_EQ(m_game->m_gameplay->AnchoredPosition().x, m_game->m_gameplay->Size().x);
    EXPECT_FLOAT_EQ(m_game->m_info->AnchoredPosition().x, 0);

    Input::PostKey(Key::Back);
    Run(0.1f);
    // The state changes as soon as closing begins. The info object is switched off only when the
    // slide has ended.
    EXPECT_FALSE(m_game->IsInInfoScreen());
    Run(m_game->m_screenTransitionDuration + 0.1f);
    EXPECT_FLOAT_EQ(m_game->m_gameplay->AnchoredPosition().x, 0);
    EXPECT_FALSE(m_game->m_info->IsActiveSelf());
}

TEST_F(MachineScreenTest, OnlyTheLoopStepsOfAReelFollowItsSpeed) {
    // Over 2.4 s a reel waits 0.4 s to start and then steps every 0.2 s / speed; told to stop, it still takes its two
    // unscaled waits of 0.2 s.
    struct Case {
        float speed;
        int fewestSteps, mostSteps;
    };
    // 2 s of the 2.4 s are left for steps: at speed 1 that makes 10 of 0.2 s, at speed 4 it makes
    // 40 of 0.05 s. The bounds leave room for rounding to whole frames.
    for (const Case& test : {Case{1, 9, 11}, Case{4, 36, 41}}) {
        ReelController& reel = *m_game->m_reels[0];
        reel.m_speedMultiplier = test.speed;
        reel.Spin();
        int steps = 0;
        for (int frame = 0, last = reel.CurrentIndex(); frame < 144; ++frame) {
            Step();
            // Counts at most one step a frame. That is enough, as even at speed 4 a step lasts
            // about three frames.
            if (reel.CurrentIndex() != last) ++steps;
            last = reel.CurrentIndex();
        }
        EXPECT_GE(steps, test.fewestSteps) << "speed " << test.speed;
        EXPECT_LE(steps, test.mostSteps) << "speed " << test.speed;
        reel.Stop();
        int frames = 0;
        while (reel.IsSpinning() && frames < 120) {
            Step();
            ++frames;
        }
        // Two waits of 0.2 s are 24 frames at 60 a second, at either speed. If they followed the
        // speed, the fast reel would stop after about 6.
        EXPECT_GE(frames, 24) << "speed " << test.speed;
        EXPECT_FALSE(reel.IsSpinning());
    }
}

} // namespace
} // namespace Quorvel::Casino
