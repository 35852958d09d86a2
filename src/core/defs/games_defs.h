#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::Casino {

/// Numbered as the `ID_GAME_` constants are.
enum class GameType { Roulette, Poker, Blackjack, Slots };

/// The games, the venues and what their cards in the lobby show.
namespace GamesDefs {

inline constexpr int ID_GAME_ROULETTE = 0;
inline constexpr int ID_GAME_POKER = 1;
inline constexpr int ID_GAME_BLACKJACK = 2;
inline constexpr int ID_GAME_SLOTS = 3;
inline constexpr int TOTAL_GAMES = 4;

inline constexpr int ID_CASINO_MONTE_CARLO = 0;
inline constexpr int ID_CASINO_KUWAIT = 1;
inline constexpr int ID_CASINO_LONDON = 2;
inline constexpr int ID_CASINO_LAS_VEGAS = 3;
inline constexpr int ID_CASINO_OFFLINE = 4;
inline constexpr int TOTAL_CASINOS = 5;

// By casino id.
inline constexpr std::array CASINO_MULTIPLAYER{true, true, true, true, false};
inline constexpr std::array CASINO_TOURNAMENT{false, true, true, true, false};
inline constexpr std::array<std::int64_t, 5> ROULETTE_BUY_IN{0, 10'000, 100'000, 1'000'000, 0};
inline constexpr auto POKER_BUY_IN = ROULETTE_BUY_IN, BLACKJACK_BUY_IN = ROULETTE_BUY_IN;
inline constexpr std::array ROULETTE_PLAYTIME{0, 10, 10, 10, 0};
inline constexpr auto POKER_PLAYTIME = ROULETTE_PLAYTIME, BLACKJACK_PLAYTIME = ROULETTE_PLAYTIME;
inline constexpr std::array SPECIAL_OFFER_GAME_ROULETTE{false, true, false, false, false};
inline constexpr std::array SPECIAL_OFFER_GAME_POKER{false, false, false, true, false};
inline constexpr std::array SPECIAL_OFFER_GAME_BLACKJACK{false, false, true, false, false};

// By casino id, for the four multiplayer casinos only.
inline constexpr std::array<std::int64_t, 4> ROULETTE_MIN_BET{1'000, 2'000, 3'000, 4'000};
inline constexpr auto POKER_MIN_BET = ROULETTE_MIN_BET, BLACKJACK_MIN_BET = ROULETTE_MIN_BET;
inline constexpr std::array<std::int64_t, 4> ROULETTE_MAX_BET{10'000, 20'000, 30'000, 40'000};
inline constexpr auto POKER_MAX_BET = ROULETTE_MAX_BET, BLACKJACK_MAX_BET = ROULETTE_MAX_BET;
inline constexpr std::array MULTIPLAYER_ROULETTE_ACTIVE_PLAYERS_COUNT{17'524, 250, 6'321, 55'000};
inline constexpr auto MULTIPLAYER_POKER_ACTIVE_PLAYERS_COUNT = MULTIPLAYER_ROULETTE_ACTIVE_PLAYERS_COUNT;
inline constexpr auto MULTIPLAYER_BLACKJACK_ACTIVE_PLAYERS_COUNT = MULTIPLAYER_ROULETTE_ACTIVE_PLAYERS_COUNT;

// First, second and third place of each multiplayer casino: entry `casino * 3 + place`.
inline constexpr std::array ROULETTE_TROPHIES{25, 10, 5, 26, 11, 6, 27, 12, 7, 28, 13, 8};
inline constexpr auto POKER_TROPHIES = ROULETTE_TROPHIES, BLACKJACK_TROPHIES = ROULETTE_TROPHIES;
inline constexpr std::array<std::int64_t, 12> ROULETTE_REWARDS{500'000, 100'000, 5'000, 600'000, 200'000, 6'000,
                                                               700'000, 300'000, 7'000, 800'000, 400'000, 8'000};
inline constexpr auto POKER_REWARDS = ROULETTE_REWARDS, BLACKJACK_REWARDS = ROULETTE_REWARDS;

// The choices of the offline casino.
inline constexpr std::array OFFLINE_ROULETTE_NUMBER_OF_PLAYERS{2, 3, 4, 5};
inline constexpr std::array OFFLINE_POKER_NUMBER_OF_PLAYERS{2, 3, 4, 5};
inline constexpr std::array OFFLINE_BLACKJACK_NUMBER_OF_PLAYERS{1, 2, 3};

// By slot machine.
inline constexpr std::int64_t SLOTS_JACKPOT = 1'458'225'385;
// The machines themselves are the rows of `MACHINES` (core/defs/slot_machines.h).

/// "+5000", "+500K" or "+2M".
inline std::string GetRewardString(std::int64_t value) {
    if (value > 999'999) return "+" + std::to_string(value / 1'000'000) + "M";
    if (value < 10'000) return "+" + std::to_string(value);
    return "+" + std::to_string(value / 1'000) + "K";
}

} // namespace GamesDefs
} // namespace Quorvel::Casino
