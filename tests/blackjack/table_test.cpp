#include "blackjack/table/analytics.h"
#include "blackjack/table/bars/bottom_bar.h"
#include "blackjack/table/bars/top_bar.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/card_handler.h"
#include "blackjack/table/helper.h"
#include "core/services/the.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/text_drawing.h"
#include "engine/text/texts.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "support/balances.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <array>
#include <set>

namespace Quorvel::Casino::Blackjack {
namespace {

/// A game with the table open on 250 000 chips, past its tutorial.
class TableGameTest : public GameTest {
protected:
    using GameTest::GameTest;
    void Open() {
        SetChips(The::Data(), 250'000);
        Record().tutorial = false;
        game = Scenes::Load("SceneBlackjack")->Top().FindInChildren<BlackjackController>();
        Step();
        game->Initialize();
    }
    /// Opens the table with the human on the given seats, a hand on each.
    void OpenWithHumanOn(std::array<bool, BlackjackPlayerData::SEATS> seats) {
        Record().playerYouActive = seats;
        Record().numberOfPlayers = int(std::ranges::count(seats, true));
        Open();
    }
    /// Bets are taken and the betting buttons show.
    bool BetsTaken() const {
        return game->GameState() == BlackjackController::GameStates::Betting &&
               game->bottomBar->betButtons->IsActiveSelf();
    }
    Ref<BlackjackController> game;
};

/// The table, past its tutorial, with bets being taken.
class BlackjackTableTest : public TableGameTest {
protected:
    BlackjackTableTest() { Open(); }
    /// For a table whose record is set up first.
    explicit BlackjackTableTest(bool /*later*/) {}
};

TEST_F(BlackjackTableTest, APressedBarChipGlowsInPlaceOfItsShadowUntilItIsLetGo) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    Run(0.5f);
    ChipBlackjack* chip = nullptr;
    for (const auto& candidate : bar.chips)
        if (candidate->Owner().IsInteractable() && candidate->Owner().Alpha() == 1) chip = candidate.Get();
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_FALSE(chip->glow->Owner().IsActiveSelf());
    const Vec2 at = chip->Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    Step();
    EXPECT_FALSE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_TRUE(chip->glow->Owner().IsActiveSelf());
    Input::PostPointerUp(at);
    Step();
    EXPECT_TRUE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_FALSE(chip->glow->Owner().IsActiveSelf());
    // The all-in chip never glows.
    ChipBlackjack& allIn = *bar.allInChip;
    allIn.SetGlow(true);
    EXPECT_TRUE(!allIn.glow || !allIn.glow->Owner().IsActiveSelf());
}

TEST_F(BlackjackTableTest, TheAnalyticsLinesSwitchedOnAtATableGoOffAsItCloses) {
    AnalyticsBlackjack::debug = true;
    Scenes::Unload(game->Owner().GetScene());
    Step();
    ASSERT_FALSE(game);
    EXPECT_FALSE(AnalyticsBlackjack::debug);
}

TEST_F(BlackjackTableTest, AHandLiesOverItsChipsOnlyWhileItPlays) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    HandBlackjack& hand = *game->Seat(1).LeftHand;
    const auto overItsChips = [](const HandBlackjack& cards) {
        return cards.Owner().SiblingIndex() > cards.betField->Owner().SiblingIndex();
    };
    EXPECT_FALSE(overItsChips(hand));
    bar.PlaceChip(*bar.chips[6], false);
    Run(0.5f);
    bar.PlayerReady(false);
    ASSERT_TRUE(RunUntil([&] { return game->MayDecide() || hand.Settled(); }, 20));
    ASSERT_FALSE(hand.Settled()) << "the seeded deal gives the hand a turn";
    EXPECT_TRUE(overItsChips(hand));
    EXPECT_FALSE(overItsChips(*game->dealer->LeftHand));
    game->Decide(BlackjackController::Decision::Stand);
    ASSERT_TRUE(RunUntil([&] { return !hand.active; }, 5));
    EXPECT_FALSE(overItsChips(hand));
}

TEST_F(BlackjackTableTest, ABetOfManyChipValuesKeepsItsChipsInFrontOfTheCards) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    // One chip of each value makes a column for each, as a computer player's odd bets do.
    for (int id = 0; id < 6; ++id) {
        bar.PlaceChip(*bar.chips[std::size_t(id)], false);
        Run(0.6f);
    }
    const PlayerBlackjack& seat = game->Seat(1);
    const Object& slot = *seat.left;
    const float cardsBottom = seat.LeftHand->Owner().AnchoredPosition().y - CARD_SIZE.y / 2;
    int columns = 0;
    for (const Object* column : seat.LeftBetField->Owner().Children()) {
        ++columns;
        for (const Object* chip : column->Children()) {
            const Rect rect = chip->WorldRect();
            // A chip may just touch the cards' lower edge, where no pip lies.
            EXPECT_LT(slot.ToLocal({rect.Center().x, rect.max.y}).y, cardsBottom + 0.15f * CARD_SIZE.y)
                << column->Name();
        }
    }
    EXPECT_GE(columns, 5);
}

