/*
 * Keeps each card object in step with the table record. The record says where a card belongs, and
 * the card's `placement` says where it is seen. GetPlace turns the record into a pose, scale and
 * seat; InitCards applies that at once, while MoveCardsToDiscards slides the cards whose record
 * and `placement` differ. Sibling order decides which card covers which, so the order of the
 * SetAsLastSibling calls matters as much as the poses.
 */
#include "poker/table/cards/cards_controller_script.h"

#include "engine/scene/screen.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/sounds_script.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

// GetPlace indexes DISCARDS with a card's order id, so each discard slot needs a pose of its own.
static_assert(Layout::DISCARDS.size() == DISCARD_SLOTS);

/// By seat: cards from further away travel longer.
constexpr BySeat<float> FOLD_DURATION_FACTOR{1, 0.8f, 2 / 3.f, 1.2f, 1.25f};
constexpr int WINNER_BLINKS = 3;
/// A computer player's cards lie smaller while they are face down.
constexpr float SCALE_HIDDEN_CARDS = 0.7f;

// The offset grows with the card's number: card 0 lies exactly on DECK, card 10 ten steps away
// from it.
Layout::Pose StackPose(int card) {
    return {Layout::DECK + Vec2{0, float(card) * Layout::CARD_SIZE.y * CARDS_SHIFT_PERC_Y / 100}};
}

} // namespace

// What the order id counts depends on the placement: a discard slot, a board slot or a card within
// a seat's hand. The stack ignores it and goes by the card's number.
CardsControllerScript::Place CardsControllerScript::GetPlace(int card) const {
    const Table& table = Record();
    const int orderId = table.cardsOrderId[card];
    switch (GetPlacement(table, card)) {
    case Placement::CardsStack: return {StackPose(card), SCALE_CARDS_STACK};
    case Placement::DiscardedCards: return {Layout::DISCARDS[orderId], SCALE_DISCARDED_CARDS};
    case Placement::CommunityCards: return {{Layout::CommunityCard(orderId)}};
    case Placement::PlayersCards: break;
    }
    const PlayerScript& seat = Seat(table.cardsPlayerId[card]);
    // Tested before `cardsShown`, so the first card of the initial draw gets the intro pose at
    // full scale, face up or not.
    if (GetState(table) == State::InitialDraw && orderId == 0) return {seat.GetIntroCardPose(), 1, &seat.Owner()};
    if (table.cardsShown[card]) return {seat.GetShownCardPose(orderId), 1, &seat.Owner()};
    return {seat.GetHiddenCardPose(orderId), SCALE_HIDDEN_CARDS, &seat.Owner()};
}

void CardsControllerScript::Awake() {
    // The player's seat moves with the screen's shape, and their cards with it.
    Screen::LayOut(*this, [this] {
        // Null entries are passed over here; the other loops over `cards` dereference each entry
        // and need the array filled.
        for (const Ref<CardScript>& card : cards)
            if (card) card->FollowSeat();
    });
}

// Routines are stopped first, or a delayed light from ShowPlayersCardsCombinationCoroutine could
// come on over the new layout.
void CardsControllerScript::InitCards() {
    const Table& table = Record();
    StopAllRoutines();
    for (int card = 0; card < TOTAL_CARDS; ++card) {
        const Place place = GetPlace(card);
        Card(card).Init(place.pose, place.scale, table.cardsShown[card], table.cardsDarkEffect[card], place.beside);
        Card(card).placement = GetPlacement(table, card);
        Card(card).Owner().SetAsLastSibling();
    }
    // The loop above left the siblings in order of card number. Cards off the stack are now raised
    // in the order of TakenCards, and KeepCornersInView comes last because any later raise could
    // cover a corner again.
    for (int card : TakenCards(table))
        if (Card(card).placement != Placement::CardsStack) Card(card).Owner().SetAsLastSibling();
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) KeepCornersInView(seat, false);
}

