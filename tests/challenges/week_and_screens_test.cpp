/*
 * Runs the weekly challenges and the chip counter inside live scenes, moving time on by frames.
 * The week tests set up the player's record, open a bare lobby carrying a ChallengesHelper, and
 * watch the helper start, end and replace weeks in that same record. A preset week must be written
 * before the lobby opens, so that the helper finds it there. The last test builds a small canvas
 * for RoyalPassChipsScript and follows the saved total as it counts.
 */
#include "../lobby/bare_lobby.h"
#include "challenges/royal_pass/widget/royal_pass_chips_script.h"
#include "challenges/rules/challenge_week.h"
#include "challenges/scene/challenges_scene.h"
#include "challenges/screen/challenges_controller.h"
#include "challenges/week/challenges_helper.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "kit/elements.h"
#include "support/balances.h"

namespace Quorvel::Casino {
namespace {

// Leaves opening the lobby to each test, so that the clock and the record can be prepared first.
// m_helper refers to the helper of the lobby opened last.
class ChallengeWeekTest : public BareLobbyTest {
protected:
    void OpenLobbyWithWeek() {
        OpenLobby({[](const LobbyMounts& mounts) { mounts.lobby.Owner().Add<ChallengesHelper>(); }});
        m_helper = m_lobby->Owner().Find<ChallengesHelper>();
    }
    /// A running week of group 0 that began `ago` before now.
    void PresetWeek(std::int64_t ago) {
        // The fixed seed makes the drawn challenges the same on each run.
        Random random(1);
        ChallengeWeek::StartWeek(The::Data(), NetworkTools::nowTicks - ago, random);
    }