/// A shoe left with two cards above its cut card and one below it, and every other card in the tray.
class BlackjackNearlyEmptyShoe : public BlackjackTableTest {
protected:
    BlackjackNearlyEmptyShoe() : BlackjackTableTest(true) {
        Record().cardsInShoe = 4;
        Record().cardsInTray = 52 * 4 + 1 - 4;
        Record().cutCardPosition = 1;
        Open();
    }
};

TEST_F(BlackjackNearlyEmptyShoe, TheDiscardsLieInTheTrayBehindItsFrontPane) {
    CardHandlerBlackjack& cards = *game->cardHandler;
    Object& tray = *cards.trayField;
    ASSERT_GT(tray.ChildCount(), 0);
    Object* front = tray.Parent()->Find("TrayFront");
    ASSERT_TRUE(front);
    Object* box = tray.Parent()->Find("TrayBox");
    ASSERT_TRUE(box);
    EXPECT_LT(box->SiblingIndex(), tray.SiblingIndex());
    EXPECT_GT(front->SiblingIndex(), tray.SiblingIndex());
}

TEST_F(BlackjackNearlyEmptyShoe, AShoeThatRunsDryInADealIsRefilledFromTheTrayThroughThePiles) {
    BottomBarBlackjack& bar = *game->bottomBar;
    CardHandlerBlackjack& cards = *game->cardHandler;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    ASSERT_EQ(cards.GetShoeCardCount(), 4);
    bar.PlaceChip(*bar.chips[6], false);
    Run(0.5f);
    bar.PlayerReady(false);
    AudioSource::Heard().clear();

    // The cut card comes out in the middle of the deal, and its fourth card comes from the refilled shoe.
    // The piles give back their top card, one a frame each and both at once.
    int mostInPiles = 0, framesBothGave = 0;
    std::array<std::vector<Object*>, 2> before;
    for (int frame = 0; frame < 60 * 20 && game->GameState() != BlackjackController::GameStates::Playing; ++frame) {
        Step();
        mostInPiles = std::max(mostInPiles, cards.cardsLeft->ChildCount() + cards.cardsRight->ChildCount());
        ASSERT_TRUE(cards.EveryCardInOnePlace());
        int gave = 0;
        for (int side = 0; side < 2; ++side) {
            std::vector<Object*> now = (side == 0 ? cards.cardsLeft : cards.cardsRight)->Children();
            if (now.size() < before[side].size()) {
                ++gave;
                ASSERT_EQ(before[side].size() - now.size(), 1u);
                ASSERT_TRUE(std::equal(now.begin(), now.end(), before[side].begin()));
            }
            before[side] = std::move(now);
        }
        framesBothGave += gave == 2;
    }
    EXPECT_GT(framesBothGave, 50);
    ASSERT_EQ(game->GameState(), BlackjackController::GameStates::Playing);
    EXPECT_EQ(cards.Refills(), 1);
    EXPECT_GT(mostInPiles, 100);
    EXPECT_EQ(cards.GetTrayCardCount(), 0);
    EXPECT_EQ(cards.GetShoeCardCount(), 52 * 4 - 4);
    EXPECT_TRUE(cards.NeedsShuffle());
    EXPECT_EQ(game->Seat(1).LeftHand->GetCardCount(), 2);
    EXPECT_EQ(game->dealer->LeftHand->GetCardCount(), 2);
    EXPECT_FALSE(cards.spread->IsActiveSelf());
    EXPECT_TRUE(game->topBar->timer->IsRunning());
    // The shuffle sounds as the piles gather and again as they riffle.
    EXPECT_EQ(std::ranges::count(AudioSource::Heard(), "blackjack/shuffle"), 2);
}