// Raises the card with order id 0 over its neighbour. InitCards passes false because the record
// already tells which cards are face up; ShowSeatCardsCoroutine passes true because it turns them
// without writing the record.
void CardsControllerScript::KeepCornersInView(int seat, bool shown) {
    if (Seat(seat).IsBetOnRightSide()) return;
    const Table& table = Record();
    for (int card : GetSeatCards(table, seat))
        if ((shown || table.cardsShown[card]) && table.cardsOrderId[card] == 0) Card(card).Owner().SetAsLastSibling();
}

// Goes by `placement`, so cards that have already left the stack keep their alpha.
void CardsControllerScript::SetStackShown(bool shown) {
    for (const auto& card : cards)
        if (card->placement == Placement::CardsStack) card->Owner().SetAlpha(shown ? 1 : 0);
}

void CardsControllerScript::ShowDarkEffects() {
    for (int card = 0; card < TOTAL_CARDS; ++card)
        if (Record().cardsDarkEffect[card]) Card(card).ShowDarkEffect();
}

// Does not touch the record: the seat's cards must be discarded there beforehand, or nothing
// moves. The factor stretches the slide, so seat 2 takes two thirds of DURATION_MOVE_CARD and seat
// 4 takes 1.25 times it.
void CardsControllerScript::FoldCards(int seat) {
    sounds->PlaySoundCardsTransfer();
    MoveCardsToDiscards(DURATION_MOVE_CARD * FOLD_DURATION_FACTOR[seat]);
}

void CardsControllerScript::DiscardPlayedCards() {
    Table& table = Record();
    // The comparison leans on the order of the Placement values, so adding or moving one changes
    // which cards are discarded here. The record must change before MoveCardsToDiscards, which
    // picks its cards from it.
    for (int card : TakenCards(table))
        if (GetPlacement(table, card) >= Placement::PlayersCards) DiscardCard(table, card);
    MoveCardsToDiscards(DURATION_MOVE_CARD);
}

void CardsControllerScript::MoveCardsToDiscards(float duration) {
    for (int number : TakenCards(Record())) {
        CardScript& card = Card(number);
        // Picks cards that the record has discarded but that are still seen elsewhere. As
        // `placement` is updated below, a repeated call does not send the same card twice.
        if (GetPlacement(Record(), number) != Placement::DiscardedCards || card.placement == Placement::DiscardedCards)
            continue;
        const Place place = GetPlace(number);
        card.placement = Placement::DiscardedCards;
        card.Owner().SetAsLastSibling();
        card.SetPosition(place.pose, place.scale, duration);
        card.HideCard();
        card.HideDarkEffect();
        card.HideCardLight();
    }
}

Routine CardsControllerScript::ShowSeatCardsCoroutine(int seat) {
    sounds->PlaySoundCardFlip();
    for (int card : GetSeatCards(Record(), seat)) {
        Card(card).ShowCard();
        // Asks the seat for the face-up pose directly, since GetPlace would answer with the hidden
        // one while `cardsShown` is not set.
        Card(card).SetPosition(Seat(seat).GetShownCardPose(Record().cardsOrderId[card]), 1, DURATION_MOVE_CARD_SHORT,
                               &Seat(seat).Owner());
        // Also waits after the last card, so two cards take two thirds of DELAY_SHOWDOWN before
        // the corners are put right.
        co_await Seconds(DELAY_SHOWDOWN / 3);
    }
    KeepCornersInView(seat, true);
}

