/*
 * Plays the dealer's hand animations and moves the cards to match them, by timing alone. Each
 * routine asks the croupier for the length of an animation, starts it, and waits out that length,
 * split where a card or the deck must appear or vanish partway. Where a card ends up comes from
 * the record through GetPlace, so the rules must have dealt or discarded it before its routine
 * runs. The deck on the table is hidden some time after the hands reach for it and shown again
 * when they put it down.
 */
#include "poker/table/cards/dealing_script.h"

#include "poker/seats/croupier_script.h"
#include "poker/seats/sounds_script.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using Animation = CroupierScript::AnimationType;

namespace {

/// How a card leaves the dealer's hand. Its times are those of a throw at normal speed.
struct Throw {
    float scale;     // When it is let go.
    // In seconds before the end of the throw, not a fraction: 0.275 lets the card go 0.275 s
    // before the end at normal speed.
    float remaining; // Of the throw, when it is let go.
    float flight;
};

// Indexed by seat, so the order of the rows matters.
constexpr BySeat<Throw> THROWS_TO_SEATS{{{0.725f, 0.275f, DURATION_DEAL_CARD_TO_PLAYER},
                                         {0.725f, 0.275f, DURATION_DEAL_CARD_TO_PLAYER + 0.05f},
                                         {0.725f, 0.275f, DURATION_DEAL_CARD_TO_PLAYER - 0.025f},
                                         {0.775f, 0.33f, DURATION_DEAL_CARD_TO_PLAYER - 0.03f},
                                         {0.75f, 0.275f, DURATION_DEAL_CARD_TO_PLAYER + 0.05f}}};
// Indexed by board slot; the last two cards are let go slightly larger than the first three.
constexpr std::array<Throw, COMMUNITY_CARDS> THROWS_TO_BOARD{{{0.725f, 0.275f, DURATION_DEAL_CARD_TO_COMMUNITY},
                                                              {0.725f, 0.275f, DURATION_DEAL_CARD_TO_COMMUNITY},
                                                              {0.725f, 0.275f, DURATION_DEAL_CARD_TO_COMMUNITY},
                                                              {0.75f, 0.275f, DURATION_DEAL_CARD_TO_COMMUNITY},
                                                              {0.75f, 0.275f, DURATION_DEAL_CARD_TO_COMMUNITY}}};

// What is left of the hands' movement when the deck, or a burnt card, touches the table.
constexpr float PLACE_CARDS_DELAY_SHORTEN = 0.32f;
constexpr float DISCARD_CARD_DELAY_SHORTEN = 0.55f;

} // namespace

// Read from the croupier's animation rather than kept in a flag here, so the hand animation that
// was played last decides whether the next routine has to lift the deck.
bool DealingScript::HoldsDeck() const {
    return scriptCroupier->IsAnimationReadyForDeal();
}

// Runs beside the caller, which goes on waiting for the whole animation. Restarting drops a lift
// that is still pending.
void DealingScript::TakeDeckAfter(float delay) {
    RestartRoutine(&DealingScript::TakeDeckCoroutine, delay);
}

Routine DealingScript::TakeDeckCoroutine(float delay) {
    co_await Seconds(delay);
    scriptCards->LiftCardsFromStack();
}

Routine DealingScript::ShuffleCardsAnimation() {
    scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_SHUFFLE_CARDS);
    sounds->PlaySoundCardsShuffleWithDelay();
    // DELAY_BEFORE_LIFT_CARDS has an entry for each animation that picks up the deck: 0 for
    // lifting, 1 for shuffling, 2 for discarding.
    TakeDeckAfter(DELAY_BEFORE_LIFT_CARDS[1]);
    co_await Seconds(scriptCroupier->GetAnimationDuration(Animation::ShuffleCards));
    if (PLACE_CARDS_AFTER_SHUFFLE)
        co_await PlaceCardsAnimation();
    else
        scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_IDLE_DEAL);
}

Routine DealingScript::LiftCardsAnimation() {
    // DealInitialDrawCardCoroutine awaits this before each card, so a deck already in hand must
    // cost no animation.
    if (HoldsDeck()) co_return;
    scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_LIFT_CARDS);
    sounds->PlaySoundCardsLiftWithDelay();
    TakeDeckAfter(DELAY_BEFORE_LIFT_CARDS[0]);
    co_await Seconds(scriptCroupier->GetAnimationDuration(Animation::LiftCards));
}

Routine DealingScript::PlaceCardsAnimation() {
    scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_PLACE_CARDS);
    sounds->PlaySoundCardsPlaceWithDelay();
    // The deck shows up on the table 0.32 s before the animation ends, and the rest is waited out
    // below. An animation of 2 s would show it at 1.68 s and still last 2 s in all.
    co_await Seconds(scriptCroupier->GetAnimationDuration(Animation::PlaceCards) - PLACE_CARDS_DELAY_SHORTEN);
    scriptCards->PlaceCardsToStack();
    co_await Seconds(PLACE_CARDS_DELAY_SHORTEN);
    scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_IDLE_HANDS);
}

