#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "poker/seats/controls/re_buy_list_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/emoji/emoji_list_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/table/cards/cards_controller_script.h"
#include "poker/table/game_controller_poker.h"
#include "poker/table/rules/deck.h"
#include "support/balances.h"
#include "support/game_fixture.h"

#include <set>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;

/// A table of three, past the tutorial, played from the first deal to the player's first turn.
class PokerScene : public GameTest {
protected:
    PokerScene() {
        SetChips(The::Data(), 250'000);
        The::Data().pokerTutorialDone = true;
        Record().tutorial = false;
        LoadingParameters::activeGameNumberOfPlayers = 3;
        LoadingParameters::activeGameCasino = ID_CARD_BG_OFFLINE;
        Scene& scene = *Scenes::Load("ScenePoker");
        Step();
        game = scene.Top().FindInChildren<GameControllerPoker>();
        cards = scene.Top().FindInChildren<CardsControllerScript>();
        reBuy = scene.Top().FindInChildren<ReBuyListScript>();
    }

    PlayersControllerScript& Players() const { return *game->scriptPlayers; }

    Ref<GameControllerPoker> game;
    Ref<CardsControllerScript> cards;
    Ref<ReBuyListScript> reBuy;
};

// The seats' and dialogs' queries that the table's own flow never asks, answered from what is shown.
TEST_F(PokerScene, TheTablesQueriesTellWhatIsShown) {
    ASSERT_TRUE(game && cards && reBuy);
    EXPECT_TRUE(RunUntil([&] { return game->scriptDialogs->IsDialogInitialDrawStartActive(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    Step(2);

    const Table& table = Record();
    PlayerScript& player = Players().Seat(PLAYER_ID);
    EXPECT_FALSE(game->scriptDialogs->IsDialogInitialDrawStartActive());
    EXPECT_EQ(player.GetTotal(), table.playersTotal[PLAYER_ID]);
    EXPECT_EQ(player.GetBet(), table.actualBet[PLAYER_ID]);
    EXPECT_TRUE(player.IsWaitingCounterActive());
    EXPECT_FALSE(Players().Seat(1).IsWaitingCounterActive());

    // Every seated seat has a rank of its own.
    std::set<int> ranks;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (Players().IsPlayerActive(seat)) ranks.insert(Players().GetOldPlayersOrder()[seat]);
    EXPECT_EQ(ranks, (std::set<int>{0, 1, 2}));

    EXPECT_FALSE(Players().Seat(1).warnings->IsAllInWarningActive());
    Players().ShowAllInWarningForced(1);
    EXPECT_TRUE(Players().Seat(1).warnings->IsAllInWarningActive());

    // Draws that tie again and again deal each new round's card to the last place a seat has for one.
    for (int seat : {0, 1, 4}) {
        const PlayerScript& seated = Players().Seat(seat);
        EXPECT_EQ(seated.GetShownCardPose(9).position,
                  seated.GetShownCardPose(int(seated.places.shownCards.size()) - 1).position);
        EXPECT_NE(seated.GetShownCardPose(1).position, seated.GetShownCardPose(0).position);
    }

    EXPECT_FALSE(reBuy->IsReBuyListShown());
    reBuy->Owner().Send("PressedBtnReBuy");
    Step(2);
    EXPECT_TRUE(reBuy->IsReBuyListShown());
}

// The table paces itself by the lengths of the dealer's movements; it only tells of them, move by move.
TEST_F(PokerScene, TheDealersMovesAreTold) {
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    const auto told = [&](const std::string& line) { return std::ranges::count(m_lines, line); };
    EXPECT_GE(told("Shuffle cards"), 2);
    EXPECT_GE(told("Place cards"), 1);
    // Seat 0 is dealt with the third throw, two hole cards and the dealer draw's card.
    EXPECT_GE(told("Deal card 3"), 3);
    EXPECT_EQ(told("Idle hands"), 0);
}

// Nothing in a hand sweeps the table, but the deck can: every card in a seat or on the board goes face down to the
// discard slots, in the record at once and on screen within a second.
TEST_F(PokerScene, DiscardingThePlayedCardsClearsSeatsAndBoard) {
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    std::vector<int> played;
    for (int card = 0; card < TOTAL_CARDS; ++card)
        if (GetPlacement(Record(), card) >= Placement::PlayersCards) played.push_back(card);
    ASSERT_EQ(played.size(), 6u);

    cards->DiscardPlayedCards();
    for (int card : played) {
        EXPECT_EQ(GetPlacement(Record(), card), Placement::DiscardedCards) << card;
        EXPECT_FALSE(Record().cardsShown[card]) << card;
    }
    Run(1);
    for (int card : played) EXPECT_EQ(cards->Card(card).placement, Placement::DiscardedCards) << card;
}

// The player's own cards lie beside their seat, which the screen's shape moves: a change while they fly there brings
// them to the seat's new place, and a change while they lie there takes them along at once, as a start there lays them.
TEST_F(PokerScene, ThePlayersCardsFollowTheirSeatAcrossChangesOfShape) {
    const auto heldByPlayer = [&] {
        std::vector<int> held;
        for (int card = 0; card < TOTAL_CARDS; ++card)
            if (cards->Card(card).placement == Placement::PlayersCards && Record().cardsPlayerId[card] == PLAYER_ID)
                held.push_back(card);
        return held;
    };
    const auto expectBesideTheSeat = [&](const std::string& when) {
        for (int card : heldByPlayer())
            EXPECT_LT(Distance(cards->Card(card).Owner().AnchoredPosition(), cards->GetPlace(card).pose.position), 0.5f)
                << when << ", card " << card;
    };
    // 1. A change while the player's first hole card flies to the seat (the dealer's draw before it is discarded).
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::vector<int> held = heldByPlayer();
            return GetState(Record()) != State::InitialDraw && !held.empty() &&
                   Tweens::IsPlaying(cards->Card(held.front()).Owner());
        },
        60));
    const float seatBefore = Players().Seat(PLAYER_ID).Owner().AnchoredPosition().y;
    m_engine->SetScreenSize({2160, 1080});
    EXPECT_NEAR(Players().Seat(PLAYER_ID).Owner().AnchoredPosition().y, seatBefore - 18, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    Run(1);
    ASSERT_EQ(heldByPlayer().size(), 2u);
    expectBesideTheSeat("after a change in flight");
    // 2. Changes while they lie there, with no frame between.
    for (const Vec2 shape : {Vec2{2520, 1080}, Vec2{1440, 1080}, Vec2{2300, 1000}, Vec2{1920, 1080}}) {
        m_engine->SetScreenSize(shape);
        expectBesideTheSeat("at rest at " + std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
    }
}

// The emoji or text under a finger that drags over the picker glows, so that one knows what letting go will send;
// once one is chosen, it alone keeps its glow until the picker has closed.
TEST_F(PokerScene, ThePickersItemsGlowUnderTheFingerAndWhenChosen) {
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    game->scriptDialogs->ShowEmojiList();
    Run(0.5f);
    const EmojiListScript& list = *game->scriptDialogs->dialogEmojiList;
    Object& first = list.grid->Child("Emoji0");
    Object& second = list.grid->Child("Emoji1");
    Object& text = list.texts->Child("Text0");

    Input::PostPointerDown(first.WorldRect().Center());
    Step(2);
    EXPECT_TRUE(EmojiListScript::IsItemMarked(first));
    Input::PostPointerMove(text.WorldRect().Center());
    Step(2);
    EXPECT_FALSE(EmojiListScript::IsItemMarked(first));
    EXPECT_TRUE(EmojiListScript::IsItemMarked(text));
    const Rect frame = list.frame->WorldRect();
    Input::PostPointerMove({frame.Center().x, frame.max.y - 0.05f});
    Step(2);
    EXPECT_FALSE(EmojiListScript::IsItemMarked(text));
    Input::PostPointerUp({frame.Center().x, frame.max.y - 0.05f});
    Step(2);
    EXPECT_TRUE(game->scriptDialogs->IsEmojiListActive());

    Tap(second);
    Step();
    EXPECT_TRUE(EmojiListScript::IsItemMarked(second));
    EXPECT_FALSE(EmojiListScript::IsItemMarked(first));
}

} // namespace
} // namespace Quorvel::Casino::Poker
