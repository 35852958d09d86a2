#pragma once

#include "engine/base/random.h"

#include <vector>

// Where every card of the table is: in the shoe, in a hand, in the tray, or the cut card once it came out.
namespace Quorvel::Casino::Blackjack {

/// Halves go to the even neighbour.
int RoundHalfEven(float value);

/// The order of a stack, bottom first, with a new generator seeded from `random` for each shuffle.
void Shuffle(std::vector<int>& stack, Random& random);

/// The shoe deals from the back. Cards ids run from 0 to `52 × decks`, the last being the cut card.
class Shoe {
public:
    explicit Shoe(int decks) : m_decks(decks) {}

    int Decks() const { return m_decks; }
    int CutCardId() const { return 52 * m_decks; }
    int TotalCards() const { return 52 * m_decks + 1; }

    /// A shuffled shoe with that share dealt before the cut card comes out.
    void Build(float cutShare, Random& random);
    /// Keeps the counts and the cut card's place of an earlier shoe, with new cards. False when they do not add up.
    bool Rebuild(int cardsInShoe, int cardsInTray, int cutCardPosition, Random& random);

    /// The cut card has come out: the next game needs a new shoe.
    bool NeedsShuffle() const { return m_cutCardOut; }
    /// Takes the top card, passing over the cut card; refills an empty shoe from the tray without a cut. −1 only when
    /// no card is left anywhere.
    int Draw(Random& random);
    void Discard(int card) { m_tray.push_back(card); }

    /// Gathers the shoe and the tray (hands must be empty) into a shuffled stack without the cut card.
    std::vector<int> Gather(Random& random);
    /// Puts a cut stack into the shoe: the stack's top is dealt first, and the cut card lies below `cutIndex` cards.
    void Fill(const std::vector<int>& stack, int cutIndex);
    /// The share that a drop on spread card `k` deals before the cut: the cut card's index in a stack.
    static int CutIndex(int k, int maxCardsToCut, int decks);

    /// Brings cards of these values to the top, the first value dealt first.
    void PlaceAtBeginning(const std::vector<int>& values);

    /// Bottom first; the cut card included while it is in.
    const std::vector<int>& Cards() const { return m_shoe; }
    const std::vector<int>& Tray() const { return m_tray; }
    /// Counted from the bottom; −1 when it is out.
    int CutCardPosition() const;
    /// The last refill from the tray happened during the last `Draw`.
    bool Refilled() const { return m_refilled; }

private:
    int m_decks;
    std::vector<int> m_shoe;
    std::vector<int> m_tray;
    bool m_cutCardOut = false;
    bool m_refilled = false;
};

} // namespace Quorvel::Casino::Blackjack
