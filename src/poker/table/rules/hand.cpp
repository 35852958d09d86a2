/*
 * Finds the best five cards in a list and compares the hands of all seats. CardsAnalysis counts
 * values and suits once, tries the combinations from the strongest down, and fills the slots left
 * over with the highest remaining cards. Each combination puts its cards in a fixed pattern of
 * slots, and DecidingSlots relies on that pattern when GetBestCards breaks ties, so the two must
 * change together.
 */
#include "poker/table/rules/hand.h"

#include <algorithm>
#include <bit>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

constexpr int ANY_SUIT = -1;
constexpr int NONE = -1;

/// Finds the combination in a list of cards and picks the five that show it.
class CardsAnalysis {
public:
    explicit CardsAnalysis(std::span<const int> cards) : m_cards(cards) {
        for (int card : cards) AddCardForAnalysis(card);
        for (int suit = 0; suit < TOTAL_CARD_SUITS; ++suit)
            if (std::popcount(m_suitValues[suit]) >= 5) m_flushSuit = suit;
    }

    Hand Best() {
        // The order matters twice: the first test that holds names the hand, and it also fills the
        // slots. A test that fails must take nothing, since the next one starts from the same
        // empty hand.
        m_hand.combination = IsRoyalFlush()      ? ID_COMBINATION_ROYAL_FLUSH
                             : IsStraightFlush() ? ID_COMBINATION_STRAIGHT_FLUSH
                             : IsFourOfAKind()   ? ID_COMBINATION_FOUR_OF_A_KIND
                             : IsFullHouse()     ? ID_COMBINATION_FULL_HOUSE
                             : IsFlush()         ? ID_COMBINATION_FLUSH
                             : IsStraight()      ? ID_COMBINATION_STRAIGHT
                             : IsThreeOfAKind()  ? ID_COMBINATION_THREE_OF_A_KIND
                             : IsTwoPair()       ? ID_COMBINATION_TWO_PAIR
                             : IsOnePair()       ? ID_COMBINATION_ONE_PAIR
                                                 : ID_COMBINATION_HIGH_CARD;
        SortCardsFromHighest();
        return m_hand;
    }

private:
    void AddCardForAnalysis(int card) {
        ++m_valuesCount[CardValue(card)];
        m_suitValues[CardSuit(card)] |= 1u << CardValue(card);
    }

    /// Fills the slots that the combination has left.
    void SortCardsFromHighest() {
        // Cards already taken are skipped. With A A K K Q Q J the two pairs fill four slots and
        // one queen becomes the fifth; a straight or a flush leaves nothing to fill.
        for (int value = CARD_VALUE_A; value >= 0 && m_filled < 5; --value) Take(value, 5 - m_filled);
    }

    // Each test takes the combination's cards if it holds.
    bool IsRoyalFlush() { return m_flushSuit != NONE && RunTop(m_flushSuit) == CARD_VALUE_A && TakeRun(m_flushSuit); }
    bool IsStraightFlush() { return m_flushSuit != NONE && TakeRun(m_flushSuit); }
    bool IsFourOfAKind() { return TakeGroup(4); }
    bool IsFullHouse() { return TakeGroups(3, 2); }
    bool IsStraight() { return TakeRun(ANY_SUIT); }
    bool IsThreeOfAKind() { return TakeGroup(3); }
    bool IsTwoPair() { return TakeGroups(2, 2); }
    bool IsOnePair() { return TakeGroup(2); }

    bool IsFlush() {
        if (m_flushSuit == NONE) return false;
        // Clearing the lowest bit drops the smallest value until five are left: 2 4 7 9 J K loses
        // the 2.
        unsigned values = m_suitValues[m_flushSuit];
        while (std::popcount(values) > 5) values &= values - 1;
        // Runs from the lowest value up, so the highest card lands in slot 4, where DecidingSlots
        // starts for a flush.
        for (; values; values &= values - 1) Take(std::countr_zero(values), 1, m_flushSuit);
        return true;
    }

    /// The top value of the highest five in a row.
    int RunTop(int suit) const {
        const unsigned values = suit == ANY_SUIT ? m_suitValues[0] | m_suitValues[1] | m_suitValues[2] | m_suitValues[3]
                                                 : m_suitValues[suit];
        // Shifting by one makes room at bit 0 for the low ace, so a value v stands at bit v + 1.
        const unsigned ladder = values << 1 | values >> CARD_VALUE_A; // The ace also stands below the two.
        // A bit survives only if the four below it are set too. A 2 3 4 5 sets bits 0 to 4, and
        // just bit 4 survives.
        const unsigned tops = ladder & ladder << 1 & ladder << 2 & ladder << 3 & ladder << 4;
        // Takes the highest surviving bit and undoes the shift: bit 4 has width 5, which gives 3,
        // the value of the five.
        return tops ? int(std::bit_width(tops)) - 2 : NONE;
    }

