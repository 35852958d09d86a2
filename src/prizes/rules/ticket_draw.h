#pragma once

#include "core/defs/record_sizes.h"
#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quorvel {
class Random;
}

/// A scratch ticket is decided when it is drawn: win or loss, the winning kind and the prize, and then fifteen
/// symbols laid out so that exactly one combination of kind and amount (or none) shows three times.
namespace Quorvel::Casino::Prizes::TicketDraw {

inline constexpr int SLOTS = RecordSizes::TICKET_SYMBOLS;
inline constexpr int WINNING_SYMBOL_COUNT = 3;
/// An amount that a jackpot symbol which does not win carries.
inline constexpr std::int64_t NO_VALUE = -1;

struct Face {
    int winningSymbol = -1; // The winning kind, −1 for a losing ticket.
    std::array<int, SLOTS> indices{};
    std::array<std::int64_t, SLOTS> values{};
};

/// `level` is the ticket's jackpot level, which raises every prize on it.
Face CreateTicket(int kind, int level, float winProbability, Random& random);

/// What the face pays: the amount of the three winning symbols, or 0.
std::int64_t Prize(const Face& face);

/// Whether a kept face can be played as it stands at that jackpot level: every slot holds a kind with an amount of
/// the level, the winning kind shows exactly three times at one amount, and nothing else shows three times.
bool IsWellFormed(const Face& face, int kind, int level);

/// The parts of a symbol that the brush must all touch before it counts as uncovered.
class SymbolCover {
public:
    explicit SymbolCover(std::vector<Rect> colliders) : m_remaining(std::move(colliders)) {}

    /// True at the stroke that uncovers the symbol, and only then.
    bool Touch(const Rect& brush);
    bool IsScratched() const { return m_scratched; }

private:
    std::vector<Rect> m_remaining;
    bool m_scratched = false;
};

/// The zigzag of the auto-scratch, from the top down, over a surface of `size`, in the surface's own units with the
/// origin at its lower left corner.
std::vector<Vec2> AutoscratchPath(Vec2 size, int offset, Random& random);

} // namespace Quorvel::Casino::Prizes::TicketDraw