    Ref<ChallengesHelper> m_helper;
};

TEST_F(ChallengeWeekTest, DrawsAWeekOnceTheClockCanBeUsed) {
    NetworkTools::timeSet = false;
    OpenLobbyWithWeek();
    EXPECT_FALSE(The::Data().challengeActive);
    NetworkTools::timeSet = true;
    // Just over a second is enough for the helper to notice that the clock has become usable,
    // without the lobby being reopened.
    Run(1.1f);
    ASSERT_TRUE(The::Data().challengeActive);
    EXPECT_NEAR(double(The::Data().challengeStartDate), double(NetworkTools::nowTicks), double(Ticks::PER_SECOND));
    // The countdown runs in seconds, whereas the start date is in ticks: seven days are 7 * 86400
    // = 604800 s.
    EXPECT_NEAR(m_helper->m_countdown.Left(), 7 * 86400, 2);
    EXPECT_EQ(The::Data().challengeItemDifficulty, (std::array{0, 1, 2}));
}

TEST_F(ChallengeWeekTest, AWeekFoundOverGivesWayAtOnce) {
    // Covers both sides of the edge: a week is over at exactly seven days, not only one tick
    // later.
    for (const std::int64_t ago : {7 * Ticks::PER_DAY + 1, 7 * Ticks::PER_DAY}) {
        PresetWeek(ago);
        const std::int64_t oldStart = The::Data().challengeStartDate;
        OpenLobbyWithWeek();
        EXPECT_TRUE(The::Data().challengeActive);
        EXPECT_GT(The::Data().challengeStartDate, oldStart);
        EXPECT_GT(m_helper->m_countdown.Left(), 6 * 86400);
        // Takes this lobby down and runs a frame before the next pass opens its own.
        Scenes::Unload(m_lobby->Owner().GetScene());
        Step();
    }
}

TEST_F(ChallengeWeekTest, AWeekThatRunsOutIsFollowedByTheNext) {
    PresetWeek(7 * Ticks::PER_DAY - 10 * Ticks::PER_SECOND);
    The::Data().challengeItemActive[0] = true;
    OpenLobbyWithWeek();
    EXPECT_NEAR(m_helper->m_countdown.Left(), 9.4, 0.1); // The lobby has run for 0.6 s.
    // At 9.8 s of the 10 the week still stands. The next 0.3 s bring it to 10.1 and end it, and by
    // 10.4 a new one has begun, so for a moment no week is active.
    Run(9.2f);
    EXPECT_TRUE(The::Data().challengeActive);
    Run(0.3f);
    EXPECT_FALSE(The::Data().challengeActive);
    Run(0.3f);
    EXPECT_TRUE(The::Data().challengeActive);
    // The flag set on the old week must not carry over into the new one.
    EXPECT_FALSE(The::Data().challengeItemActive[0]);
}

TEST_F(ChallengeWeekTest, AClaimClosedAtOnceKeepsItsFollowUp) {
    PresetWeek(0);
    PlayerData& data = The::Data();
    const int before = data.challengeItemId[1];
    OpenLobbyWithWeek();
    m_lobby->OpenLobbyScreen("Challenges");
    Run(1.5f);
    auto* screen = dynamic_cast<ChallengesController*>(m_lobby->CurrentLobbyScreen.Get());
    // The cast gives null if another screen is current, so the test stops here before using it.
    ASSERT_TRUE(screen);
    screen->OnBtnTestClick(1);
    EXPECT_TRUE(data.challengeItemActive[1]);
    screen->OnBtnClaimClick(1);
    // The second click comes before any frame has run and must not claim again.
    screen->OnBtnClaimClick(1);
    EXPECT_EQ(data.challengesClaimedCounter, 1);
    // Three challenges came with the week and one replaced the claimed one, which makes 4. The
    // replacement is in the record at once, with its claimed flag clear.
    EXPECT_EQ(data.challengesGeneratedCounter, 4);
    EXPECT_FALSE(data.challengeItemClaimed[1]);
    EXPECT_NE(data.challengeItemId[1], before);
    // The screen goes before its follow-up was due; the record already holds it.
    Scenes::Unload(screen->Owner().GetScene());
    Run(3);
    // The sum holds a single reward of 20000, and three more seconds add neither a second payment
    // nor another challenge.
    EXPECT_EQ(data.total, 250000 + 20000);
    EXPECT_EQ(data.challengesGeneratedCounter, 4);
}

using ChipsFlightTest = GameTest;

TEST_F(ChipsFlightTest, CountsTheTotalUpAndSavesIt) {
    RoyalPassChipsScript* script = nullptr;
    Object& canvas = Build([&](Object& root) {
        script = &root.Add<RoyalPassChipsScript>();
        Object& label = AddGroup(root, "Total", {0, 400}, {300, 60});
        script->labelTotalContent = label;
        script->labelTotalTextValue = AddLabel(label, "Value", "", {0, 0}, {300, 60}, Styles::Plain(40));
        script->labelTotalIconChip = AddGroup(label, "Icon", {-120, 0});
        for (int chip = 0; chip < 10; ++chip)
            script->chips.emplace_back(AddPicture(root, "Chip", "item/coin", {0, 0}, {80, 80}).Owner());
    });
    (void)canvas;
    PlayerData& data = The::Data();
    SetChips(data, 1000000);
    Step();
    // The flight's start point is sent before the chips that fly from it.
    canvas.Send("SetChipsStartPosition", Vec2{0, 0});
    canvas.Send("ReceiveChips", std::int64_t{100000});
    std::vector<std::int64_t> shown;
    // Notes the total only when it changes, and gives up after 200 frames so that a stalled count
    // fails instead of hanging.
    for (int frame = 0; frame < 200 && data.total != 1100000; ++frame) {
        Step();
        if (shown.empty() || shown.back() != data.total) shown.push_back(data.total);
    }
    EXPECT_EQ(data.total, 1100000);
    // The total does not jump when the chips are received: it starts at the old value and rises by
    // 25000 four times, 100000 in all. These are values of the record itself, not just of the
    // label.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1000000, 1025000, 1050000, 1075000, 1100000}));
    EXPECT_EQ(script->labelTotalTextValue->Text(), "1 100 000");
    Run(3.5f);
    for (const Ref<Object>& chip : script->chips) EXPECT_FALSE(chip->IsActiveSelf());

    SetChips(data, 3000);
    // The balance was changed directly in the record, so the label is brought in line before the
    // next count.
    script->SetTotalValueText();
    // Taking 5000 from 3000 would leave -2000; the total stops at 0 instead.
    script->UpdateBalance(-5000);
    Step();
    EXPECT_EQ(data.total, 0);
    script->UpdateBalance(0);
    // One frame later the total is at 1, halfway to 2, which shows that small amounts count in
    // whole chips too.
    script->UpdateBalance(2);
    Step();
    EXPECT_EQ(data.total, 1);
    // The count-down that is still under way turns toward the new target, and does not pass it.
    Run(0.2f);
    EXPECT_EQ(data.total, 2);
    // Another second shows that the count has really stopped at its target.
    Run(1);
    EXPECT_EQ(data.total, 2);
}

} // namespace
} // namespace Quorvel::Casino
