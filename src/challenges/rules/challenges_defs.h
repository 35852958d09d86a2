#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quorvel::Casino {
struct PlayerData;
}

/// The weekly challenges: 143 records in five pools of difficulty, and what a week is made of.
namespace Quorvel::Casino::ChallengesDefs {

struct Challenge {
    int id;                      // Its index in its pool.
    std::string_view definition; // Shown as it is, in English. A share of the highest total is "[20% of YHT]".
    int location;
    int type;
    int count; // Reports that complete it; 1 for an amount.
    bool calculationFlag;
    std::int64_t value; // An amount or a threshold.
    int parameter;      // What the report must name; -1 for anything.
    bool inOneDayFlag;
};

inline constexpr int TOTAL_CHALLENGES = RecordSizes::TOTAL_CHALLENGES;
inline constexpr int DURATION_IN_DAYS = 7;

inline constexpr int DIFFICULTY_ULTRA_EASY = 0;
inline constexpr int DIFFICULTY_EASY = 1;
inline constexpr int DIFFICULTY_MEDIUM = 2;
inline constexpr int DIFFICULTY_HARD = 3;
inline constexpr int DIFFICULTY_EXTREME_HARD = 4;
inline constexpr int TOTAL_DIFFICULTIES = RecordSizes::CHALLENGE_DIFFICULTIES;
inline constexpr int TOTAL_WEEKLY_CHALLENGES = 21;

inline constexpr std::array<std::int64_t, TOTAL_DIFFICULTIES> REWARD_CHIPS{10000, 20000, 50000, 70000, 100000};
inline constexpr std::array<std::string_view, TOTAL_DIFFICULTIES> REWARD_CHIPS_STRING{"10K", "20K", "50K", "70K",
                                                                                      "100K"};
inline constexpr std::array<int, TOTAL_DIFFICULTIES> CHANGE_CHALLENGE_DIAMONDS{1, 2, 5, 7, 10};
inline constexpr std::array<std::int64_t, 4> COMPLETED_ALL_CHALLENGES_REWARD_CHIPS{200000, 0, 0, 0};
inline constexpr std::array<int, 4> COMPLETED_ALL_CHALLENGES_REWARD_DIAMONDS{0, 20, 30, 50};

using Order = std::array<int, TOTAL_WEEKLY_CHALLENGES>;
inline constexpr Order CHALLENGES_DIFFICULTY_ORDER_GROUP_1{0, 1, 2, 0, 1, 3, 0, 1, 2, 0, 1,
                                                           3, 0, 1, 2, 0, 2, 3, 1, 3, 2};
inline constexpr Order CHALLENGES_DIFFICULTY_ORDER_GROUP_2{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1,
                                                           3, 4, 1, 2, 3, 2, 3, 1, 4, 2};
inline constexpr Order CHALLENGES_DIFFICULTY_ORDER_GROUP_3{0, 3, 2, 1, 3, 2, 0, 4, 2, 3, 1,
                                                           3, 4, 1, 2, 3, 2, 3, 1, 4, 2};
inline constexpr Order CHALLENGES_DIFFICULTY_ORDER_GROUP_4{0, 3, 4, 2, 4, 1, 0, 4, 2, 3, 1,
                                                           3, 4, 3, 2, 3, 4, 3, 1, 2, 4};
using Counts = std::array<int, TOTAL_DIFFICULTIES>;
inline constexpr Counts CHALLENGES_COUNT_GROUP_1{6, 6, 5, 4, 0};
inline constexpr Counts CHALLENGES_COUNT_GROUP_2{4, 6, 6, 3, 2};
inline constexpr Counts CHALLENGES_COUNT_GROUP_3{2, 4, 6, 6, 3};
inline constexpr Counts CHALLENGES_COUNT_GROUP_4{2, 3, 4, 6, 6};

// Where an event happens
inline constexpr int LOCATION_GAME_ROULETTE = 0;
inline constexpr int LOCATION_GAME_POKER = 1;
inline constexpr int LOCATION_GAME_BLACKJACK = 2;
inline constexpr int LOCATION_GAME_SLOTS = 3;
inline constexpr int LOCATION_ANY_GAME = 4;
inline constexpr int LOCATION_HAPPY_SLOT = 5;
inline constexpr int LOCATION_WHEEL = 6;
inline constexpr int LOCATION_TICKET = 7;
inline constexpr int LOCATION_VIP_CARD = 8;
inline constexpr int LOCATION_EMOJI = 9;
inline constexpr int LOCATION_TROPHIES = 10;
inline constexpr int LOCATION_TOKENS = 11;
inline constexpr int LOCATION_ROYAL_PASS = 12;
inline constexpr int LOCATION_AVATAR = 13;
inline constexpr int LOCATION_AD = 14;
inline constexpr int LOCATION_DIAMONDS = 15;
inline constexpr int LOCATION_PIGGY_BANK = 16;
inline constexpr int LOCATION_TOURNAMENT = 17;
inline constexpr int LOCATION_PURCHASE = 18;
inline constexpr int LOCATION_CASINO_GRAND_PRIZE = 19;
inline constexpr int TOTAL_LOCATIONS = 20;

// Which event counts
inline constexpr int TYPE_HAPPY_SLOT_COLLECT = 0;
inline constexpr int TYPE_WHEEL_SPIN = 1;
inline constexpr int TYPE_WHEEL_UPGRADE = 2;
inline constexpr int TYPE_WHEEL_GET_FREE_SPIN = 3;
inline constexpr int TYPE_WHEEL_WIN_JACKPOT = 4;
inline constexpr int TYPE_TICKET_SCRATCH = 5;
inline constexpr int TYPE_TICKET_AUTOSCRATCH = 6;
inline constexpr int TYPE_TICKET_UPGRADE = 7;
inline constexpr int TYPE_TICKET_WIN_JACKPOT = 8;
inline constexpr int TYPE_PLAY_ROULETTE = 9;
inline constexpr int TYPE_PLAY_POKER = 10;
inline constexpr int TYPE_PLAY_BLACKJACK = 11;
inline constexpr int TYPE_PLAY_SLOTS = 12;
inline constexpr int TYPE_WIN_CHIPS = 13;
inline constexpr int TYPE_LOSE_CHIPS = 14;
inline constexpr int TYPE_PLAY_ALL_IN = 15;
inline constexpr int TYPE_ROULETTE_QUICK_SPIN = 16;
inline constexpr int TYPE_ROULETTE_PLAY_ALL_IN = 17;
inline constexpr int TYPE_ROULETTE_SET_BET = 18;
inline constexpr int TYPE_ROULETTE_BET_CHIPS = 19;
inline constexpr int TYPE_ROULETTE_BET_ALL_IN_ON_POSITION = 20;
inline constexpr int TYPE_ROULETTE_BET_ON_POSITION = 21;
inline constexpr int TYPE_ROULETTE_BET_CHIPS_ON_POSITION = 22;
inline constexpr int TYPE_ROULETTE_WIN_CHIPS = 23;
inline constexpr int TYPE_ROULETTE_LOSE_CHIPS = 24;
inline constexpr int TYPE_ROULETTE_SPIN_WITH_STRATEGY_MARTINGALE = 25;
inline constexpr int TYPE_POKER_WIN = 26;
inline constexpr int TYPE_POKER_WIN_CHIPS = 27;
inline constexpr int TYPE_POKER_LOSE_CHIPS = 28;
inline constexpr int TYPE_POKER_USE_FUNCTION = 29;
inline constexpr int TYPE_POKER_BLIND = 30;
inline constexpr int TYPE_POKER_WIN_WITH_COMBINATION = 31;
inline constexpr int TYPE_POKER_PLAY_ALL_IN = 32;
inline constexpr int TYPE_BLACKJACK_WIN_WITH_CARD_SUM = 33;
inline constexpr int TYPE_BLACKJACK_MAKE_SPLITS = 34;
inline constexpr int TYPE_BLACKJACK_WIN_CHIPS = 35;
inline constexpr int TYPE_BLACKJACK_LOSE_CHIPS = 36;
inline constexpr int TYPE_BLACKJACK_WIN_WITH_DOUBLE_DOWN = 37;
inline constexpr int TYPE_BLACKJACK_USE_FUNCTION = 38;
inline constexpr int TYPE_BLACKJACK_PLAY_ALL_IN = 39;
inline constexpr int TYPE_SLOTS_SPIN = 40;
inline constexpr int TYPE_SLOTS_AUTOSPIN = 41;
inline constexpr int TYPE_SLOTS_MAX_BET = 42;
inline constexpr int TYPE_SLOTS_WIN_CHIPS = 43;
inline constexpr int TYPE_SLOTS_LOSE_CHIPS = 44;
inline constexpr int TYPE_SLOTS_WIN_JACKPOT = 45;
inline constexpr int TYPE_SLOTS_WIN_STREAK = 46;
inline constexpr int TYPE_SLOTS_DOUBLE_PRIZE = 47;
inline constexpr int TYPE_SLOTS_PLAY_ALL_IN = 48;
inline constexpr int TYPE_CGP_GET_TOKENS = 49;
inline constexpr int TYPE_CGP_CLAIM = 50;
inline constexpr int TYPE_AD_GET_FREE_CHIPS = 51;
inline constexpr int TYPE_DIAMONDS_SPEND = 52;
inline constexpr int TYPE_PIGGY_BANK_BREAK = 53;
inline constexpr int TYPE_PURCHASE_MAKE = 54;
inline constexpr int TOTAL_TYPES = 55;

/// For diagnostics, by id.
std::string_view LocationName(int location);
std::string_view TypeName(int type);

/// The four kinds of bet on one spin, which never stand side by side.
bool IsOnetimeBetInRoulette(int type);
/// Whether something in the game can advance the record. The game shows no adverts, so the records that ask for
/// one watched are never drawn.
bool CanBeDrawn(const Challenge& challenge);

/// The pool of a difficulty 0 to 4; empty for any other.
std::span<const Challenge> Pool(int difficulty);
/// The order of difficulties in which a week of that player group draws its challenges; all ultra easy for a group
/// outside 0 to 3.
Order DifficultyOrder(int playerGroup);

/// The number before the first "%", or 0.
float GetPercentage(std::string_view s);
/// Today's highest total, else yesterday's, else the chips the player holds.
std::int64_t GetHighestTotal(const PlayerData& data);
/// The share of the highest total that "20% of YHT" names, rounded down by its size.
std::int64_t GetValueOfHighestTotal(const PlayerData& data, std::string_view s);
std::int64_t ValueOfHighestTotal(std::int64_t highestTotal, float percentage);

// By difficulty and index in its pool. A difficulty outside 0 to 4 gives 0, or an empty description.
std::string GetChallengeDefinition(const PlayerData& data, int difficulty, int id);
int GetChallengeType(int difficulty, int id);
int GetChallengeParameter(int difficulty, int id);
int GetChallengeCount(int difficulty, int id);
std::int64_t GetChallengeValue(const PlayerData& data, int difficulty, int id);
/// Whether the challenge can draw this target: its own value, or a share of some highest total.
bool CanDrawValue(int difficulty, int id, std::int64_t value);
/// The description with `amount` in place of its bracket.
std::string Describe(const Challenge& challenge, std::int64_t amount);

} // namespace Quorvel::Casino::ChallengesDefs
