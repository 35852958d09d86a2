/*
 * Draws a scratch ticket, checks a saved one and supports the scratching itself. `CreateTicket`
 * first settles the win, its kind and its prize, then scatters the symbols through `Layout`, and
 * `Prize` later reads the amount back from the face. `IsWellFormed` tests a face against the same
 * rules without drawing anything. `SymbolCover` and `AutoscratchPath` deal with the brush and do
 * not affect what a ticket pays.
 */
#include "prizes/rules/ticket_draw.h"

#include "engine/base/random.h"
#include "prizes/rules/ticket_defs.h"

#include <cmath>
#include <map>

namespace Quorvel::Casino::Prizes::TicketDraw {
namespace {

using namespace TicketDefs;

class Layout {
public:
    Layout(Face& face, Random& random) : m_face(face), m_random(random) {
        // -1 marks a slot as empty, which `Put` relies on to find a place.
        m_face.indices.fill(-1);
        m_face.values.fill(NO_VALUE);
    }

    // Tries random slots until one is empty, so at least one must be left or the loop never ends.
    void Put(int kind, std::int64_t value) {
        int slot = 0;
        do slot = m_random.Range(0, SLOTS);
        while (m_face.indices[slot] != -1);
        m_face.indices[slot] = kind;
        m_face.values[slot] = value;
    }

private:
    Face& m_face;
    Random& m_random;
};

// Walks the running total up to a random point: with the lucky weights, 50 passes 22.5 and 45 and
// stops at 67.5, which is kind 2. The last kind is the fallback should rounding keep the total
// below the point.
int DrawKind(int kind, Random& random) {
    const auto& weights = SymbolPercentage(kind);
    float sum = 0;
    for (float weight : weights) sum += weight;
    const float r = random.Range(0.f, sum);
    float total = 0;
    for (int i = 0; i < SYMBOL_KINDS; ++i) {
        total += weights[i];
        if (total >= r) return i;
    }
    return SYMBOL_KINDS - 1;
}

// The jackpot is left out of both the sum and the walk, which must agree. On a lucky ticket a draw
// of 5 passes the totals 1 and 3 and stops at 6, index 2. A weight of 0 does not move the total,
// so such a prize is never drawn.
int DrawPrize(int kind, Random& random) {
    const int jackpot = JackpotIndex(kind);
    int sum = 0;
    for (int i = 0; i < TOTAL_TICKET_CHIPS; ++i)
        if (i != jackpot) sum += GetChipsProbability(kind, i);
    const int r = random.Range(0, sum);
    for (int i = 0, total = 0; i < TOTAL_TICKET_CHIPS; ++i) {
        if (i == jackpot) continue;
        total += GetChipsProbability(kind, i);
        if (r < total) return i;
    }
    return 0;
}

} // namespace

Face CreateTicket(int kind, int level, float winProbability, Random& random) {
    Face face;
    const bool wins = random.Value() <= winProbability;
    face.winningSymbol = wins ? DrawKind(kind, random) : -1;

    std::array<bool, SYMBOL_KINDS> kindFree{};
    // The winner's kind is kept out of the filler, so it shows in its three winning slots and
    // nowhere else; `Prize` depends on this.
    for (int i = 0; i < SYMBOL_KINDS; ++i) kindFree[i] = i != face.winningSymbol && i != ID_JACKPOT;
    std::array<bool, TOTAL_TICKET_CHIPS> prizeFree{};
    prizeFree.fill(true);
    prizeFree[JackpotIndex(kind)] = false;

    Layout layout(face, random);
    int remaining = wins ? SLOTS - WINNING_SYMBOL_COUNT : SLOTS;
    if (face.winningSymbol == ID_JACKPOT) {
        for (int i = 0; i < WINNING_SYMBOL_COUNT; ++i) layout.Put(ID_JACKPOT, GetJackpot(kind, level));
    } else if (wins) {
        const int prize = DrawPrize(kind, random);
        prizeFree[prize] = false;
        for (int i = 0; i < WINNING_SYMBOL_COUNT; ++i) layout.Put(face.winningSymbol, GetChips(kind, prize, level));
        // Jackpot symbols that pay nothing
        const int decoys = random.Range(1, WINNING_SYMBOL_COUNT);
        for (int i = 0; i < decoys; ++i) layout.Put(ID_JACKPOT, NO_VALUE);
        remaining -= decoys;
    }

    // Pairs of the other kinds in turn, each with an amount of its own, until no slot is left
    for (int cursor = -1; remaining > 0;) {
        // Starting from -1, the first step lands on kind 0. A kind may come round again, but with
        // a new amount, so no pair grows into a triple. The filler ignores the weights: a royal
        // ticket can show 15,000, which it never pays.
        do cursor = (cursor + 1) % SYMBOL_KINDS;
        while (!kindFree[cursor]);
        int prize = 0;
        do prize = random.Range(0, TOTAL_TICKET_CHIPS);
        while (!prizeFree[prize]);
        prizeFree[prize] = false;
        for (int i = 0; i < WINNING_SYMBOL_COUNT - 1 && remaining > 0; ++i, --remaining)
            layout.Put(cursor, GetChips(kind, prize, level));
    }
    return face;
}

std::int64_t Prize(const Face& face) {
    if (face.winningSymbol < 0) return 0;
    // On a drawn face the first slot of the winning kind is enough, since all three carry the same
    // amount.
    for (int i = 0; i < SLOTS; ++i)
        if (face.indices[i] == face.winningSymbol) return face.values[i];
    return 0;
}

bool IsWellFormed(const Face& face, int kind, int level) {
    // Whether a saved face is one that the draw could have made, so that a damaged file never pays what it should not.
    // 1. Every field holds a known symbol with one of the ticket's own prizes; a jackpot field holds the jackpot only
    //    when the jackpot is what the face wins.
    if (face.winningSymbol < -1 || face.winningSymbol >= SYMBOL_KINDS) return false;
    // Amounts depend on the level: a lucky 1,000 fits level 0 but not level 1, where the prizes
    // start at 2,000.
    const auto priced = [kind, level](std::int64_t value) {
        for (int prize = 0; prize < TOTAL_TICKET_CHIPS; ++prize)
            if (prize != JackpotIndex(kind) && value == GetChips(kind, prize, level)) return true;
        return false;
    };
    std::map<std::pair<int, std::int64_t>, int> seen;
    for (int i = 0; i < SLOTS; ++i) {
        const int index = face.indices[i];
        const std::int64_t value = face.values[i];
        if (index < 0 || index >= SYMBOL_KINDS) return false;
        const bool jackpot = face.winningSymbol == ID_JACKPOT && value == GetJackpot(kind, level);
        const bool fits = index == ID_JACKPOT ? value == NO_VALUE || jackpot : priced(value);
        if (!fits) return false;
        ++seen[{index, value}];
    }
    // 2. Exactly three of a kind on a winning face, and they are its winner; none on a losing one.
    int triples = 0;
    for (const auto& [combination, count] : seen) {
        if (count < WINNING_SYMBOL_COUNT) continue;
        if (combination.first != face.winningSymbol || count > WINNING_SYMBOL_COUNT) return false;
        if (combination.first == ID_JACKPOT && combination.second == NO_VALUE) return false;
        ++triples;
    }
    // Two triples of the winning kind at different amounts also fail here, as the count would be
    // 2.
    return triples == (face.winningSymbol >= 0 ? 1 : 0);
}

bool SymbolCover::Touch(const Rect& brush) {
    if (m_scratched) return false;
    // Parts touched by earlier strokes stay removed, so a symbol can be uncovered over several
    // calls. With no parts at all, the first touch uncovers it.
    std::erase_if(m_remaining, [&brush](const Rect& part) { return part.Overlaps(brush); });
    if (!m_remaining.empty()) return false;
    m_scratched = true;
    return true;
}

// The points alternate between the left and right edges, with some random shift. An offset of 100
// gives a step of 90, and a height of 450 then takes 495 / 90, rounded up to 6 points, from 450
// down to 0. The offset must be above zero, because the step is a divisor.
std::vector<Vec2> AutoscratchPath(Vec2 size, int offset, Random& random) {
    const float step = float(offset - offset / 10);
    const int count = int(std::ceil((size.y + size.y / 10) / step));
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float c = float(random.Range(-(offset / 2), offset / 2));
        const float r = random.Range(-step / 2, step / 2);
        points.push_back({(i % 2 == 1 ? size.x : 0) + c, size.y - step * float(i) + r});
    }
    return points;
}

} // namespace Quorvel::Casino::Prizes::TicketDraw
