#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The table's chips, the computer players' bets and the money a seat may still bet.
namespace Quorvel::Casino::Blackjack {

inline constexpr int CHIP_COUNT = 16;
/// By chip id; the id one past the last is the all-in chip.
inline constexpr std::array<std::int64_t, CHIP_COUNT> CHIP_VALUES{
    1, 10, 25, 50, 100, 500, 1'000, 5'000, 10'000, 25'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000, 10'000'000};
inline constexpr int ALL_IN_ID = CHIP_COUNT;

/// The chip ids that make up an amount, largest first.
std::vector<int> BreakDown(std::int64_t value);

/// 300 rows, shared by every computer player.
extern const std::array<int, 300> AI_BET_SIGN;
extern const std::array<int, 300> AI_BET_PERCENTAGE;

/// A computer player's bet against the human's bet `humanBet`, from its row, cut to its total.
std::int64_t AiBet(std::int64_t humanBet, int row, std::int64_t total);
/// Seat 0 walks its row forward, the others backward.
int NextAiRow(int row, int seatId);

/// What the seat that bets may still put down, keeping the smallest chip for each human seat after it.
std::int64_t TempMoney(std::int64_t money, int humanSeats, int humanSeatsAfter);

} // namespace Quorvel::Casino::Blackjack