TEST_F(BlackjackNearlyEmptyShoe, TheShadesOfTheCutLieOverAllTheLockedCardsOfTheirEnds) {
    BottomBarBlackjack& bar = *game->bottomBar;
    CardHandlerBlackjack& cards = *game->cardHandler;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    bar.PlaceChip(*bar.chips[6], false);
    Run(0.5f);
    bar.PlayerReady(false);
    // The cut card came out in this game, so the next one begins with a new shoe and its cut.
    ASSERT_TRUE(RunUntil([&] { return game->MayDecide(); }, 20));
    game->Decide(BlackjackController::Decision::Stand);
    ASSERT_TRUE(RunUntil([&] { return cards.spread->Find("ShadeRight") != nullptr; }, 30));

    std::vector<const Object*> spread;
    for (const Object* child : cards.spread->Children())
        if (const auto* card = child->Find<CardBlackjack>(); card && !card->CutCard && child->IsActiveSelf())
            spread.push_back(child);
    ASSERT_EQ(spread.size(), std::size_t(cards.maxCardsToCut));
    std::ranges::sort(spread, {}, [](const Object* card) { return card->AnchoredPosition().x; });
    const int left = cards.spread->Find("ShadeLeft")->SiblingIndex();
    const int right = cards.spread->Find("ShadeRight")->SiblingIndex();
    const int locked = cards.maxCardsToCut / 4;
    for (std::size_t place = 0; place < spread.size(); ++place) {
        const int index = spread[place]->SiblingIndex();
        if (place < std::size_t(locked)) EXPECT_LT(index, left) << "spread card " << place;
        if (place >= std::size_t(locked)) EXPECT_GT(index, left) << "spread card " << place;
        EXPECT_LT(index, right) << "spread card " << place;
    }
}

/// The human on seats 0 and 2.
class BlackjackTwoHands : public BlackjackTableTest {
protected:
    BlackjackTwoHands() : BlackjackTableTest(true) { OpenWithHumanOn({true, false, true}); }
};

TEST_F(BlackjackTwoHands, TheBettingSeatsNamePulsesDownToNothingAndBackInTwoSeconds) {
    ASSERT_TRUE(RunUntil([&] { return game->GameState() == BlackjackController::GameStates::Betting; }, 10));
    Step();
    ASSERT_EQ(game->activePlayerId, 0);
    const Object& name = game->Seat(0).textName->Owner();
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, name.Alpha());
    }
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::max(highest, name.Alpha());
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    EXPECT_EQ(game->Seat(2).textName->Owner().Alpha(), 1);

    // Betting on the seat and moving on to the next one hands the pulse over; the name of the first is whole again.
    game->bottomBar->PlaceChip(*game->bottomBar->chips[6], false);
    game->bottomBar->NextHand();
    Run(0.3f);
    EXPECT_EQ(game->activePlayerId, 2);
    EXPECT_EQ(name.Alpha(), 1);
    EXPECT_LT(game->Seat(2).textName->Owner().Alpha(), 1);
}

