/*
 * Flies coins and diamonds to a label and checks the label, the balance and the sprites on the
 * way. A credit changes the stored total at once, while the label follows as the sprites land, so
 * the two differ in mid-flight and have to meet at the end. FlightTest gives its tests a label
 * that shows the starting balance; Reward starts a flight and Land waits it out.
 */
#include "core/effects/chips_script.h"
#include "core/effects/effect_manager.h"
#include "core/effects/flight.h"
#include "core/util/format.h"
#include "engine/base/random.h"
#include "support/balances.h"
#include "support/game_fixture.h"

#include <optional>

namespace Quorvel::Casino {
namespace {

class FlightTest : public GameTest {
protected:
    FlightTest() { m_label = Build().AddChild("Total").Add<Label>("250 000"); }

    void Reward(std::int64_t chips) { The::EffectManager().CreditChips(chips, "reward", m_label, {-3, -2}, {4, 4}); }
    // Waits up to 2.5 seconds for the chips to arrive, then half a second more, and wants nothing
    // left under the manager. A failed ASSERT leaves this helper alone, and the calling test goes
    // on.
    void Land() {
        ASSERT_TRUE(RunUntil([] { return !The::EffectManager().IsFlyingChips(); }, 2.5f));
        Run(0.5f);
        EXPECT_EQ(The::EffectManager().Owner().ChildCount(), 0);
    }
    static int SpritesInTheAir() { return Scenes::FindComponent<Flight>()->Owner().ChildCount(); }

