#pragma once

#include "blackjack/rules/round.h"
#include "blackjack/table/pieces/bet_field.h"
#include "blackjack/table/pieces/card.h"
#include "blackjack/table/table_defs.h"
#include "engine/ui/label.h"

#include <vector>

namespace Quorvel::Casino::Blackjack {

class PlayerBlackjack;

/// One hand of cards with its sum label; the dealer has one, each seat a left and a right.
class HandBlackjack : public Component {
public:
    WIRED(Object, cardField);
    WIRED(Image, sumBg);
    WIRED(Label, sumText);
    WIRED(BetFieldBlackjack, betField);
    Ref<PlayerBlackjack> player;
    bool isDealer = false;
    /// From one card's middle to the next one's, and the most that the hand spreads over; 0 spreads without end.
    float cardStep = TIMES.cardSpacing * CARD_WIDTH;
    float maxSpread = 0;

    /// The hand's part of the round's record, which the table binds; the hand shows it and changes nothing of it.
    const HandState* state = nullptr;
    /// The result that the label shows.
    Results shownResult = Results::None;
    bool active = false;
    std::vector<Ref<CardBlackjack>> cards;

    const HandState& State() const;
    int CardSum() const { return State().sum.cardSum; }
    bool Settled() const { return State().settled; }
    int GetCardCount() const { return int(cards.size()); }
    float RestingScale() const;

    /// The card flies in and turns to the wanted side; the table counts it once it lies there.
    Routine AddCard(CardBlackjack& card, bool hidden, int alignToCount);
    CardBlackjack* RemoveCard();
    Routine Activate(bool value);
    /// Shows a result in the label, with its sound for the human; the record holds the result the hand is paid by.
    Routine AnimateResultText(Results newResult);
    void SetResult(Results newResult);
    std::int64_t GetWinValue(bool includeBet) const;
    void ResetHand();
    void UpdateLabel();

private:
    void Start() override { DrawOverField(false); }
    /// The active hand lies over its bet's chips, a resting one under them.
    void DrawOverField(bool over);
    Vec2 CardPlace(int index, int count) const;
    float Step(int count) const;
};

} // namespace Quorvel::Casino::Blackjack
