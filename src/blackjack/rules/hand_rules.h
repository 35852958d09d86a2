#pragma once

#include <cstdint>
#include <string>

// A hand's sum with its one soft ace, what it pays, and how a computer player plays it.
namespace Quorvel::Casino::Blackjack {

/// Cards per deck.
inline constexpr int CARD_COUNT = 52;
/// By `(id mod 52) mod 13`: an ace, two to nine, then ten, jack, queen and king.
int CardValue(int id);
/// The picture of the shared card family: its values run from two to ace.
int KitCard(int id);

enum class Results { None, Win, Loss, Push, Bust, Blackjack };
/// "Win", "Loss" and so on, as the label spells them.
const char* ResultName(Results result);

/// Only one ace ever counts 11; `aceState` is 0 with none, 1 while one does and 2 once it was brought down to 1.
struct HandSum {
    int cardSum = 0;
    int aceState = 0;

    /// Sets the sum as a card adds or takes away its value; 0 resets.
    void Set(int value);
    void Add(int cardValue) { Set(cardSum + cardValue); }
    void Remove(int cardValue) { Set(cardSum - cardValue); }
    bool IsSoft() const { return aceState == 1; }
    /// "17", or "7/17" for a soft hand below 21.
    std::string Label() const;
};

/// What the dealer pays onto a field, or with the bet what comes back; insurance is paid in place of the hand.
std::int64_t GetWinValue(Results result, std::int64_t bet, bool insured, std::int64_t insuranceBet, bool includeBet);

/// The result of a hand that did not bust, against the dealer's sum. `None` for a hand that was paid before.
Results Settle(int sum, int dealerSum, Results earlier);

/// The insurance on a left bet.
constexpr std::int64_t InsuranceBet(std::int64_t bet) {
    return bet / 2;
}
/// Insurance is not asked of a bet of 1, of a seat that cannot pay half, nor of a hand of 21.
constexpr bool MayInsure(std::int64_t bet, std::int64_t money, int sum) {
    return bet != 1 && money >= bet / 2 && sum != 21;
}

enum class Move { Hit, Stand, DoubleDown, Split };
/// A computer player's choice by the sums alone; `dealer` counts an ace as 11.
Move ChooseMove(int sum, bool soft, int dealer, bool canSplit, bool canDoubleDown);

/// The dealer stands on every 17, a soft one as well.
constexpr bool DealerHits(int sum) {
    return sum <= 16;
}

} // namespace Quorvel::Casino::Blackjack