// Chooses cards by `placement` and not by the record, so it works both after ClearTable, as in
// ClearTableCoroutine, and before FinishInitialDraw, as in InitialDrawResultCoroutine.
void CardsControllerScript::MoveCardsToStack() {
    StopAllRoutines();
    sounds->PlaySoundCardsTransfer();
    for (int number = 0; number < TOTAL_CARDS; ++number) {
        CardScript& card = Card(number);
        // Comes before the `continue` so that cards already in the stack are reordered too, and
        // the pile ends up layered by number as StackPose lays it.
        card.Owner().SetAsLastSibling();
        if (std::exchange(card.placement, Placement::CardsStack) == Placement::CardsStack) continue;
        card.SetPosition(StackPose(number), SCALE_CARDS_STACK, DURATION_MOVE_CARD);
        card.HideCard();
        card.HideCardLight();
        card.HideDarkEffect();
    }
}

std::vector<CardScript*> CardsControllerScript::CardsInPlay() const {
    std::vector<CardScript*> inPlay;
    for (const auto& card : cards)
        if (card->placement == Placement::PlayersCards || card->placement == Placement::CommunityCards)
            inPlay.push_back(card.Get());
    return inPlay;
}

void CardsControllerScript::CheckPlayersCombination() {
    Table& table = Record();
    const bool preFlop = GetState(table) == State::PreFlop;
    // Reset ahead of the early returns, so a new hand forgets the last combination even if the
    // player sits it out.
    if (preFlop) lastPlayersCombination = -1;
    if (!IsInHand(table, PLAYER_ID)) return;
    const Hand hand = GetSeatHand(table, PLAYER_ID);
    if (preFlop && hand.combination == ID_COMBINATION_HIGH_CARD) return;

    // A pair dealt before the flop is announced with a delay. If it is still just a pair on the
    // flop, the combination is unchanged and no sound plays, but the lights are set again without
    // waiting.
    const bool first = !std::exchange(table.shownPlayersCombination, true);
    if (std::exchange(lastPlayersCombination, hand.combination) != hand.combination)
        first ? sounds->PlaySoundInfoWithDelay() : sounds->PlaySoundInfo();
    scriptHandRankings->ShowCardsCombination(hand, preFlop || first);
    RestartRoutine(&CardsControllerScript::ShowPlayersCardsCombinationCoroutine, hand, preFlop || first);
}

// The hand is taken by value because the routine outlives the caller's local. Old lights stay on
// through the delay and go out just before the new ones come on.
Routine CardsControllerScript::ShowPlayersCardsCombinationCoroutine(Hand hand, bool delay) {
    if (delay) co_await Seconds(DELAY_SHOW_PLAYERS_COMBINATION);
    for (CardScript* card : CardsInPlay()) card->HideCardLight();
    for (int card : hand.CombinationCards()) Card(card).ShowCardLight();
}

void CardsControllerScript::HidePlayersCardsCombination() {
    // Stopped before the lights go out, or a routine still in its delay would light the cards
    // again.
    StopRoutine(&CardsControllerScript::ShowPlayersCardsCombinationCoroutine);
    for (CardScript* card : CardsInPlay()) card->HideCardLight();
}

void CardsControllerScript::ShowWinnersCardsCombination(const Payout& payout) {
    // Everything in play is dimmed first, then the winning cards are brought back. The kicker is
    // merely undimmed: it neither blinks nor rises.
    for (CardScript* card : CardsInPlay()) card->ShowDarkEffect();
    for (int seat : payout.winners) {
        const Hand hand = GetSeatHand(Record(), seat);
        for (int card : hand.CombinationCards()) {
            Card(card).HideDarkEffect();
            Card(card).BlinkCardLight(false, WINNER_BLINKS);
            Card(card).ShiftCardUp();
        }
    }
    if (payout.kicker != NO_CARD) Card(payout.kicker).HideDarkEffect();
}

// Has to run before the cards are discarded or stacked: they then drop out of CardsInPlay, and
// those moves make no ShiftCardDown call.
void CardsControllerScript::HideWinnersCardsCombination() {
    for (CardScript* card : CardsInPlay()) {
        card->HideCardLight();
        card->ShiftCardDown();
        card->HideDarkEffect();
    }
}

} // namespace Quorvel::Casino::Poker