Routine DealingScript::DealCardCoroutine(DealtCard dealt) {
    // Either the seat or the slot is meaningful: a board card has NO_SEAT and its slot, a seat's
    // card has slot -1. The pair selects the animation and its length.
    const int slot = dealt.seat == NO_SEAT ? dealt.orderId : -1;
    const float duration = scriptCroupier->GetAnimationDuration(Animation::DealCard, dealt.seat, slot);
    scriptCroupier->PlayHandsAnimation(CroupierScript::ID_HANDS_ANIMATION_DEAL_CARD, dealt.seat, slot);
    sounds->PlaySoundCardPlace();
    // Started without being awaited, so the card can still be in flight when this routine returns
    // and the hands begin the next throw.
    StartRoutine(MoveCardCoroutine(dealt, duration));

    const bool farSide = dealt.seat >= 3 || slot == COMMUNITY_CARDS - 1;
    // After the last card the wait is cut short by DURATION_BEFORE_LAST_CARD_2 for seats 3 and up
    // and the last board slot, and by DURATION_BEFORE_LAST_CARD otherwise. Other cards wait the
    // full throw.
    co_await Seconds(duration - (!dealt.last ? 0 : farSide ? DURATION_BEFORE_LAST_CARD_2 : DURATION_BEFORE_LAST_CARD));
}

Routine DealingScript::MoveCardCoroutine(DealtCard dealt, float throwDuration) {
    const bool toSeat = dealt.seat != NO_SEAT;
    const Throw motion = toSeat ? THROWS_TO_SEATS[dealt.seat] : THROWS_TO_BOARD[dealt.orderId];
    CardScript& card = scriptCards->Card(dealt.card);
    // Set before the wait, so that SetStackShown no longer treats a card being thrown as part of
    // the stack.
    card.placement = GetPlacement(Record(), dealt.card);
    // Throw times are for normal speed and are divided by the time scale: at double speed, 0.275 s
    // would become 0.1375 s.
    co_await Seconds(throwDuration - motion.remaining / CroupierScript::TIME_SCALE_DEAL);

    // Looked up after the wait, so the flight aims at where the record and the seat have the card
    // when it is let go.
    const auto [pose, scale, beside] = scriptCards->GetPlace(dealt.card);
    const int start = toSeat ? CroupierScript::DEAL_START_POS_FOR_PLAYER[dealt.seat]
                             : CroupierScript::DEAL_START_POS_FOR_COMMUNITY[dealt.orderId];
    // Jumps face down to the dealer's hand at the size it has there. Init ends every movement, so
    // it must come before SetPosition starts the flight.
    card.Init(Layout::DEAL_START[start], motion.scale, false, false);
    card.Owner().SetAsLastSibling();
    card.SetPosition(pose, scale, motion.flight / CroupierScript::TIME_SCALE_DEAL, beside);
    if (!Record().cardsShown[dealt.card]) co_return;
    if (toSeat)
        card.ShowCardWhileDealCard(DURATION_DEAL_CARD_TO_PLAYER, DURATION_ROTATE_CARD_1);
    else
        card.ShowCardWhileDealCard(DURATION_DEAL_CARD_TO_COMMUNITY, DURATION_ROTATE_CARD_2);
}

Routine DealingScript::DiscardCardCoroutine(int number) {
    // Read once before the new animation starts, so the animation, sounds and wait below all
    // follow the same choice.
    const bool lift = !HoldsDeck();
    scriptCroupier->PlayHandsAnimation(lift ? CroupierScript::ID_HANDS_ANIMATION_DISCARD_CARD
                                            : CroupierScript::ID_HANDS_ANIMATION_DISCARD_CARD_2);
    if (lift) {
        sounds->PlaySoundCardsLiftWithDelay();
        TakeDeckAfter(DELAY_BEFORE_LIFT_CARDS[2]);
    }
    // Lifting the deck first puts both sounds 0.9 s later: 1.2 against 0.3, and 1.5 against 0.6.
    sounds->PlaySoundCardPlaceWithDelay(lift ? 1.2f : 0.3f);
    sounds->PlaySoundTransferChipsWithDelay(lift ? 1.5f : 0.6f);
    const Animation animation = lift ? Animation::DiscardCard : Animation::DiscardCard2;
    co_await Seconds(scriptCroupier->GetAnimationDuration(animation) - DISCARD_CARD_DELAY_SHORTEN);

    // The record must already count the card as discarded, or GetPlace would return some other
    // place.
    const CardsControllerScript::Place place = scriptCards->GetPlace(number);
    CardScript& card = scriptCards->Card(number);
    // Also makes MoveCardsToDiscards pass this card over later. The card is laid down without a
    // slide, 0.55 s before the hands finish.
    card.placement = Placement::DiscardedCards;
    card.Init(place.pose, place.scale, false, false);
    card.Owner().SetAsLastSibling();
    co_await Seconds(DISCARD_CARD_DELAY_SHORTEN);
}

} // namespace Quorvel::Casino::Poker
