#pragma once

#include <cstdint>

/// The lengths of the records' arrays. The save files rely on them, so a feature's own table takes its size from here.
/// The strategies' count lies in core/defs/strategy_count.h, which few files include.
namespace Quorvel::Casino::RecordSizes {

inline constexpr int TOTAL_CHALLENGES = 3;
inline constexpr int CHALLENGE_DIFFICULTIES = 5;
inline constexpr int CHALLENGES_ULTRA_EASY = 32;
inline constexpr int CHALLENGES_EASY = 30;
inline constexpr int CHALLENGES_MEDIUM = 30;
inline constexpr int CHALLENGES_HARD = 30;
inline constexpr int CHALLENGES_EXTREME_HARD = 21;

inline constexpr int TOTAL_PASS_REWARDS = 50;
inline constexpr int TOTAL_EMOJI_FREE_PASS = 2;
inline constexpr int TOTAL_EMOJI_PREMIUM_PASS = 1;

/// Wheels and tickets come in two kinds: 0 lucky, 1 royal.
inline constexpr int PRIZE_KINDS = 2;
inline constexpr int TICKET_SYMBOLS = 15;
/// The kinds of symbol on a ticket: four suits and the jackpot.
inline constexpr int TICKET_SYMBOL_KINDS = 5;

/// The jackpot of every wheel and ticket is raised from level 0 up to this one.
inline constexpr int TOP_JACKPOT_LEVEL = 5;
/// The most that a turn of each wheel together can win, at the top jackpot level: an unpaid win is never more.
inline constexpr std::int64_t LARGEST_WHEELS_WIN = 170'000 + 5'600'000;

inline constexpr int TOTAL_VIP_CARDS = 6;
inline constexpr int HAPPY_SLOT_REWARDS = 11;
inline constexpr int FESTIVAL_PACKS = 5;
inline constexpr int SECRET_DEALS_ITEMS = 20;
inline constexpr int GRAND_PRIZES = 3;

inline constexpr int EUROPEAN_NUMBERS = 37;
inline constexpr int AMERICAN_NUMBERS = 38;
inline constexpr int MAX_BET_POSITIONS = 164;
/// A chip on a single number returns 36 times itself, and no bet more.
inline constexpr int MOST_RETURNED_PER_CHIP = 36;
inline constexpr int MAX_STEPS = 1000;
inline constexpr int TOTAL_NUMBERS_COUNT = 20;
inline constexpr int DEFAULT_SEQUENCE_LENGTH = 5;
inline constexpr int MAX_SEQUENCE_LENGTH = 20;
inline constexpr int MAX_ROUNDS_COUNT = 100;

inline constexpr int BLACKJACK_SEATS = 3;

} // namespace Quorvel::Casino::RecordSizes
