/*
 * Turns card ids into values, keeps a hand's running sum with its soft ace, and decides results,
 * payouts and computer moves. An ace enters as 11, and the sum itself brings it down when needed,
 * so callers just add and remove raw card values. Apart from `HandSum`, the functions hold no
 * state.
 */
#include "blackjack/rules/hand_rules.h"

#include <array>

namespace Quorvel::Casino::Blackjack {

int CardValue(int id) {
    static constexpr std::array<int, 13> VALUES{11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    return VALUES[std::size_t(id % CARD_COUNT % 13)];
}

// Rotates each suit by one so that the ace comes last: id 0 becomes 12, id 1 becomes 0, and id 13,
// the next suit's ace, becomes 25.
int KitCard(int id) {
    const int card = id % CARD_COUNT;
    return (card % 13 + 12) % 13 + card / 13 * 13;
}

const char* ResultName(Results result) {
    static constexpr std::array<const char*, 6> NAMES{"", "Win", "Loss", "Push", "Bust", "Blackjack"};
    return NAMES[std::size_t(result)];
}

// An ace is recognised by a change of exactly 11, so cards must come one at a time. Two aces go
// 11, then 22 cut to 12, still soft. Ace and five make a soft 16; a ten lifts it to 26, which
// falls back to a hard 16.
void HandSum::Set(int value) {
    const int old = cardSum;
    cardSum = value;
    if (value == 0) return;
    if (value - old == -11) value += 10; // An ace went away; the one that stays counts 11.
    if (value - old == 11) {
        if (aceState == 0)
            aceState = 1;
        else
            value -= 10;
    }
    cardSum = value;
    if (value >= 22 && aceState == 1) {
        aceState = 2;
        cardSum = value - 10;
    }
}

std::string HandSum::Label() const {
    if (aceState == 1 && cardSum != 21) return std::to_string(cardSum - 10) + "/" + std::to_string(cardSum);
    return std::to_string(cardSum);
}

std::int64_t GetWinValue(Results result, std::int64_t bet, bool insured, std::int64_t insuranceBet, bool includeBet) {
    const std::int64_t own = includeBet ? bet : 0;
    // With the insurance at half the bet, rounded down, this equals the bet: 25 insured by 12
    // gives 1 + 24 = 25.
    if (insured && includeBet == (result == Results::Win)) return bet % 2 + 2 * insuranceBet;
    switch (result) {
    // Three to two, with the odd half rounded up: a bet of 25 pays 25 + 12 + 1 = 38, before any
    // `own`.
    case Results::Blackjack: return own + bet + bet / 2 + bet % 2;
    case Results::Win: return own + bet;
    case Results::Push: return 0;
    default: return -own;
    }
}

// Busted hands must be kept out by the caller, since a 23 would beat a dealer's 20 here.
Results Settle(int sum, int dealerSum, Results earlier) {
    if (sum == dealerSum) return Results::Push;
    if (earlier != Results::None) return Results::None;
    if (dealerSum < sum || dealerSum > 21) return Results::Win;
    return Results::Loss;
}

Move ChooseMove(int sum, bool soft, int dealer, bool canSplit, bool canDoubleDown) {
    const int s = sum, d = dealer;
    if (canSplit && (((s == 2 || s == 3) && d < 8) || s == 8 || s == 12 || (s == 7 && d <= 7) || (s == 6 && d < 7)))
        return Move::Split;
    if (canDoubleDown && (s == 11 || (s == 10 && d <= 9) || (s == 9 && d <= 6))) return Move::DoubleDown;
    // A soft hand ignores the dealer's card: 17 draws, 18 stands.
    if (soft) return s < 18 ? Move::Hit : Move::Stand;
    const bool hit = (d >= 7 && s < 17) || (d >= 4 && d <= 6 && s < 12) || ((d == 2 || d == 3) && s <= 12);
    return hit ? Move::Hit : Move::Stand;
}

} // namespace Quorvel::Casino::Blackjack