    Ref<Label> m_label;
};

TEST_F(FlightTest, ARewardIsCreditedAtOnceAndShownAsTheCoinsLand) {
    Reward(1'000'001);
    EXPECT_EQ(The::Data().total, 1'250'001);
    EXPECT_EQ(SpritesInTheAir(), 16);
    // Of the 16 sprites the last child, number 15, is the first to land: it is close to the target
    // when the label first changes.
    const Ref<Object> first = Scenes::FindComponent<Flight>()->Owner().Child(15);
    ASSERT_TRUE(RunUntil([&] { return m_label->Text() != "250 000"; }, 2));
    EXPECT_NE(m_label->Text(), "1 250 001");
    EXPECT_LT(Distance(first->WorldPosition(), {4, 4}), 1);
    Land();
    EXPECT_EQ(m_label->Text(), "1 250 001");
}

TEST_F(FlightTest, ACountTakesAboutItsDurationSquaredAndEndsOnItsTarget) {
    // The first text is read right after the call, and the number of steps includes that first
    // change. From 1 000 to 400 the change is -600, and -600 / 21.6 is about -27.8, which shows
    // 972; 100 000 / 21.6 shows as 4 630. After 21 steps a little is still missing, so the 22nd
    // ends the count. A change of 1 is done in a single step.
    struct Case {
        std::int64_t from, to;
        std::string firstStep;
        int steps;
    };
    // At 60 frames a second, 0.6 seconds make 0.6 × 0.6 × 60 = 21.6 steps of the change, one a frame, the first at
    // once.
    for (const Case& count : {Case{0, 1, "1", 1}, {1'000, 400, "972", 22}, {0, 100'000, "4 630", 22}}) {
        m_label->SetText("-");
        The::EffectManager().AnimatedValueUpdate(m_label, count.from, count.to, 0.6f);
        EXPECT_EQ(m_label->Text(), count.firstStep);
        int steps = 1;
        for (; m_label->Text() != Format::GetMoney(count.to) && steps < 100; ++steps) Step();
        EXPECT_EQ(steps, count.steps) << count.from << " to " << count.to;
        Step(30);
        EXPECT_EQ(m_label->Text(), Format::GetMoney(count.to));
    }

    m_label->SetText("as it was");
    The::EffectManager().AnimatedValueUpdate(m_label, 500, 500, 0.6f);
    Step(5);
    EXPECT_EQ(m_label->Text(), "as it was");
}

TEST_F(FlightTest, TheLabelEndsOnTheTotalWheneverASecondChangeComes) {
    // Each pass brings the second reward at a later moment of the first flight, from its start to
    // past two seconds. The total is not reset, so it grows by 5 777 a pass.
    for (float delay = 0; delay < 2.2f; delay += 0.1f) {
        SCOPED_TRACE(delay);
        Reward(5'000);
        Run(delay);
        Reward(777);
        Land();
        EXPECT_EQ(m_label->Text(), Format::GetMoney(The::Data().total));
    }
    // The balance may be spent during the flight, and the label ends on what is left.
    Reward(5'000);
    ASSERT_TRUE(The::Wallet().Debit(Currency::Chips, The::Wallet().Chips() - 123, "test"));
    Land();
    EXPECT_EQ(m_label->Text(), "123");

    // A count of the caller's own is counted to as it was given.
    std::int64_t shown = 0;
    The::EffectManager().PlayChipsAnimation(shown, m_label, 777, {-3, -2}, {4, 4});
    SetChips(The::Data(), 5);
    Land();
    EXPECT_EQ(shown, 777);
    EXPECT_EQ(m_label->Text(), "777");
}

TEST_F(FlightTest, AFlightOutlivesItsLabel) {
    for (const float delay : {0.2f, 1.6f}) {
        m_label = Build().AddChild("Total").Add<Label>();
        Reward(5'000);
        Run(delay);
        m_label->Owner().Destroy();
        Land();
    }
}

// A flight between two places that move with the screen's shape, one on its left edge and one in its top right
// corner, takes the shape in mid-flight as a flight started at that shape would be at that moment: in its burst, as
// its coins wait, and on their way.
TEST_F(FlightTest, AFlightThatTheScreenReshapesIsWhereAFlightStartedAtThatShapeWouldBe) {
    Object& canvas = Build();
    Object& from = canvas.AddChild("Card").Anchor(Edge::LEFT, {180, -60});
    Object& to = canvas.AddChild("Icon").Anchor(Edge::TOP_RIGHT, {-120, -50});
    const auto fly = [&](Vec2 screen, float seconds, std::optional<Vec2> reshaped) {
        m_engine->SetScreenSize(screen);
        // The same seed gives both flights the same scatter; without it their sprites could not be
        // compared one by one.
        Random::Reseed(11);
        Flight& flight = Flight::Launch(canvas, {.sprite = "item/coin", .from = from, .to = to});
        Run(seconds);
        // The places are read straight after the reshape with no frame in between, so the sprites
        // have to be right for the new shape at once.
        if (reshaped) m_engine->SetScreenSize(*reshaped);
        std::vector<Vec2> places;
        for (int i = 0; i < flight.Owner().ChildCount(); ++i) places.push_back(flight.Owner().Child(i).WorldPosition());
        flight.Owner().Destroy();
        Step();
        return places;
    };
    for (const float seconds : {0.15f, 0.5f, 0.9f, 1.3f}) {
        for (const Vec2 shape : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
            SCOPED_TRACE(testing::Message() << seconds << " s, at " << shape.x << "x" << shape.y);
            const std::vector<Vec2> changed = fly({1920, 1080}, seconds, shape);
            const std::vector<Vec2> started = fly(shape, seconds, std::nullopt);
            ASSERT_EQ(changed.size(), 16);
            ASSERT_EQ(changed.size(), started.size());
            for (std::size_t i = 0; i < changed.size(); ++i)
                EXPECT_LT(Distance(changed[i], started[i]), 0.001f) << "sprite " << i;
        }
    }
}

TEST_F(FlightTest, OneDiamondFliesForEachGainedUpToSixteen) {
    std::int64_t diamonds = 0;
    // The gains are 3, 40 and -3: three sprites, the cap of sixteen, and none for a loss. The
    // third case relies on the second having moved the count to 43.
    for (const auto& [target, sprites] : {std::pair{3, 3}, {43, 16}, {40, 0}}) {
        The::EffectManager().PlayDiamondsAnimation(diamonds, m_label, target, {0, 0}, {4, 4}, true);
        EXPECT_EQ(SpritesInTheAir(), sprites);
        Run(2.5f);
        EXPECT_EQ(m_label->Text(), std::to_string(target));
    }
    // The player's diamonds fly the same way, credited through the wallet.
    The::EffectManager().CreditDiamonds(40, "reward", m_label, {0, 0}, {4, 4});
    EXPECT_EQ(The::Wallet().Diamonds(), 40);
    EXPECT_EQ(SpritesInTheAir(), 16);
    Run(2.5f);
    EXPECT_EQ(m_label->Text(), "40");
}

TEST_F(FlightTest, TheRewardCounterSavesAtOnceAndCountsInQuarters) {
    ChipsScript& counter = Build([this](Object& canvas) {
                               ChipsScript& script = canvas.Add<ChipsScript>("season reward");
                               script.textTotalValue = m_label;
                               script.textResultValue = canvas.Add<Label>();
                               script.scriptCoins = canvas.Add<CoinsAnimationScript>();
                               script.scriptCoins->totalIconCoin = canvas.AddChild("Icon");
                           }).Get<ChipsScript>();
    counter.ReceiveChips(1'002);
    Step();
    EXPECT_TRUE(ReadFile("playerKWT.dat").starts_with(R"({"total":251002,)"));

    // Keeps a text when it differs from the last one kept. A quarter of 1 002 is 250 in whole
    // numbers, so four steps reach 251 000 and a fifth adds the 2 left over.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 180; ++frame, Step())
        if (shown.empty() || shown.back() != m_label->Text()) shown.push_back(m_label->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"250 000", "250 250", "250 500", "250 750", "251 000", "251 002"}));
    EXPECT_EQ(counter.textResultValue->Text(), "0");
    EXPECT_EQ(The::Data().total, 251'002);
}

} // namespace
} // namespace Quorvel::Casino