/// The table at one shape of screen, with a hand dealt.
class BlackjackShapes : public TableGameTest, public testing::WithParamInterface<Vec2> {
protected:
    BlackjackShapes() : TableGameTest(GetParam()) { Open(); }
    explicit BlackjackShapes(bool /*later*/) : TableGameTest(GetParam()) {}

    /// One unit of the reference screen, in world units, at this shape.
    static float Unit() { return Screen::WORLD_HEIGHT / std::max(1080.f, 1920 / Screen::Aspect()); }

    /// One chip bet and the round dealt, the dealer's two cards lying on the table.
    void BetAndDeal() {
        BottomBarBlackjack& bar = *game->bottomBar;
        ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
        bar.PlaceChip(*bar.chips[6], false);
        Run(0.5f);
        bar.PlayerReady(false);
        ASSERT_TRUE(RunUntil([&] { return game->dealer->LeftHand->cards.size() >= 2; }, 20));
        Run(1);
    }

    /// The printed words of the felt, each with points over the height of its capitals all along its bent line.
    std::vector<std::pair<const Object*, std::vector<Vec2>>> FeltLetters() const {
        std::vector<std::pair<const Object*, std::vector<Vec2>>> felt;
        for (const Object* printed : game->dealer->Owner().Parent()->Child("FeltWords").Children()) {
            const Label& words = *printed->Find<Label>();
            const float size = words.FittedSize(), cap = 0.7f * size;
            const float width = std::min(words.PreferredSize().x * size / words.Style().size, printed->Size().x);
            std::vector<Vec2> points;
            for (float u = -width / 2; u <= width / 2; u += 8)
                for (const float h : {0.f, cap / 2, cap})
                    points.push_back(
                        printed->ToWorld(BentPlacement(u, words.Style().bend).Point({u, h}) + Vec2{0, -cap / 2}));
            felt.emplace_back(printed, std::move(points));
        }
        return felt;
    }
    static bool IsBand(const Object& printed) { return printed.Name().starts_with("Insurance"); }

    /// A bubble covers no letter of the insurance band, and of each other printed text all of it or none.
    void ExpectNoWordCutShort(const Rect& bubble, const std::string& what) const {
        for (const auto& [printed, points] : FeltLetters()) {
            const auto under = std::ranges::count_if(points, [&bubble](Vec2 p) { return bubble.Contains(p); });
            if (IsBand(*printed))
                EXPECT_EQ(under, 0) << what << " over " << printed->Name();
            else
                EXPECT_TRUE(under == 0 || std::size_t(under) == points.size())
                    << what << " over part of " << printed->Name() << ": " << under << " of " << points.size();
        }
    }

    static const Object* ShownBubble() {
        const Object* asked = nullptr;
        for (const Object* child : HelperBlackjack::Self->popups->Children())
            if (child->Name() == "Bubble" && !child->IsBeingDestroyed()) asked = child;
        return asked;
    }

    /// Whether a world point lies on a card, turned as it lies.
    static bool OnCard(const Object& card, Vec2 world) {
        const Vec2 local = card.ToLocal(world);
        return std::abs(local.x) < CARD_SIZE.x / 2 && std::abs(local.y) < CARD_SIZE.y / 2;
    }
};

