/*
 * Plays rounds through the loaded roulette scene and checks what they leave in the saved record,
 * on the screen and in the reports to the challenges. Most tests open the scene, lay chips, spin
 * until newWinningNumber leaves -1, and then finish the round or cut it off with Restart or Kill.
 * The chip total outlives both the round and the start, so a loop that checks money notes the
 * total first or sets it anew in each pass. Where the number is left to chance, the expected
 * amount is worked out from the number drawn.
 */
#include "core/flow/loading_parameters.h"
#include "core/services/challenge_hooks.h"
#include "engine/animation/particles.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/roulette_fixture.h"
#include "roulette/rules/pockets.h"
#include "roulette/wheel/roulette_animation_script.h"
#include "support/balances.h"
#include "support/counting_disk.h"

namespace Quorvel::Casino {
namespace {

// Chip ids as Bet stores them in selectedChipId, not amounts: id 4 lays 100 chips and id 6 lays 1
// 000.
constexpr int CHIP_100 = 4;
constexpr int CHIP_1000 = 6;

TEST_F(RouletteTest, ASpinWhoseNumberIsKnownIsSettledOnceHoweverTheGameEnds) {
    Open();
    // The cut moves through the rest of the round in steps of 0.6 s, from 0.1 s to about 8.5 s
    // after the number is known, and each moment is tried with a restart and with a kill.
    for (float seconds = 0.1f; seconds < 9; seconds += 0.6f) {
        for (bool killed : {false, true}) {
            const int64_t before = The::Data().total;
            // Puts the free chips a minute off, as their 10 000 would otherwise be able to land in
            // the total during the round.
            The::Data().nextRewardCountdown = 60;
            Bet(CHIP_1000, Bets::ID_DOWN_BET_RED);
            Bet(CHIP_100, Bets::ID_DOWN_BET_BLACK);
            SpinUntilNumber();
            const Bets::NumberColor color = Bets::GetNumberColor(The::RouletteData().newWinningNumber);
            // A winning colour gives back its stake and as much again. With 1 100 laid, red
            // returns 2 000 (a net 900), black returns 200 (a net -900), and a zero returns
            // nothing.
            const int64_t back = color == Bets::NumberColor::Red ? 2'000 : color == Bets::NumberColor::Black ? 200 : 0;
            Run(seconds);

            // The first start may have to book the spin; the second finds it booked and would show
            // a payment made twice.
            for (int start = 0; start < 2; ++start) {
                if (killed)
                    Kill(), StartServices();
                else
                    Restart();
                Open();
                Run(1);
                ASSERT_EQ(The::Data().total, before - 1'100 + back) << seconds << " s, killed " << killed;
                ASSERT_EQ(The::RouletteData().bet, 0) << seconds << " s, killed " << killed;
            }
        }
    }
}

// The chips laid and the spin until its number, then the way back to idle: two saves, of about the folder's size, as
// the files that did not change are not written again, and the table's copy of its record is a second name.
TEST_F(RouletteTest, ARoundWritesLittleMoreThanTheDataFolderHolds) {
    Open();
    Run(3);
    for (int round = 0; round < 3; ++round) {
        // Made anew in each round, so that the saves and bytes counted are those of this round
        // alone.
        CountingDisk disk;
        Bet(CHIP_1000, Bets::ID_DOWN_BET_RED);
        SpinUntilNumber();
        FinishRound();
        // Gives the save at the end of the round time to happen while the disk still counts;
        // SavePending below confirms that none is left over.
        Run(3);
        const std::size_t folder = CountingDisk::FolderSize(m_dataFolder);
        EXPECT_EQ(disk.saves, 2) << "round " << round;
        // The bound covers both saves together: with a folder of 100 000 bytes the round may write
        // 130 000, so two full copies would fail.
        EXPECT_LE(double(disk.bytes), 1.3 * double(folder)) << "round " << round << ", folder " << folder;
        EXPECT_FALSE(The::PlayerManager().SavePending());
    }
}

TEST_F(RouletteTest, ASpinThatIsCutOffBeforeItsNumberLeavesTheChipsOnTheTable) {
    Open();
    Bet(CHIP_1000, 17);
    m_game->PressedBtnSpin();
    // Even a quick spin needs about three seconds to show its number, so after two the restart
    // catches the ball still running.
    Run(2);
    Restart();
    Open();
    Run(1);
    // The total reads as it did before the bet although 1 000 lies on 17: the chips of an
    // undecided spin are not booked as lost.
    EXPECT_EQ(The::Data().total, 250'000);
    EXPECT_EQ(Table().GetBetValueOnPosition(17), 1'000);
}

TEST_F(RouletteTest, FreeChipsThatComeAtAnyMomentOfARoundAreKept) {
    Open();
    for (float seconds = 0.5f; seconds < 14; seconds += 0.7f) {
        // Each pass starts from 5 000 again, so the expected sum does not depend on how earlier
        // passes ended.
        SetChips(The::Data(), 5'000);
        The::Data().nextRewardCountdown = seconds;
        Bet(CHIP_1000, Bets::ID_DOWN_BET_RED);
        SpinUntilNumber();
        const int64_t result = The::RouletteData().newBalanceDifference;
        FinishRound();
        // The countdown started below 14, so a value above 20 means that it ran out, paid and was
        // set again.
        ASSERT_TRUE(RunUntil([] { return The::Data().nextRewardCountdown > 20; }));
        m_game->Restart();
        Run(1);
        // 5 000 to begin with, 10 000 free chips and the net result of the bet: a win on red gives
        // 16 000, a loss 14 000.
        ASSERT_EQ(The::Data().total, 15'000 + result) << seconds;
    }
}

TEST_F(RouletteTest, TheShownNumberIsTheOneUnderTheBallAndTheNextSpinTurnsTheOtherWay) {
    The::RouletteData().americanRoulette = true;
    Open();
    const Object& wheel = *m_game->wheel->rouletteAmerican;
    // Degrees the wheel turns in one frame. WrapDegrees brings a turn of -3 to 357, so the three
    // values stand for one direction, the other, and the first again.
    for (float degreesPerFrame : {3.f, 357.f, 3.f}) {
        SpinUntilNumber();
        const float before = wheel.Rotation();
        Step();
        EXPECT_NEAR(WrapDegrees(wheel.Rotation() - before), degreesPerFrame, 0.01f);

        // Taken in the wheel's own space, where the wheel's turning drops out and only the ball's
        // place among the pockets is left.
        const Vec2 ball = wheel.ToLocal(m_game->wheel->ball->WorldPosition());
        // The first pocket is at the top of the picture, at 90 degrees, hence the subtraction. The
        // share is a part of a full turn; 0.99 of 38 pockets rounds to 38, which the modulo brings
        // back to pocket 0.
        const float share = WrapDegrees(Degrees(std::atan2(ball.y, ball.x)) - 90) / 360;
        const std::string number = Bets::NumberText(Roulette::Pockets(true)[std::lround(share * 38) % 38]);
        FinishRound();
        EXPECT_EQ(Part("WinningNumber/Value").Get<Label>().Text(), number);
        EXPECT_EQ(Part("LastNumbers/Numbers/Slot0/Value").Get<Label>().Text(), number);
    }
}

TEST_F(RouletteTest, TheNumberFliesToItsBadgeWithoutItsSparksAndFadesAsTheBadgeTakesOver) {
    Open();
    SpinUntilNumber();
    Object& dialog = Part("WinningNumber");
    Object& badge = Part("NumberBadge");
    Object& sparks = m_game->Owner().Get<Roulette::DialogAnimationScript>().particlesWinningNumber->Owner();
    ASSERT_TRUE(RunUntil([&] { return dialog.IsActiveSelf(); }, 6));
    EXPECT_TRUE(sparks.IsActiveSelf());
    EXPECT_FALSE(badge.IsActiveSelf());

    // The flight begins, and the wheel stops waiting for the number at once.
    ASSERT_TRUE(RunUntil([&] { return !sparks.IsActiveSelf(); }, 1.5f));
    Step(2);
    EXPECT_FALSE(m_game->IsRouletteSpins());
    EXPECT_EQ(dialog.Alpha(), 1);

    // On landing the number goes out of sight and the badge grows from half size; then the number is put away.
    ASSERT_TRUE(RunUntil([&] { return badge.IsActiveSelf(); }, 1));
    EXPECT_EQ(dialog.Alpha(), 0);
    EXPECT_TRUE(dialog.IsActiveSelf());
    EXPECT_NEAR(badge.Scale().x, 0.5f, 0.01f);
    // A quarter of a second takes the badge from 0.5 to 0.75, so this catches it in mid-growth,
    // after the dialog is put away.
    Run(0.25f);
    EXPECT_FALSE(dialog.IsActiveSelf());
    EXPECT_NEAR(badge.Scale().x, 0.75f, 0.01f);
}

TEST_F(RouletteTest, ComingBackFromTheLobbyTakesItsTotalAndItsTable) {
    Open();
    Roulette::MenuController& menu = *m_game->scriptMenu;
    menu.Suspend();
    // Free chips do not come while the menu is suspended: 70 s leave the total alone, whereas the
    // 50 s run after the round below bring 10 000.
    Run(70);
    EXPECT_EQ(The::Data().total, 250'000);

    SetChips(The::Data(), 1'250'000);
    LoadingParameters::activeGame = GamesDefs::ID_GAME_ROULETTE;
    LoadingParameters::activeGameEuropeanTable = false;
    menu.Resume();
    Run(1);
    EXPECT_TRUE(m_game->wheel->rouletteAmerican->IsActiveSelf());
    // No chips are laid, so the spin itself leaves the total at 1 250 000.
    SpinUntilNumber();
    FinishRound();
    Run(50);
    EXPECT_EQ(The::Data().total, 1'260'000);

    menu.Suspend();
    SetChips(The::Data(), 9);
    menu.Resume();
    Run(2);
    EXPECT_TRUE(menu.IsShownDialogMenu());
}

TEST_F(RouletteTest, ARoundIsReportedToTheChallenges) {
    using enum ChallengeHooks::Hook;
    using Report = std::tuple<ChallengeHooks::Hook, int, int64_t>;
    RoulettePlayerData& record = The::RouletteData();
    // Exactly the 1 000 and 100 laid below, which is what makes the round count as all in.
    SetChips(The::Data(), 1'100);
    // The wheel refuses numbers that its short history holds, so the round is lost.
    record.savedGame = record.quickSpin = true;
    // The two numbers that are bet on, set before Open so that the scene starts with them as its
    // history.
    record.statsLastNumbersEU = {17, 18};
    record.statsLastNumbersCount = {2, 0};
    Open();

    std::vector<Report> reports;
    // A report without an id or a value is written down as -1, so that one tuple type holds them
    // all.
    ChallengeHooks::Reported().Connect(*m_game, [&reports](const ChallengeHooks::Report& report) {
        reports.emplace_back(report.hook, report.id.value_or(-1), report.value.value_or(-1));
    });
    Bet(CHIP_1000, 17);
    Bet(CHIP_100, 18);
    SpinUntilNumber();
    FinishRound();
    // The order matters. The first report already carries the sum of both bets, then come three
    // for each position, and the loss is last.
    EXPECT_EQ(reports, (std::vector<Report>{{BetChipsInRoulette, -1, 1'100},
                                            {BetInRoulette, -1, -1},
                                            {BetOnPositionInRoulette, 17, -1},
                                            {BetChipsOnPositionInRoulette, 17, 1'000},
                                            {BetInRoulette, -1, -1},
                                            {BetOnPositionInRoulette, 18, -1},
                                            {BetChipsOnPositionInRoulette, 18, 100},
                                            {PlayAllIn, 0, -1},
                                            {UseQuickSpinInRoulette, -1, -1},
                                            {LoseInGame, 0, 1'100}}));
}

TEST_F(RouletteTest, TheSeedSetBeforeASpinDecidesItsNumberWhateverTheGameStartedWith) {
    // The wheel rests at an angle drawn when the table was built; a new seed draws it again.
    std::vector<int> numbers;
    for (std::uint64_t startSeed : {1, 7, 12'345}) {
        Kill();
        // Reseeded between the kill and the start, so that what is drawn while the scene is built
        // follows startSeed.
        Random::Reseed(startSeed);
        StartServices();
        Open();
        Run(1);
        Bet(CHIP_1000, Bets::ID_DOWN_BET_RED);
        Random::Reseed(4);
        SpinUntilNumber();
        numbers.push_back(The::RouletteData().newWinningNumber);
    }
    // Compared with each other rather than with a fixed number, so the test holds when a spin
    // comes to draw differently. The 3 is the count of start seeds above.
    EXPECT_EQ(numbers, std::vector<int>(3, numbers.front()));
}

TEST_F(RouletteTest, ASpinSettledAtStartTellsTheChallengesOnceTheyListen) {
    // 1 000 on red and 100 on black, cut off once the number is known or once it is paid. The first start is killed
    // before anyone listens; at the next ones the listeners of the lobby come a few frames after the start that
    // books the spin, as they do in the game.
    using Report = std::pair<ChallengeHooks::Hook, int64_t>;
    std::vector<Report> reports;
    Open();
    for (float seconds : {0.1f, 3.f, 5.f}) {
        Bet(CHIP_1000, Bets::ID_DOWN_BET_RED);
        Bet(CHIP_100, Bets::ID_DOWN_BET_BLACK);
        SpinUntilNumber();
        const Bets::NumberColor color = Bets::GetNumberColor(The::RouletteData().newWinningNumber);
        const int64_t net = color == Bets::NumberColor::Red ? 900 : color == Bets::NumberColor::Black ? -900 : -1'100;
        Run(seconds);
        // Without a spin still pending there would be nothing to settle at the next start, and the
        // check below would mean nothing.
        ASSERT_NE(The::RouletteData().pendingSpinStage, SpinStage::Idle) << seconds << " s";

        // The listener of the previous moment's last start may have heard this round's bets, which
        // carry values too.
        reports.clear();
        // The start without a listener must not use the report up, the second delivers it, and the
        // third must not repeat it.
        for (int start = 0; start < 3; ++start) {
            Kill(), StartServices();
            Open();
            Run(0.5f);
            if (start == 0) continue;
            ChallengeHooks::Reported().Connect(*m_game, [&reports](const ChallengeHooks::Report& report) {
                if (report.value) reports.emplace_back(report.hook, *report.value);
            });
            Run(0.5f);
        }
        // The hook carries the sign and the value is positive: a net of -900 is expected as
        // LoseInGame with 900.
        const Report expected =
            net > 0 ? Report{ChallengeHooks::Hook::WinInGame, net} : Report{ChallengeHooks::Hook::LoseInGame, -net};
        EXPECT_EQ(reports, std::vector<Report>{expected}) << seconds << " s";
    }
}

} // namespace
} // namespace Quorvel::Casino
