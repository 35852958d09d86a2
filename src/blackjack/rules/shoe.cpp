/*
 * Keeps the cards of several decks as ids in two stacks, one to deal from and one of discards,
 * with one extra id for the cut card. A shoe is filled by Build, by Rebuild from earlier counts,
 * or by Fill from a stack that Gather collected; Draw then takes from the back until both stacks
 * are empty. Meeting the cut card only raises a flag, which the next filling clears.
 */
#include "blackjack/rules/shoe.h"

#include "blackjack/rules/hand_rules.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Casino::Blackjack {

int RoundHalfEven(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

void Shuffle(std::vector<int>& stack, Random& random) {
    // One number is taken from the caller's generator per shuffle, however large the stack.
    Random generator(random.Next());
    for (int n = int(stack.size()); n > 1;) {
        // Picks among the cards not yet placed, the last one included, so a card may stay where it
        // is.
        const int j = generator.Range(0, n);
        --n;
        std::swap(stack[std::size_t(j)], stack[std::size_t(n)]);
    }
}

void Shoe::Build(float cutShare, Random& random) {
    std::vector<int> stack(std::size_t(52 * m_decks));
    for (int id = 0; id < 52 * m_decks; ++id) stack[std::size_t(id)] = id;
    Shuffle(stack, random);
    m_tray.clear();
    Fill(stack, RoundHalfEven(cutShare * float(52 * m_decks)));
}

bool Shoe::Rebuild(int cardsInShoe, int cardsInTray, int cutCardPosition, Random& random) {
    // The shoe's count includes the cut card: with one deck, 40 and 13 make the required 53. A
    // refusal leaves the shoe untouched.
    if (cardsInShoe + cardsInTray != TotalCards() || cutCardPosition < 0 || cutCardPosition >= cardsInShoe)
        return false;
    std::vector<int> stack(std::size_t(52 * m_decks));
    for (int id = 0; id < 52 * m_decks; ++id) stack[std::size_t(id)] = id;
    Shuffle(stack, random);
    m_shoe.clear();
    m_tray.clear();
    std::size_t next = 0;
    for (int position = 0; position < cardsInShoe; ++position)
        m_shoe.push_back(position == cutCardPosition ? CutCardId() : stack[next++]);
    while (next < stack.size()) m_tray.push_back(stack[next++]);
    m_cutCardOut = false;
    return true;
}

int Shoe::Draw(Random& random) {
    m_refilled = false;
    while (true) {
        if (m_shoe.empty()) {
            if (m_tray.empty()) return -1;
            // A game that used up the shoe goes on with the tray, shuffled; the cut card stays out.
            std::vector<int> stack = std::move(m_tray);
            m_tray.clear();
            Shuffle(stack, random);
            m_shoe.assign(stack.rbegin(), stack.rend());
            m_refilled = true;
        }
        const int card = m_shoe.back();
        m_shoe.pop_back();
        // The cut card may have been the last one, so the loop goes round to the refill check.
        if (card != CutCardId()) return card;
        m_cutCardOut = true;
    }
}

std::vector<int> Shoe::Gather(Random& random) {
    std::vector<int> stack;
    for (const int card : m_shoe)
        if (card != CutCardId()) stack.push_back(card);
    stack.insert(stack.end(), m_tray.begin(), m_tray.end());
    m_shoe.clear();
    m_tray.clear();
    Shuffle(stack, random);
    return stack;
}

void Shoe::Fill(const std::vector<int>& stack, int cutIndex) {
    std::vector<int> withCut = stack;
    // Exactly `cutIndex` cards are dealt before the cut card; the clamp also allows it first or
    // last.
    withCut.insert(withCut.begin() + std::clamp(cutIndex, 0, int(stack.size())), CutCardId());
    // Each card goes to the shoe's bottom, so the stack's bottom card is dealt first.
    m_shoe.assign(withCut.rbegin(), withCut.rend());
    m_cutCardOut = false;
}

int Shoe::CutIndex(int k, int maxCardsToCut, int decks) {
    const float share = float(k) / float(maxCardsToCut);
    // With 6 decks, card 10 of 40 gives 312 × 0.25 = 78.
    return RoundHalfEven(float(52 * decks) * share);
}

void Shoe::PlaceAtBeginning(const std::vector<int>& values) {
    const int count = int(m_shoe.size());
    const auto at = [&](int fromTop) -> int& { return m_shoe[std::size_t(count - 1 - fromTop)]; };
    for (int i = 0; i < int(values.size()) && i < count; ++i) {
        if (at(i) != CutCardId() && CardValue(at(i)) == values[std::size_t(i)]) continue;
        // Searching below `i` leaves the places already set alone; a value not found leaves its
        // place as it was.
        for (int j = i + 1; j < count; ++j)
            if (at(j) != CutCardId() && CardValue(at(j)) == values[std::size_t(i)]) {
                std::swap(at(i), at(j));
                break;
            }
    }
}

int Shoe::CutCardPosition() const {
    const auto found = std::find(m_shoe.begin(), m_shoe.end(), CutCardId());
    return found == m_shoe.end() ? -1 : int(found - m_shoe.begin());
}

} // namespace Quorvel::Casino::Blackjack