// A question about a card stands beside it, so that the card stays in sight: the insurance bubble beside the
// dealer's ace leaves it, the dealer's chips and the discard tray uncovered, and the screen round it.
TEST_P(BlackjackShapes, AQuestionsBubbleLeavesTheCardItAsksAboutInSight) {
    ASSERT_NO_FATAL_FAILURE(BetAndDeal());
    HandBlackjack& dealer = *game->dealer->LeftHand;
    Object& ace = dealer.cards[0]->Owner();
    HelperBlackjack::Self->CreateBubble("insure", "insure_message", ace, [] {}, [] {}, "info_insurance", false);
    Run(1);
    ASSERT_TRUE(HelperBlackjack::Self->HasActiveBubble());
    const Object* asked = nullptr;
    for (const Object* child : HelperBlackjack::Self->popups->Children())
        if (child->Name() == "Bubble") asked = child;
    ASSERT_TRUE(asked);
    const Rect bubble = asked->Child("Panel").WorldRect();
    // Clear of the ace by more than a hair, or it reads as lying on it.
    const float unit = Unit();
    const Rect card = ace.WorldRect();
    EXPECT_TRUE(bubble.max.x < card.min.x - 16 * unit || bubble.min.x > card.max.x + 16 * unit) << "by the ace";
    EXPECT_FALSE(bubble.Overlaps(game->dealerRack->Parent()->Child("Rack").WorldRect())) << "over the dealer's chips";
    const Object& tray = *game->cardHandler->trayField->Parent()->Find("TrayBox");
    EXPECT_FALSE(bubble.Overlaps(tray.WorldRect())) << "over the discard tray";
    const Vec2 half = Screen::WorldSize() / 2.f;
    EXPECT_TRUE(bubble.min.x > -half.x && bubble.max.x < half.x && bubble.min.y > -half.y && bubble.max.y < half.y);
    // No letter of the insurance band under it, and no rule of the felt cut short, as "...S 3 TO 2" would read.
    ExpectNoWordCutShort(bubble, "the insurance question");
}

// The hint of a wide-open question reads inside its bubble in every language: its lines keep off the bubble's rim and
// off the yes and no buttons beside them, at a size that still reads.
TEST_P(BlackjackShapes, AnOpenHintsWordsStandInsideItsBubble) {
    ASSERT_NO_FATAL_FAILURE(BetAndDeal());
    HandBlackjack& dealer = *game->dealer->LeftHand;
    const float unit = Unit();
    for (const std::string_view language : Texts::LANGUAGES) {
        Texts::SetLanguage(language);
        HelperBlackjack::Self->CreateBubble(
            "insure", "insure_message", dealer.cards[0]->Owner(), [] {}, [] {}, "info_insurance", false);
        HelperBlackjack::Self->ExpandBubble();
        Run(1);
        const Object* asked = ShownBubble();
        ASSERT_TRUE(asked);
        const Object& panel = asked->Child("Panel");
        const Label& info = *panel.Child("Info").Find<Label>();
        const Rect body = panel.WorldRect(), words = info.Owner().WorldRect();
        const std::string what = std::string(language) + " \"" + info.ShownText() + "\"";
        EXPECT_GE(words.min.x, body.min.x + 12 * unit) << what << " against the bubble's rim";
        for (const char* button : {"Yes", "No"})
            EXPECT_LE(words.max.x, panel.Child(button).WorldRect().min.x - 8 * unit) << what << " against " << button;
        EXPECT_GE(info.FittedSize() + 0.5f, 24.f) << what;
        HelperBlackjack::Self->AnswerBubble(false);
        Run(0.5f);
    }
    Texts::SetLanguage("en");
}

// The dealer's cards lie side by side: no corner of the up card lies under the hole card.
TEST_P(BlackjackShapes, TheDealersUpCardReadsWholeBesideTheHoleCard) {
    ASSERT_NO_FATAL_FAILURE(BetAndDeal());
    HandBlackjack& dealer = *game->dealer->LeftHand;
    const Object& up = dealer.cards[0]->Owner();
    const Object& hole = dealer.cards[1]->Owner();
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}})
        EXPECT_FALSE(OnCard(hole, up.ToWorld(corner * CARD_SIZE / 2.f))) << corner.x << "," << corner.y;
}

// A ring holds the chips of many values: none stands over the seat's name below it.
TEST_P(BlackjackShapes, ABetOfManyValuesStandsInItsRing) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    for (const int id : {0, 3, 2, 4, 1}) {
        bar.PlaceChip(*bar.chips[std::size_t(id)], false);
        Run(0.6f);
    }
    const PlayerBlackjack& seat = game->Seat(1);
    const Rect name = seat.textName->Owner().WorldRect();
    const float unit = Unit();
    int columns = 0;
    for (const Object* column : seat.LeftBetField->Owner().Children()) {
        ++columns;
        for (const Object* chip : column->Children())
            EXPECT_GT(chip->WorldRect().min.y, name.max.y - 12 * unit) << column->Name();
    }
    EXPECT_EQ(columns, 5);
}

