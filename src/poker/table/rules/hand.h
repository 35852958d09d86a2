#pragma once

#include "poker/table/rules/table_defs.h"

#include <span>
#include <vector>

namespace Quorvel::Casino::Poker {

/// The best five of a seat's cards.
struct Hand {
    int combination = -1;
    /// The combination's own cards, then the kickers from the highest; `NO_CARD` where there are fewer than five.
    /// Straights and flushes run upwards, and of two groups the lower comes first.
    std::array<int, 5> cards{NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD};

    std::span<const int> CombinationCards() const {
        return std::span(cards).first(PokerDefs::COMBINATION_CARDS_COUNT[combination]);
    }
};

/// For one to seven card numbers. Of equal cards the earlier is taken.
Hand GetCombination(std::span<const int> cards);

struct BestCards {
    std::vector<int> winners; // Ascending.
    int kicker = NO_CARD;     // The card that decided between equal combinations, if one did.
};

/// Compares the seats' hands; one without a combination does not take part.
BestCards GetBestCards(const BySeat<Hand>& hands);

} // namespace Quorvel::Casino::Poker
