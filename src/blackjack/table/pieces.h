#pragma once

#include "blackjack/rules/hand_rules.h"
#include "blackjack/table/table_defs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <vector>

namespace Quorvel::Casino::Blackjack {

class PlayerBlackjack;
class ChipBlackjack;
/// A chip of that id and value, as the racks and the bar make them.
ChipBlackjack& MakeChip(Object& parent, int id, std::int64_t value);

/// One card of the shoe, or the cut card. It shows its face or its back, and turns over.
class CardBlackjack : public Component {
public:
    WIRED(Image, picture);
    WIRED(Object, body);
    int ID = 0;
    int Value = 0;
    bool Visible = false;
    bool CutCard = false;

    void Init(int id, bool cutCard);
    /// Turns to the wanted side over the whole rotation time; nothing when it shows that side.
    Routine Turn(bool faceUp, float seconds);
    void ShowAt(bool faceUp) {
        Visible = faceUp;
        Refresh();
    }

private:
    void Refresh();
};

/// A chip on a field or in flight. Bar chips are the betting bar's own.
class ChipBlackjack : public Component {
public:
    WIRED(Image, picture);
    /// A bar chip's soft shadow under it and the glow round it while it is pressed; others have neither.
    Ref<Image> shadow;
    Ref<Image> glow;
    int ID = 0;
    std::int64_t Value = 0;
    bool AllIn = false;

    /// The glow shows while pressed; an all-in chip never glows.
    void SetGlow(bool on);
    /// The shadow shows on a chip that can be used; an all-in chip has none.
    void SetShadow(bool on);
};

/// The chips of one bet, stacked in a column for each value.
class BetFieldBlackjack : public Component {
public:
    WIRED(PlayerBlackjack, player);
    enum class Kind { Left, Right, Insurance };
    Kind kind = Kind::Left;

    std::int64_t Bet() const { return m_bet; }
    /// While bets are taken, the record keeps the left and right bets.
    void SetBet(std::int64_t bet);
    const std::vector<Ref<ChipBlackjack>>& Chips() const { return m_chips; }

    /// Makes the chips for an amount at a rack's world point and lays them on the field.
    Routine PlaceFromRack(Vec2 rack, std::int64_t value, bool updateMoney, bool animate, bool allIn);
    /// Lays a chip that is already on the table (a bar's copy).
    void AddChip(ChipBlackjack& chip, bool animate, bool updateMoney, bool playSound);
    /// Takes one chip back into the seat's money.
    void RemoveChip(ChipBlackjack& chip, bool playSound);
    void RemoveLastChip();
    /// A tap on one of the field's chips.
    void PressedChip(ChipBlackjack& chip);
    /// Takes every chip back into the seat's money.
    void RemoveAllChips();
    /// Flies every chip to a world point, column by column, and adds up what arrived into `handedOver`.
    Routine HandOver(Vec2 target, float rate);
    std::int64_t handedOver = 0;

private:
    void Update() override;
    Object& ColumnFor(const ChipBlackjack& chip, bool animate);
    std::optional<Vec2> FreeColumnSpace(float side) const;
    void Refund(std::int64_t value);

    std::vector<Ref<ChipBlackjack>> m_chips;
    std::int64_t m_bet = 0;
};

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