/// The human on the two seats to the left, both dealt a pair to split against the dealer's 5.
class BlackjackSplitShapes : public BlackjackShapes {
protected:
    BlackjackSplitShapes() : BlackjackShapes(true) { OpenWithHumanOn({true, true, false}); }
};

// Each hand of a split lies on a ring of its own, apart from the other and from the next seat's, with its cards and
// its sum clear of the insurance band's words; the split question leaves those words in sight too.
TEST_P(BlackjackSplitShapes, SplitHandsStandApartClearOfTheInsuranceBand) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    for (const int seat : {0, 1}) {
        game->activePlayerId = seat;
        bar.PlaceChip(*bar.chips[6], false);
        Run(0.5f);
    }
    game->cardHandler->PlaceAtBeginning({8, 8, 5, 8, 8, 10, 3, 2, 3, 2});
    bar.PlayerReady(false);
    std::set<int> asked, checked;
    for (int frame = 0; frame < 60 * 60 && checked.size() < 2; ++frame) {
        Step();
        PlayerBlackjack* active = game->ActivePlayer.Get();
        if (!active || active->type == PlayerBlackjack::Types::Dealer) continue;
        if (const Object* bubble = ShownBubble(); bubble && active->CanSplit() && !asked.contains(active->id)) {
            Run(0.5f);
            ExpectNoWordCutShort(bubble->Child("Panel").WorldRect(), "the split question");
            asked.insert(active->id);
            HelperBlackjack::Self->AnswerBubble(true);
            continue;
        }
        if (!game->MayDecide()) continue;
        if (active->HasSplit() && !checked.contains(active->id)) {
            checked.insert(active->id);
            const std::string seat = "seat " + std::to_string(active->id);
            Run(0.5f);
            // Two rings apart, neither over another seat's plate or rings.
            const Rect left = active->leftRing->WorldRect(), right = active->right->Child("FieldRing").WorldRect();
            EXPECT_FALSE(left.Overlaps(right)) << seat;
            for (int other = 0; other < SEATS; ++other) {
                if (other == active->id) continue;
                const PlayerBlackjack& next = game->Seat(other);
                std::vector<Rect> spots;
                if (next.HasSplit())
                    spots = {next.leftRing->WorldRect(), next.right->Child("FieldRing").WorldRect()};
                else
                    spots = {next.plate->WorldRect()};
                for (const Rect& spot : spots) {
                    EXPECT_FALSE(left.Overlaps(spot)) << seat << " by seat " << other;
                    EXPECT_FALSE(right.Overlaps(spot)) << seat << " by seat " << other;
                }
            }
            // The cards of one hand lie off the other's, and no card or sum lies on the band's words.
            for (const auto& card : active->LeftHand->cards)
                for (const auto& otherCard : active->RightHand->cards)
                    EXPECT_FALSE(card->Owner().WorldRect().Overlaps(otherCard->Owner().WorldRect())) << seat;
            for (const HandBlackjack* hand : {active->LeftHand.Get(), active->RightHand.Get()})
                for (const auto& [printed, points] : FeltLetters()) {
                    if (!IsBand(*printed)) continue;
                    const Rect sum = hand->sumBg->Owner().WorldRect();
                    for (const Vec2 letter : points) {
                        EXPECT_FALSE(sum.Contains(letter)) << seat << ": its sum over " << printed->Name();
                        for (const auto& card : hand->cards)
                            EXPECT_FALSE(OnCard(card->Owner(), letter)) << seat << ": a card over " << printed->Name();
                    }
                }
        }
        game->Decide(BlackjackController::Decision::Stand);
    }
    EXPECT_EQ(asked, (std::set<int>{0, 1}));
    EXPECT_EQ(checked, (std::set<int>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlackjackShapes, SCREEN_SHAPES, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, BlackjackSplitShapes, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Blackjack
