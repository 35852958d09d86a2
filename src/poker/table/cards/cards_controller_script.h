#pragma once

#include "poker/table/cards/card_script.h"
#include "poker/table/rules/pots.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

/// The 52 cards on the table: where they lie, how they leave, and which of them are lit.
class CardsControllerScript : public TablePart {
public:
    static constexpr float SCALE_CARDS_STACK = 0.725f;
    static constexpr float SCALE_DISCARDED_CARDS = 0.725f;

    struct Place {
        Layout::Pose pose;
        float scale = 1;
        /// The seat whose cards lie there.
        const Object* beside = nullptr;
    };

    std::array<Ref<CardScript>, PokerDefs::TOTAL_CARDS> cards;
    WIRED(HandRankingsScript, scriptHandRankings);

    CardScript& Card(int card) const { return *cards[card]; }
    /// Where the record has that card.
    Place GetPlace(int card) const;

    void Awake() override;
    /// Lays out every card as the record has it.
    void InitCards();
    /// The deck is not seen on the table while the dealer holds it.
    void LiftCardsFromStack() { SetStackShown(false); }
    void PlaceCardsToStack() { SetStackShown(true); }
    /// Dims the cards that the record marks.
    void ShowDarkEffects();

    /// Throws a seat's cards onto the discards.
    void FoldCards(int seat);
    Routine ShowSeatCardsCoroutine(int seat);
    /// Discards every card of the seats and the board, in the record too.
    void DiscardPlayedCards();
    void MoveCardsToStack();

    /// Lights the player's best hand, once it is worth showing, and announces a new one.
    void CheckPlayersCombination();
    void HidePlayersCardsCombination();
    void ShowWinnersCardsCombination(const Payout& payout);
    void HideWinnersCardsCombination();

private:
    /// Face up at a seat on the right of the table the first card lies over the second, which would cover its corner.
    /// With `shown`, as if they were face up already.
    void KeepCornersInView(int seat, bool shown);
    void SetStackShown(bool shown);
    /// Sends after them the cards that the record has discarded.
    void MoveCardsToDiscards(float duration);
    std::vector<CardScript*> CardsInPlay() const;
    Routine ShowPlayersCardsCombinationCoroutine(Hand hand, bool delay);

    int lastPlayersCombination = -1;
};

} // namespace Quorvel::Casino::Poker
