#pragma once

#include "blackjack/rules/hand_rules.h"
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

    HandSum sum;
    Results result = Results::None;
    bool CanDoubleDown = false;
    bool DoubleDownDone = false;
    bool ResultShown = false;
    bool active = false;
    std::vector<Ref<CardBlackjack>> cards;

    int CardSum() const { return sum.cardSum; }
    int GetCardCount() const { return int(cards.size()); }
    /// The values of the cards, in the order they came.
    std::vector<int> CardValues() const;
    float RestingScale() const;

    /// The card flies in, turns to the wanted side and is counted when it is face up.
    Routine AddCard(CardBlackjack& card, bool hidden, int alignToCount);
    void RegisterCard(const CardBlackjack& card);
    CardBlackjack* RemoveCard();
    Routine Activate(bool value);
    /// Shows a result in the label, with its sound for the human.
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
};

} // namespace Quorvel::Casino::Blackjack