    bool TakeRun(int suit) {
        const int top = RunTop(suit);
        if (top == NONE) return false;
        // The low ace shows up as value -1 and is taken first, so slot 4 holds the five and the
        // hand ranks as five-high.
        for (int value = top - 4; value <= top; ++value) Take(value < 0 ? CARD_VALUE_A : value, 1, suit);
        return true;
    }

    int HighestGroup(int size, int except = NONE) const {
        // A larger group also counts, so of two threes the lower one can serve as the pair: 9 9 9
        // 4 4 4 gives 9 9 9 with 4 4.
        for (int value = CARD_VALUE_A; value >= 0; --value)
            if (m_valuesCount[value] >= size && value != except) return value;
        return NONE;
    }

    bool TakeGroup(int size) {
        const int value = HighestGroup(size);
        if (value != NONE) Take(value, size);
        return value != NONE;
    }

    bool TakeGroups(int firstSize, int secondSize) {
        const int first = HighestGroup(firstSize);
        const int second = first == NONE ? NONE : HighestGroup(secondSize, first);
        if (second == NONE) return false;
        // The lower group goes first. Two pairs lie as low, low, high, high, kicker, and a full
        // house as 5 5 K K K or 5 5 5 K K.
        if (second < first) Take(second, secondSize);
        Take(first, firstSize);
        if (second > first) Take(second, secondSize);
        return true;
    }

    void Take(int value, int count, int suit = ANY_SUIT) {
        if (m_valuesCount[value] == 0) return;
        for (size_t i = 0; i < m_cards.size() && count > 0; ++i) {
            const int card = m_cards[i];
            // Skips cards by position in the list, so the same card never fills two slots.
            if (m_taken >> i & 1 || CardValue(card) != value || (suit != ANY_SUIT && CardSuit(card) != suit)) continue;
            m_taken |= 1u << i;
            m_hand.cards[m_filled++] = card;
            --count;
        }
    }

    // Not owned: the list must outlive the analysis, which lasts only for the call in
    // GetCombination.
    std::span<const int> m_cards;
    std::array<int, TOTAL_CARD_VALUES> m_valuesCount{};
    std::array<unsigned, TOTAL_CARD_SUITS> m_suitValues{};
    int m_flushSuit = NONE;
    Hand m_hand;
    int m_filled = 0;
    // One bit for each position in m_cards, which limits the list to the width of an unsigned.
    unsigned m_taken = 0;
};

/// The slots that decide between two hands of one combination, in order.
std::vector<int> DecidingSlots(const Hand& hand) {
    switch (hand.combination) {
    case ID_COMBINATION_HIGH_CARD: return {0, 1, 2, 3, 4};
    case ID_COMBINATION_ONE_PAIR: return {0, 2, 3, 4};
    case ID_COMBINATION_TWO_PAIR: return {2, 0, 4};
    case ID_COMBINATION_THREE_OF_A_KIND: return {0, 3, 4};
    case ID_COMBINATION_FLUSH: return {4, 3, 2, 1, 0};
    case ID_COMBINATION_FULL_HOUSE: // The middle card always belongs to the three.
        // In K K K A A the first and middle cards match, so the pair is at slot 4; in 5 5 K K K
        // they differ and it is at slot 0.
        return {2, CardValue(hand.cards[0]) == CardValue(hand.cards[2]) ? 4 : 0};
    case ID_COMBINATION_FOUR_OF_A_KIND: return {0, 4};
    default: return {4};
    }
}

} // namespace

Hand GetCombination(std::span<const int> cards) {
    return CardsAnalysis(cards).Best();
}

BestCards GetBestCards(const BySeat<Hand>& hands) {
    // Relies on the combination numbers growing with strength; a negative one means that the seat
    // has no hand, and if all are negative there are no winners.
    const Hand& best = *std::ranges::max_element(hands, {}, &Hand::combination);
    BestCards result;
    if (best.combination < 0) return result;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (hands[seat].combination == best.combination) result.winners.push_back(seat);

    const size_t steps = DecidingSlots(best).size();
    for (size_t step = 0; step < steps && result.winners.size() > 1; ++step) {
        // Looked up for each seat, because two full houses may keep their pairs at different ends.
        const auto slot = [&](int seat) { return DecidingSlots(hands[seat])[step]; };
        const auto value = [&](int seat) { return CardValue(hands[seat].cards[slot(seat)]); };
        const int leader = *std::ranges::max_element(result.winners, {}, value);
        // Seats equal to the leader stay in, so those still level after the last step share the
        // win.
        std::erase_if(result.winners, [&](int seat) { return value(seat) < value(leader); });
        // The kickers fill the last slots. With a pair of nines each, slot 0 is level; an ace
        // against a king in slot 2 then decides, and the ace is reported. A win by a higher pair,
        // or a shared one, sets no kicker.
        if (result.winners.size() == 1 && slot(leader) >= 5 - COMBINATION_KICKERS_COUNT[best.combination])
            result.kicker = hands[leader].cards[slot(leader)];
    }
    return result;
}

} // namespace Quorvel::Casino::Poker
