/*
 * Holds the challenges as five constant tables, one per difficulty, and answers questions about a
 * record from its difficulty and id. Lookups go through one bounds-checked finder, so an unknown
 * pair gives a neutral answer and not a bad read. A target is either a fixed number in the row or
 * a percentage read from the brackets of its text, applied to the player's highest total and
 * rounded down. During static initialisation the code also hands PlayerData two of its functions,
 * so that saved targets can be checked; the tables are constexpr and therefore ready by then.
 */
#include "challenges/rules/challenges_defs.h"

#include "core/defs/bet_positions.h"
#include "core/defs/poker_defs.h"
#include "core/records/player_data.h"

#include <charconv>
#include <limits>

namespace Quorvel::Casino::ChallengesDefs {
namespace {

// The roulette table's positions that the records name.
constexpr int BET_EVEN = Bets::ID_DOWN_BET_EVEN;
constexpr int BET_RED = Bets::ID_DOWN_BET_RED;
constexpr int BET_BLACK = Bets::ID_DOWN_BET_BLACK;
constexpr int BET_ODD = Bets::ID_DOWN_BET_ODD;
// The record that uses this position calls it "1-12" in its text.
constexpr int BET_1ST_12 = Bets::ID_UP_BET_1ST_12;
constexpr int BET_3RD_12 = Bets::ID_UP_BET_3RD_12;

// These two are the parameter of the TYPE_POKER_WIN_WITH_COMBINATION records, which say which hand
// has to win.
constexpr int TWO_PAIR = PokerDefs::ID_COMBINATION_TWO_PAIR;
constexpr int STRAIGHT = PokerDefs::ID_COMBINATION_STRAIGHT;

// The slot machines: 0 sports, 1 cars, 2 wars.
constexpr int SPORTS = 0;
constexpr int CARS = 1;
constexpr int WARS = 2;

// Short names for the two bool columns of a row. The sixth column is the calculation flag: with Y
// the target comes from the percentage in the text's brackets, and with N from the value column
// right after it. The last column marks a challenge to be done within one day.
constexpr bool Y = true;
constexpr bool N = false;

// A row reads: id, text, location, type, count, calculation flag, value, parameter, in one day.
// Find uses the id as an index, so each id must equal its row's position; inserting or reordering
// rows changes which record an id means. The array's size comes from RecordSizes: a row too many
// fails to compile, but a row too few compiles and leaves a blank record at the end. For the
// TYPE_PLAY_ rows that name a game, the parameter is 0 for roulette, 1 for poker and 2 for
// blackjack.
constexpr std::array<Challenge, RecordSizes::CHALLENGES_ULTRA_EASY> CHALLENGES_ULTRA_EASY{{
    {0, "Collect your happy slot 2x", LOCATION_HAPPY_SLOT, TYPE_HAPPY_SLOT_COLLECT, 2, N, 0, 0, N},
    {1, "Spin Lucky Wheel 3x in one day", LOCATION_WHEEL, TYPE_WHEEL_SPIN, 3, N, 0, 0, Y},
    {2, "Spin any slots 10x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 10, N, 0, -1, N},
    {3, "Use Autospin in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_AUTOSPIN, 1, N, 0, -1, N},
    {4, "Scratch any lottery ticket 3x", LOCATION_TICKET, TYPE_TICKET_SCRATCH, 3, N, 0, -1, N},
    {5, "Upgrade Lucky Wheel 1x", LOCATION_WHEEL, TYPE_WHEEL_UPGRADE, 1, N, 0, 0, N},
    {6, "Upgrade Lucky Scratch 1x", LOCATION_TICKET, TYPE_TICKET_UPGRADE, 1, N, 0, 0, N},
    {7, "Use autoscratch in Lottery 3x", LOCATION_TICKET, TYPE_TICKET_AUTOSCRATCH, 3, N, 0, -1, N},
    {8, "Play Poker", LOCATION_ANY_GAME, TYPE_PLAY_POKER, 1, N, 0, 1, N},
    {9, "Play Roulette", LOCATION_ANY_GAME, TYPE_PLAY_ROULETTE, 1, N, 0, 0, N},
    {10, "Play Blackjack", LOCATION_ANY_GAME, TYPE_PLAY_BLACKJACK, 1, N, 0, 2, N},
    {11, "Use Quick Spin in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_QUICK_SPIN, 1, N, 0, 0, N},
    {12, "Set 15 bets in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_SET_BET, 15, N, 0, 0, N},
    {13, "Set 5 bets in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_SET_BET, 5, N, 0, 0, N},
    {14, "Bet 20K on one spin of Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS, 1, N, 20000, 0, N},
    {15, "Bet All In on Red in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, 1, N, 0,
     BET_RED, N},
    {16, "Bet on Even numbers in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ON_POSITION, 1, N, 0, BET_EVEN,
     N},
    {17, "Bet on Odd numbers in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ON_POSITION, 1, N, 0, BET_ODD, N},
    {18, "Bet on Black in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ON_POSITION, 1, N, 0, BET_BLACK, N},
    {19, "Win 5x with Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_CARD_SUM, 5, N, 0, 21, N},
    {20, "Make 2 splits in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_MAKE_SPLITS, 2, N, 0, 0, N},
    {21, "Win with 16 or less in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_CARD_SUM, 1, N, 0, 16, N},
    {22, "Win 2x with 20 in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_CARD_SUM, 2, N, 0, 20, N},
    {23, "Max bet in any Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_MAX_BET, 1, N, 0, -1, N},
    {24, "Win Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN, 1, N, 0, 0, N},
    {25, "Get 20 tokens in Casino Grand Prize", LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_GET_TOKENS, 1, N, 20, 0, N},
    {26, "Win more than [20% of YHT] in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_WIN_CHIPS, 1, Y, 0, 0, N},
    {27, "Win more than [3% of YHT] in Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN_CHIPS, 1, Y, 0, 1, N},
    {28, "Win more than [5% of YHT] in BlackJack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {29, "Win more than [15% of YHT] in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, -1, N},
    {30, "Lose [10% of YHT]", LOCATION_ANY_GAME, TYPE_LOSE_CHIPS, 1, Y, 0, -1, N},
    {31, "Play All In in any game", LOCATION_ANY_GAME, TYPE_PLAY_ALL_IN, 1, N, 0, -1, N},
}};

// Rows 9 and 21 have the two types that CanBeDrawn refuses. They keep their places because
// removing them would shift the ids after them. Rows 7 and 8 show both kinds of target: "Win 1M"
// has N and the value 1000000, while "Win [3% of YHT]" has Y and a value of 0 that is not read.
// For TYPE_POKER_USE_FUNCTION the parameter is 0 for fold, 1 for raise, 2 for call and 3 for
// check.
constexpr std::array<Challenge, RecordSizes::CHALLENGES_EASY> CHALLENGES_EASY{{
    {0, "Collect your happy slot 3x", LOCATION_HAPPY_SLOT, TYPE_HAPPY_SLOT_COLLECT, 3, N, 0, 0, N},
    {1, "Scratch 3 Lottery tickets", LOCATION_TICKET, TYPE_TICKET_SCRATCH, 3, N, 0, -1, N},
    {2, "Spin any slots 20x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 20, N, 0, -1, N},
    {3, "Get 3 win streak in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_STREAK, 3, N, 0, -1, N},
    {4, "Upgrade Royal Scratch 1x", LOCATION_TICKET, TYPE_TICKET_UPGRADE, 1, N, 0, 1, N},
    {5, "Upgrade Royal Wheel 1x", LOCATION_WHEEL, TYPE_WHEEL_UPGRADE, 1, N, 0, 1, N},
    {6, "Win with double down in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_DOUBLE_DOWN, 1, N, 0, 0,
     N},
    {7, "Win 1M", LOCATION_ANY_GAME, TYPE_WIN_CHIPS, 1, N, 1000000, -1, N},
    {8, "Win [3% of YHT]", LOCATION_ANY_GAME, TYPE_WIN_CHIPS, 1, Y, 0, -1, N},
    {9, "Get free chips by watching the ad", LOCATION_AD, TYPE_AD_GET_FREE_CHIPS, 1, N, 0, -1, N},
    {10, "Use The Martingale strategy in Roulette (min. 5 spins)", LOCATION_GAME_ROULETTE,
     TYPE_ROULETTE_SPIN_WITH_STRATEGY_MARTINGALE, 5, N, 0, 0, N},
    {11, "Fold in Poker 10x", LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, 10, N, 0, 0, N},
    {12, "Double down in Blackjack 5x", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_USE_FUNCTION, 5, N, 0, 0, N},
    {13, "Raise bet in Poker 10x", LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, 10, N, 0, 1, N},
    {14, "Call 5x in Poker", LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, 5, N, 0, 2, N},
    {15, "Check 20x in Poker", LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, 20, N, 0, 3, N},
    {16, "Be Big blind in Poker 4x", LOCATION_GAME_POKER, TYPE_POKER_BLIND, 4, N, 0, 1, N},
    {17, "Get double prize in Slots 3x", LOCATION_GAME_SLOTS, TYPE_SLOTS_DOUBLE_PRIZE, 3, N, 0, -1, N},
    {18, "Spend 20 diamonds", LOCATION_DIAMONDS, TYPE_DIAMONDS_SPEND, 1, N, 20, 0, N},
    {19, "Make 5 splits in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_MAKE_SPLITS, 5, N, 0, 0, N},
    {20, "Spin any wheel 5x", LOCATION_WHEEL, TYPE_WHEEL_SPIN, 5, N, 0, -1, N},
    {21, "Get free spin of Lucky Wheel by watching ad", LOCATION_WHEEL, TYPE_WHEEL_GET_FREE_SPIN, 1, N, 0, 0, N},
    {22, "Bet 25K in Roulette on one spin", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS, 1, N, 25000, 0, N},
    {23, "Play All In in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_PLAY_ALL_IN, 1, N, 0, 2, N},
    {24, "Win Poker with Straight", LOCATION_GAME_POKER, TYPE_POKER_WIN_WITH_COMBINATION, 1, N, 0, STRAIGHT, N},
    {25, "Win Poker with Two pairs", LOCATION_GAME_POKER, TYPE_POKER_WIN_WITH_COMBINATION, 1, N, 0, TWO_PAIR, N},
    {26, "Win [2% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {27, "Lose [5% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_LOSE_CHIPS, 1, Y, 0, 2, N},
    {28, "Play All In in any game", LOCATION_ANY_GAME, TYPE_PLAY_ALL_IN, 1, N, 0, -1, N},
    {29, "Play All In in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_PLAY_ALL_IN, 1, N, 0, 0, N},
}};

// Rows with an amount to reach have a count of 1, and the amount is in the value or the brackets:
// "Lose 15K in Roulette" has count 1 and value 15000. Rows that count actions have the number in
// the count and a value of 0: "Get double prize in Slots 10x" has count 10. For slot machines the
// parameter names one machine, as CARS in row 14, or is -1 where the text names none, as in row
// 12.
constexpr std::array<Challenge, RecordSizes::CHALLENGES_MEDIUM> CHALLENGES_MEDIUM{{
    {0, "Upgrade Lucky Scratch 2x", LOCATION_TICKET, TYPE_TICKET_UPGRADE, 2, N, 0, 0, N},
    {1, "Upgrade Lucky Wheel 2x", LOCATION_WHEEL, TYPE_WHEEL_UPGRADE, 2, N, 0, 0, N},
    {2, "Get 10 win streak in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_STREAK, 10, N, 0, -1, N},
    {3, "Break your Piggy Bank", LOCATION_PIGGY_BANK, TYPE_PIGGY_BANK_BREAK, 1, N, 0, 0, N},
    {4, "Scratch Royal Lottery", LOCATION_TICKET, TYPE_TICKET_SCRATCH, 1, N, 0, 1, N},
    {5, "Bet [11% of YHT] on one spin of Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS, 1, Y, 0, 0, N},
    {6, "Spin Wheel of Fortune 5x", LOCATION_WHEEL, TYPE_WHEEL_SPIN, 5, N, 0, -1, N},
    {7, "Win Jackpot with lottery ticket", LOCATION_TICKET, TYPE_TICKET_WIN_JACKPOT, 1, N, 0, -1, N},
    {8, "Spin Jackpot in Wheel of Fortune", LOCATION_WHEEL, TYPE_WHEEL_WIN_JACKPOT, 1, N, 0, -1, N},
    {9, "Lose [30% of YHT] in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_LOSE_CHIPS, 1, Y, 0, 0, N},
    {10, "Lose 15K in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_LOSE_CHIPS, 1, N, 15000, 0, N},
    {11, "Win 100K in Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN_CHIPS, 1, N, 100000, 1, N},
    {12, "Win [15% of YHT] in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, -1, N},
    {13, "Win 4x with 21 in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_CARD_SUM, 4, N, 0, 21, N},
    {14, "Win [1% of YHT] in World Cars slot", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, CARS, N},
    {15, "Win [20% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {16, "Lose [5% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_LOSE_CHIPS, 1, Y, 0, 2, N},
    {17, "Get double prize in Slots 10x", LOCATION_GAME_SLOTS, TYPE_SLOTS_DOUBLE_PRIZE, 10, N, 0, -1, N},
    {18, "Be small blind in Poker 2x", LOCATION_GAME_POKER, TYPE_POKER_BLIND, 2, N, 0, 0, N},
    {19, "Collect your happy slot 10x", LOCATION_HAPPY_SLOT, TYPE_HAPPY_SLOT_COLLECT, 10, N, 0, 0, N},
    {20, "Spin Royal Wheel", LOCATION_WHEEL, TYPE_WHEEL_SPIN, 1, N, 0, 1, N},
    {21, "Use Autospin in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_AUTOSPIN, 1, N, 0, -1, N},
    {22, "Get 100 tokens in Casino Grand Prize", LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_GET_TOKENS, 1, N, 100, 0, N},
    {23, "Spend 50 diamonds", LOCATION_DIAMONDS, TYPE_DIAMONDS_SPEND, 1, N, 50, 0, N},
    {24, "Win [3% of YHT] in World Sports slot", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, SPORTS, N},
    {25, "Win more than [30% of YHT] in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_WIN_CHIPS, 1, Y, 0, 0, N},
    {26, "Win more than [13% of YHT] in Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN_CHIPS, 1, Y, 0, 1, N},
    {27, "Win more than [50% of YHT] in BlackJack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {28, "Win more than [35% of YHT] in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, -1, N},
    {29, "Play All In in any game", LOCATION_ANY_GAME, TYPE_PLAY_ALL_IN, 1, N, 0, -1, N},
}};

// For TYPE_BLACKJACK_USE_FUNCTION the parameter is 0 for double down, 1 for hit and 2 for stand,
// so its codes differ in meaning from those of TYPE_POKER_USE_FUNCTION. For TYPE_POKER_BLIND it is
// 0 for the small blind and 1 for the big one. The number in the text and the count are separate
// copies: changing "Call 20x in Poker" means changing both.
constexpr std::array<Challenge, RecordSizes::CHALLENGES_HARD> CHALLENGES_HARD{{
    {0, "Scratch Royal lottery", LOCATION_TICKET, TYPE_TICKET_SCRATCH, 1, N, 0, 1, N},
    {1, "Get 15 win streak in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_STREAK, 15, N, 0, -1, N},
    {2, "Max Bet in Slots and Spin 10x", LOCATION_GAME_SLOTS, TYPE_SLOTS_MAX_BET, 10, N, 0, -1, N},
    {3, "Upgrade Royal Scratch 2x", LOCATION_TICKET, TYPE_TICKET_UPGRADE, 2, N, 0, 1, N},
    {4, "Upgrade Royal Wheel 2x", LOCATION_WHEEL, TYPE_WHEEL_UPGRADE, 2, N, 0, 1, N},
    {5, "Make any purchase", LOCATION_PURCHASE, TYPE_PURCHASE_MAKE, 1, N, 0, -1, N},
    {6, "Call 20x in Poker", LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, 20, N, 0, 2, N},
    {7, "Win 30M in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, N, 30000000, -1, N},
    {8, "Use hit 50x in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_USE_FUNCTION, 50, N, 0, 1, N},
    {9, "Win 200M", LOCATION_ANY_GAME, TYPE_WIN_CHIPS, 1, N, 200000000, -1, N},
    {10, "Stand 20x in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_USE_FUNCTION, 20, N, 0, 2, N},
    {11, "Double down 5x in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_USE_FUNCTION, 5, N, 0, 0, N},
    {12, "Be big blind 10x", LOCATION_GAME_POKER, TYPE_POKER_BLIND, 10, N, 0, 1, N},
    {13, "Be small blind 10x", LOCATION_GAME_POKER, TYPE_POKER_BLIND, 10, N, 0, 0, N},
    {14, "Spend 100 diamonds", LOCATION_DIAMONDS, TYPE_DIAMONDS_SPEND, 1, N, 100, 0, N},
    {15, "Win [7% of YHT] in World Cars slot", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, CARS, N},
    {16, "Win [17% of YHT] in World Wars slot", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, WARS, N},
    {17, "Win [30% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {18, "Lose [9% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_LOSE_CHIPS, 1, Y, 0, 2, N},
    {19, "Spin World Cars slot 15x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 15, N, 0, CARS, N},
    {20, "Spin World Sports slot 15x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 15, N, 0, SPORTS, N},
    {21, "Bet All In on 3rd 12 in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, 1, N, 0,
     BET_3RD_12, N},
    {22, "Bet All In on Even numbers in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, 1, N,
     0, BET_EVEN, N},
    {23, "Bet All In on Odd numbers in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, 1, N, 0,
     BET_ODD, N},
    {24, "Bet All In on Black in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, 1, N, 0,
     BET_BLACK, N},
    {25, "Win more than [60% of YHT] in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_WIN_CHIPS, 1, Y, 0, 0, N},
    {26, "Win more than [53% of YHT] in Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN_CHIPS, 1, Y, 0, 1, N},
    {27, "Win more than [51% of YHT] in BlackJack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {28, "Win more then [55% of YHT] in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, 1, Y, 0, -1, N},
    {29, "Play All In in any game", LOCATION_ANY_GAME, TYPE_PLAY_ALL_IN, 1, N, 0, -1, N},
}};

// The TYPE_ROULETTE_BET_CHIPS_ON_POSITION rows use two sources at once: the brackets give the
// amount and the parameter gives the position, so row 0 asks for 20% on BET_RED. For
// TYPE_CGP_CLAIM the parameter is 2 for the Grand Prize and 1 for the Major Prize.
constexpr std::array<Challenge, RecordSizes::CHALLENGES_EXTREME_HARD> CHALLENGES_EXTREME_HARD{{
    {0, "Bet [20% of YHT] on Red of Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS_ON_POSITION, 1, Y, 0,
     BET_RED, N},
    {1, "Claim Casino Grand Prize", LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_CLAIM, 1, N, 0, 2, N},
    {2, "Bet [50% of YHT] on 1-12 of Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS_ON_POSITION, 1, Y, 0,
     BET_1ST_12, N},
    {3, "Get 20 win streak in Slots", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_STREAK, 20, N, 0, -1, N},
    {4, "Spin Royal Wheel", LOCATION_WHEEL, TYPE_WHEEL_SPIN, 1, N, 0, 1, N},
    {5, "Claim Casino Major Prize", LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_CLAIM, 1, N, 0, 1, N},
    {6, "Lose 1M in Casino", LOCATION_ANY_GAME, TYPE_LOSE_CHIPS, 1, N, 1000000, -1, N},
    {7, "Win Jackpot in any slot", LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_JACKPOT, 1, N, 0, -1, N},
    {8, "Lose [30% of YHT] in Poker", LOCATION_GAME_POKER, TYPE_POKER_LOSE_CHIPS, 1, Y, 0, 1, N},
    {9, "Win [50% of YHT] in Poker", LOCATION_GAME_POKER, TYPE_POKER_WIN_CHIPS, 1, Y, 0, 1, N},
    {10, "Win [20% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {11, "Lose [10% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_LOSE_CHIPS, 1, Y, 0, 2, N},
    {12, "Win [40% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_CHIPS, 1, Y, 0, 2, N},
    {13, "Lose [18% of YHT] in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_LOSE_CHIPS, 1, Y, 0, 2, N},
    {14, "Spin World Wars slot 20x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 20, N, 0, WARS, N},
    {15, "Spin World Cars slot 35x", LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, 35, N, 0, CARS, N},
    {16, "Win 1B", LOCATION_ANY_GAME, TYPE_WIN_CHIPS, 1, N, 1000000000, -1, N},
    {17, "Play All In in Roulette", LOCATION_GAME_ROULETTE, TYPE_ROULETTE_PLAY_ALL_IN, 1, N, 0, 0, N},
    {18, "Play All In in any game", LOCATION_ANY_GAME, TYPE_PLAY_ALL_IN, 1, N, 0, -1, N},
    {19, "Play All In in Poker", LOCATION_GAME_POKER, TYPE_POKER_PLAY_ALL_IN, 1, N, 0, 1, N},
    {20, "Play All In in Blackjack", LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_PLAY_ALL_IN, 1, N, 0, 2, N},
}};

// Indexed by the location's number, so the order here has to follow the LOCATION_ constants. The
// compiler checks only that there are not too many names: a missing one leaves an empty name at
// the end and shifts those after the gap.
constexpr std::array<std::string_view, TOTAL_LOCATIONS> LOCATION_NAMES{"LOCATION_GAME_ROULETTE",
                                                                       "LOCATION_GAME_POKER",
                                                                       "LOCATION_GAME_BLACKJACK",
                                                                       "LOCATION_GAME_SLOTS",
                                                                       "LOCATION_ANY_GAME",
                                                                       "LOCATION_HAPPY_SLOT",
                                                                       "LOCATION_WHEEL",
                                                                       "LOCATION_TICKET",
                                                                       "LOCATION_VIP_CARD",
                                                                       "LOCATION_EMOJI",
                                                                       "LOCATION_TROPHIES",
                                                                       "LOCATION_TOKENS",
                                                                       "LOCATION_ROYAL_PASS",
                                                                       "LOCATION_AVATAR",
                                                                       "LOCATION_AD",
                                                                       "LOCATION_DIAMONDS",
                                                                       "LOCATION_PIGGY_BANK",
                                                                       "LOCATION_TOURNAMENT",
                                                                       "LOCATION_PURCHASE",
                                                                       "LOCATION_CASINO_GRAND_PRIZE"};

// Indexed by the type's number, under the same rule as the location names: a new type needs its
// name at the same position as its constant, or TypeName answers a neighbour's name.
constexpr std::array<std::string_view, TOTAL_TYPES> TYPE_NAMES{"TYPE_HAPPY_SLOT_COLLECT",
                                                               "TYPE_WHEEL_SPIN",
                                                               "TYPE_WHEEL_UPGRADE",
                                                               "TYPE_WHEEL_GET_FREE_SPIN",
                                                               "TYPE_WHEEL_WIN_JACKPOT",
                                                               "TYPE_TICKET_SCRATCH",
                                                               "TYPE_TICKET_AUTOSCRATCH",
                                                               "TYPE_TICKET_UPGRADE",
                                                               "TYPE_TICKET_WIN_JACKPOT",
                                                               "TYPE_PLAY_ROULETTE",
                                                               "TYPE_PLAY_POKER",
                                                               "TYPE_PLAY_BLACKJACK",
                                                               "TYPE_PLAY_SLOTS",
                                                               "TYPE_WIN_CHIPS",
                                                               "TYPE_LOSE_CHIPS",
                                                               "TYPE_PLAY_ALL_IN",
                                                               "TYPE_ROULETTE_QUICK_SPIN",
                                                               "TYPE_ROULETTE_PLAY_ALL_IN",
                                                               "TYPE_ROULETTE_SET_BET",
                                                               "TYPE_ROULETTE_BET_CHIPS",
                                                               "TYPE_ROULETTE_BET_ALL_IN_ON_POSITION",
                                                               "TYPE_ROULETTE_BET_ON_POSITION",
                                                               "TYPE_ROULETTE_BET_CHIPS_ON_POSITION",
                                                               "TYPE_ROULETTE_WIN_CHIPS",
                                                               "TYPE_ROULETTE_LOSE_CHIPS",
                                                               "TYPE_ROULETTE_SPIN_WITH_STRATEGY_MARTINGALE",
                                                               "TYPE_POKER_WIN",
                                                               "TYPE_POKER_WIN_CHIPS",
                                                               "TYPE_POKER_LOSE_CHIPS",
                                                               "TYPE_POKER_USE_FUNCTION",
                                                               "TYPE_POKER_BLIND",
                                                               "TYPE_POKER_WIN_WITH_COMBINATION",
                                                               "TYPE_POKER_PLAY_ALL_IN",
                                                               "TYPE_BLACKJACK_WIN_WITH_CARD_SUM",
                                                               "TYPE_BLACKJACK_MAKE_SPLITS",
                                                               "TYPE_BLACKJACK_WIN_CHIPS",
                                                               "TYPE_BLACKJACK_LOSE_CHIPS",
                                                               "TYPE_BLACKJACK_WIN_WITH_DOUBLE_DOWN",
                                                               "TYPE_BLACKJACK_USE_FUNCTION",
                                                               "TYPE_BLACKJACK_PLAY_ALL_IN",
                                                               "TYPE_SLOTS_SPIN",
                                                               "TYPE_SLOTS_AUTOSPIN",
                                                               "TYPE_SLOTS_MAX_BET",
                                                               "TYPE_SLOTS_WIN_CHIPS",
                                                               "TYPE_SLOTS_LOSE_CHIPS",
                                                               "TYPE_SLOTS_WIN_JACKPOT",
                                                               "TYPE_SLOTS_WIN_STREAK",
                                                               "TYPE_SLOTS_DOUBLE_PRIZE",
                                                               "TYPE_SLOTS_PLAY_ALL_IN",
                                                               "TYPE_CGP_GET_TOKENS",
                                                               "TYPE_CGP_CLAIM",
                                                               "TYPE_AD_GET_FREE_CHIPS",
                                                               "TYPE_DIAMONDS_SPEND",
                                                               "TYPE_PIGGY_BANK_BREAK",
                                                               "TYPE_PURCHASE_MAKE"};

// The one way from a difficulty and id to a record, shared by the getters below. The pointer leads
// into a constexpr table, so it stays valid for the whole run and nobody owns it. Callers must
// handle nullptr, which stands for both an unknown difficulty and an id outside the pool.
const Challenge* Find(int difficulty, int id) {
    const std::span<const Challenge> pool = Pool(difficulty);
    // The test for a negative id comes first, since the cast to std::size_t would turn -1 into a
    // huge index. An unknown difficulty gives an empty pool, so that no id passes the second test.
    return id >= 0 && id < int(pool.size()) ? &pool[std::size_t(id)] : nullptr;
}

/// The text between the brackets, or nothing.
std::string_view Bracket(std::string_view definition) {
    // Finds the first of each bracket: "Win [3% of YHT] in Poker" gives "3% of YHT". The result is
    // a view into the definition and must not outlive that text.
    const std::size_t a = definition.find('[');
    const std::size_t b = definition.find(']');
    // A closing bracket before the opening one counts as no bracket, because the length computed
    // below would otherwise wrap around. The empty result makes GetPercentage answer 0.
    if (a == std::string_view::npos || b == std::string_view::npos || b < a) return {};
    return definition.substr(a + 1, b - a - 1);
}

} // namespace

std::string_view LocationName(int location) {
    // A number outside the table gives an empty name, so a caller can pass an unchecked one.
    return location >= 0 && location < TOTAL_LOCATIONS ? LOCATION_NAMES[std::size_t(location)] : "";
}

std::string_view TypeName(int type) {
    return type >= 0 && type < TOTAL_TYPES ? TYPE_NAMES[std::size_t(type)] : "";
}

// True for the bets that a single placed bet can fulfil. Other roulette types that also involve
// betting, such as TYPE_ROULETTE_SET_BET and TYPE_ROULETTE_PLAY_ALL_IN, answer false.
bool IsOnetimeBetInRoulette(int type) {
    return type == TYPE_ROULETTE_BET_CHIPS || type == TYPE_ROULETTE_BET_ALL_IN_ON_POSITION ||
           type == TYPE_ROULETTE_BET_ON_POSITION || type == TYPE_ROULETTE_BET_CHIPS_ON_POSITION;
}

// Tests the type and not the id, so a new row with one of these two types is excluded as well,
// whatever its pool. The getters ignore this test: an undrawable record can still be found and
// described, which matters for a slot that already holds one.
bool CanBeDrawn(const Challenge& challenge) {
    return challenge.type != TYPE_AD_GET_FREE_CHIPS && challenge.type != TYPE_WHEEL_GET_FREE_SPIN;
}

// The returned span views a constexpr table and stays valid. Record ids are positions within one
// pool only, so an id means nothing without its difficulty: id 5 is "Upgrade Lucky Wheel 1x" in
// the ultra easy pool and "Make any purchase" in the hard one.
std::span<const Challenge> Pool(int difficulty) {
    switch (difficulty) {
    case DIFFICULTY_ULTRA_EASY: return CHALLENGES_ULTRA_EASY;
    case DIFFICULTY_EASY: return CHALLENGES_EASY;
    case DIFFICULTY_MEDIUM: return CHALLENGES_MEDIUM;
    case DIFFICULTY_HARD: return CHALLENGES_HARD;
    case DIFFICULTY_EXTREME_HARD: return CHALLENGES_EXTREME_HARD;
    // An empty span, which makes Find answer nullptr and a loop over the pool do nothing.
    default: return {};
    }
}

// Groups are counted from 0 while the constants are numbered from 1, so group 0 takes GROUP_1 and
// group 3 takes GROUP_4. Any other group gives an empty-initialised Order.
Order DifficultyOrder(int playerGroup) {
    switch (playerGroup) {
    case 0: return CHALLENGES_DIFFICULTY_ORDER_GROUP_1;
    case 1: return CHALLENGES_DIFFICULTY_ORDER_GROUP_2;
    case 2: return CHALLENGES_DIFFICULTY_ORDER_GROUP_3;
    case 3: return CHALLENGES_DIFFICULTY_ORDER_GROUP_4;
    default: return {};
    }
}

// Reads the number before the first percent sign: "3% of YHT" gives 3, a percentage and not the
// fraction 0.03, which is why ValueOfHighestTotal divides by 100. Without a percent sign the whole
// text is taken as the number. Text that is not a number gives 0, and so a target of 0.
float GetPercentage(std::string_view s) {
    std::string_view number = s.substr(0, s.find('%'));
    // Allows one space before the sign, as in "3 %". It has to go, since the parser would stop at
    // it and the check for a complete parse would fail.
    if (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The parse must have used up all the characters, so "3x%" gives 0 and not 3. std::from_chars
    // ignores the locale, so a decimal point is read the same way on every system.
    return error == std::errc{} && end == number.data() + number.size() ? value : 0;
}

// Looks at the current day's entry, then the day before, then the present total; an entry of 0 or
// less counts as not filled. The result therefore changes as the player's record does, and a share
// computed from it later may differ. The day list must hold at least one entry, as the clamp would
// otherwise get a lower bound above its upper one.
std::int64_t GetHighestTotal(const PlayerData& data) {
    const int days = int(data.highestTotal.size());
    // The pointer comes from the player record, so it is bounded before it is used as an index.
    const int today = std::clamp(data.highestTotalPointer, 0, days - 1);
    if (data.highestTotal[std::size_t(today)] > 0) return data.highestTotal[std::size_t(today)];
    // The days form a ring: before index 0 comes the last entry. Without the wrap the index would
    // be -1.
    const int yesterday = today == 0 ? days - 1 : today - 1;
    if (data.highestTotal[std::size_t(yesterday)] > 0) return data.highestTotal[std::size_t(yesterday)];
    return data.total;
}

// Takes the given percentage of a total and rounds it down to a figure that reads well. With a
// total of 1234567 and 20 percent the product is 24691340, the amount 246913 and the result
// 246900. A float holds only about seven digits, so large totals lose their last ones: 100000001
// becomes 100000000. Computing in double could therefore give different targets for the same
// player.
std::int64_t ValueOfHighestTotal(std::int64_t highestTotal, float percentage) {
    // In single precision, as the targets were always computed.
    const float product = float(highestTotal) * percentage;
    // The comparisons come before the cast because converting a float outside the range of
    // std::int64_t is undefined behaviour. The division is done on integers and drops the
    // remainder, so 2865 gives 28.
    const std::int64_t amount = product >= 0x1p63f    ? INT64_MAX
                                : product <= -0x1p63f ? INT64_MIN
                                                      : std::int64_t(product) / 100;
    // The rounding step grows with the amount: 1234567 becomes 1234000, 28650 becomes 28600, and
    // 28 becomes 20. Amounts below 10 become 0. Rounding goes only downward and each threshold is
    // a multiple of its own step, so a larger amount never gives a smaller result: 999999 gives
    // 999900 and 1000000 stays. CanDrawValue depends on that order.
    if (amount >= 1000000) return amount - amount % 1000;
    if (amount >= 1000) return amount - amount % 100;
    if (amount >= 0) return amount - amount % 10;
    // Only a negative amount gets here, and it is returned without rounding.
    return amount;
}

// Expects the text from between the brackets, not the whole definition: in "Win [3% of YHT]" the
// part before the percent sign would be "Win [3", which is not a number and gives 0.
std::int64_t GetValueOfHighestTotal(const PlayerData& data, std::string_view s) {
    return ValueOfHighestTotal(GetHighestTotal(data), GetPercentage(s));
}

// Puts the amount in place of the brackets and what they hold: "Lose [5% of YHT] in Blackjack"
// with 1500 becomes "Lose 1500 in Blackjack". The caller supplies the amount, so the text can show
// a target fixed earlier as well as one computed now.
std::string Describe(const Challenge& challenge, std::int64_t amount) {
    // A fixed target is already written in the text, so "Win 1M" is returned as it stands and the
    // amount is ignored.
    if (!challenge.calculationFlag) return std::string(challenge.definition);
    const std::string_view text = challenge.definition;
    const std::size_t a = text.find('[');
    const std::size_t b = text.find(']');
    // Flagged text without a proper pair of brackets is shown whole, as there is no place for the
    // amount.
    if (a == std::string_view::npos || b == std::string_view::npos || b < a) return std::string(text);
    std::string head(text.substr(0, a));
    std::string tail(text.substr(b + 1));
    // Keeps the number apart from the words on both sides, even if the text has no space next to a
    // bracket. Where a space is already there, none is added.
    if (!head.empty() && head.back() != ' ') head += ' ';
    if (tail.empty() || tail.front() != ' ') tail.insert(0, " ");
    std::string result = head + std::to_string(amount) + tail;
    // The padding of an empty head or tail is not shown.
    const std::size_t first = result.find_first_not_of(' ');
    // With "Win [3% of YHT]" the tail is empty and was padded to one space, so the result "Win
    // 1500000 " is cut back to "Win 1500000".
    const std::size_t last = result.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : result.substr(first, last - first + 1);
}

// Uses the target as it would be computed now. For a slot that has already been drawn this can
// differ from the target it holds, since the highest total may have changed since. An unknown
// record gives an empty text.
std::string GetChallengeDefinition(const PlayerData& data, int difficulty, int id) {
    const Challenge* challenge = Find(difficulty, id);
    if (!challenge) return {};
    return Describe(*challenge, GetChallengeValue(data, difficulty, id));
}

// An unknown record gives 0, which is also the index of a real type: TypeName(0) is
// "TYPE_HAPPY_SLOT_COLLECT". A caller that must tell the two apart has to check the id against the
// pool first.
int GetChallengeType(int difficulty, int id) {
    const Challenge* challenge = Find(difficulty, id);
    return challenge ? challenge->type : 0;
}

// What the number means depends on the record's type: a slot machine, a table position, a card sum
// or a poker hand, for example. The 0 for an unknown record is a meaningful parameter too, such as
// SPORTS.
int GetChallengeParameter(int difficulty, int id) {
    const Challenge* challenge = Find(difficulty, id);
    return challenge ? challenge->parameter : 0;
}

// No row has a count of 0, so here 0 does mean that there is no such record.
int GetChallengeCount(int difficulty, int id) {
    const Challenge* challenge = Find(difficulty, id);
    return challenge ? challenge->count : 0;
}

// For a fixed target this is the row's value, such as 20000 for "Bet 20K on one spin of Roulette".
// For a share it is computed from the player's highest total at the moment of the call, so two
// calls can give different targets; whoever needs a stable one has to keep the first result.
std::int64_t GetChallengeValue(const PlayerData& data, int difficulty, int id) {
    const Challenge* challenge = Find(difficulty, id);
    if (!challenge) return 0;
    if (!challenge->calculationFlag) return challenge->value;
    // The brackets are parsed on each call, so the text shown to the player is also the source of
    // the percentage. Editing "[3% of YHT]" in a row changes the target itself.
    return GetValueOfHighestTotal(data, Bracket(challenge->definition));
}

// Tells whether a saved target could have come from this record. It takes no player data, so it
// cannot compute the exact share and checks the possible range instead. PlayerData reaches it
// through a function pointer, so its parameters must keep matching that pointer's type.
bool CanDrawValue(int difficulty, int id, std::int64_t value) {
    const Challenge* challenge = Find(difficulty, id);
    // A slot without a challenge does not use its target.
    if (!challenge) return true;
    // A fixed target must match exactly. Changing a row's value, say from 15000 to 20000,
    // therefore makes this answer false for a slot saved with 15000.
    if (!challenge->calculationFlag) return value == challenge->value;
    // A share of a highest total, which is never below 0, and rises with it.
    const float percentage = GetPercentage(Bracket(challenge->definition));
    // The two bounds are the targets for the lowest and the highest possible total, computed by
    // the same function that makes the real ones, so its rounding and limits apply to them too. A
    // total of 0 gives the lower bound 0, so a negative target is refused. This holds only while
    // ValueOfHighestTotal never falls as the total rises.
    return value >= ValueOfHighestTotal(0, percentage) &&
           value <= ValueOfHighestTotal(std::numeric_limits<std::int64_t>::max(), percentage);
}

namespace {

// The saved targets are checked as the player's file is read, before any challenge is built.
[[maybe_unused]] const bool TARGETS_GIVEN = (PlayerData::challengeTargets = {&CanDrawValue, &GetChallengeValue}, true);

} // namespace

} // namespace Quorvel::Casino::ChallengesDefs
