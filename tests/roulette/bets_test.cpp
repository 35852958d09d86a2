/*
 * Checks the betting arithmetic of the rules against a second table written out by hand. PayTable
 * numbers its rows in the order they are added, so a row's place is its position id. The first
 * test walks these ids on both wheels and compares the winnings for a stake of 100. The other two
 * pin a win too large for its type and the layering of the chip piles.
 */
#include "roulette/rules/bets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Quorvel::Casino::Bets {
namespace {

struct Payout {
    std::set<int> numbers;
    // Counts the stake as well: 100 on red comes back as 200.
    int multiplier = 0;
};

/// The pay table as a croupier's card gives it, written out apart from the rules' own arithmetic.
std::map<int, Payout> PayTable(bool american) {
    std::map<int, Payout> table;
    int id = 0;
    // Ids come from the order of the calls: single numbers take 0 to 36, the 24 splits within a
    // row 37 to 60, and so on up to 156. Moving or inserting a row shifts the ids after it.
    const auto add = [&](int multiplier, std::set<int> numbers) { table[id++] = {std::move(numbers), multiplier}; };
    const auto all = [](auto holds) {
        std::set<int> numbers;
        // Starts at 1, so zero loses the bets on even and low although it is even and below 19.
        for (int n = 1; n <= 36; ++n)
            if (holds(n)) numbers.insert(n);
        return numbers;
    };
    // Odd numbers are red from 1 to 10 and from 19 to 28, even ones elsewhere.
    const auto red = [](int n) { return (n % 2 == 1) == (n <= 10 || (n >= 19 && n <= 28)); };

    for (int n = 0; n <= 36; ++n) add(36, {n});
    for (int n : all([](int n) { return n % 3 != 0; })) add(18, {n, n + 1});
    for (int n = 1; n <= 33; ++n) add(18, {n, n + 3});
    for (int n = 1; n <= 34; n += 3) add(12, {n, n + 1, n + 2});
    for (int n : all([](int n) { return n % 3 != 0 && n < 33; })) add(9, {n, n + 1, n + 3, n + 4});
    for (int n = 1; n <= 31; n += 3) add(6, {n, n + 1, n + 2, n + 3, n + 4, n + 5});
    add(12, {0, 1, 2}), add(12, {0, 2, 3}), add(9, {0, 1, 2, 3});
    add(2, all([](int n) { return n <= 18; })), add(2, all([](int n) { return n % 2 == 0; }));
    add(2, all(red)), add(2, all([&](int n) { return !red(n); }));
    add(2, all([](int n) { return n % 2 == 1; })), add(2, all([](int n) { return n >= 19; }));
    for (int dozen = 0; dozen < 3; ++dozen) add(3, all([=](int n) { return (n - 1) / 12 == dozen; }));
    for (int column = 0; column < 3; ++column) add(3, all([=](int n) { return (n - 1) % 3 == column; }));
    add(18, {0, 1}), add(18, {0, 2}), add(18, {0, 3});
    if (!american) return table;

    add(36, {37}), add(18, {0, 37}), add(18, {2, 37}), add(18, {3, 37});
    add(12, {0, 37, 2}), add(12, {37, 2, 3}), add(7, {0, 37, 1, 2, 3});
    // Erased by key after the numbering, so the American ids keep their gaps: 164 rows less 3
    // leave 161.
    for (int europeanOnly : {140, 141, 156}) table.erase(europeanOnly);
    return table;
}

TEST(Bets, EveryPositionPaysWhatThePayTableGivesForEveryNumber) {
    for (bool american : {false, true}) {
        std::map<int, Payout> table = PayTable(american);
        ASSERT_EQ(table.size(), american ? 161u : 157u);
        for (int position = -1; position <= TOTAL_POSITIONS_AMERICAN; ++position) {
            // operator[] adds an empty Payout for an id without a row, such as -1 or an erased
            // one, and so expects a win of 0. The size has to be checked before this loop adds
            // them.
            const Payout& payout = table[position];
            for (int number = -1; number <= 38; ++number)
                ASSERT_EQ(IsSelectedFieldNumber(position, number, american) ? GetWinValue(position, 100) : 0,
                          payout.numbers.contains(number) ? 100 * payout.multiplier : 0)
                    << "position " << position << ", number " << number << ", American " << american;
        }
    }
}

TEST(Bets, AWinSaturates) {
    constexpr auto MOST = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(GetWinValue(17, MOST / 2), MOST);
}

TEST(Bets, PilesAreLayeredFromTheFarEdgeOfTheTable) {
    const std::map<int, int> european{{156, 0}, {3, 1},    {63, 2},   {153, 24},  {140, 25},
                                      {0, 49},  {139, 75}, {154, 99}, {141, 124}, {147, 156}};
    // Ranks need not be unique: 160 and 158 share 0.
    const std::map<int, int> american{{160, 0}, {158, 0}, {157, 25}, {159, 50}, {0, 77}, {163, 127}, {147, 159}};
    for (auto [position, rank] : european) EXPECT_EQ(GetOrderedChipPosition(position, false), rank) << position;
    for (auto [position, rank] : american) EXPECT_EQ(GetOrderedChipPosition(position, true), rank) << position;
}

} // namespace
} // namespace Quorvel::Casino::Bets
