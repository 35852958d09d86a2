/*
 * Holds the tables behind the scratch tickets and declares the lookups that read them. An index
 * means the same prize in the chips and the weights tables, so the two must be reordered together.
 * Upgrade tables are indexed by level and start with the level that has not been raised.
 */
#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <utility>

/// The two scratch tickets: prizes by index, their draw weights, jackpot levels and the symbol kinds. Kind 0 is the
/// lucky ticket, 1 the royal one.
namespace Quorvel::Casino::Prizes::TicketDefs {

inline constexpr int TOTAL_TICKET_CHIPS = 16;
// A place in the chips table: the jackpot is the entry there, scaled by level like the other
// prizes.
inline constexpr int ID_JACKPOT_LUCKY_TICKET = 15;
inline constexpr int ID_JACKPOT_ROYAL_TICKET = 15;
inline constexpr int TOTAL_JACKPOT_UPGRADES = RecordSizes::TOP_JACKPOT_LEVEL;
inline constexpr int SYMBOLS_COUNT_LUCKY_TICKET = RecordSizes::TICKET_SYMBOLS;
inline constexpr int SYMBOLS_COUNT_ROYAL_TICKET = RecordSizes::TICKET_SYMBOLS;

// These ids index the symbol percentages, so their order must match those tables; the jackpot
// symbol counts as a kind too.
inline constexpr int ID_SYMBOL_CLUB = 0;
inline constexpr int ID_SYMBOL_DIAMOND = 1;
inline constexpr int ID_SYMBOL_HEART = 2;
inline constexpr int ID_SYMBOL_SPADE = 3;
inline constexpr int ID_JACKPOT = 4;
inline constexpr int SYMBOL_KINDS = RecordSizes::TICKET_SYMBOL_KINDS;

using Table = std::array<int, TOTAL_TICKET_CHIPS>;

inline constexpr Table CHIPS_LUCKY_TICKET{1'000, 1'600, 2'200, 2'800, 3'400, 4'000, 4'600, 5'200,
                                          5'800, 6'400, 7'000, 7'600, 8'200, 8'800, 9'400, 10'000};
inline constexpr Table CHIPS_ROYAL_TICKET{15'000,  30'000,  45'000,  60'000,  75'000,  90'000,  105'000, 120'000,
                                          135'000, 150'000, 165'000, 180'000, 195'000, 210'000, 225'000, 240'000};
// Weights of the prizes. The draw leaves the jackpot's place out, so the lucky weights add up to
// 90 and the 7,000 prize comes up 15 times in 90.
inline constexpr Table CHIPS_PROBABILITY_LUCKY_TICKET{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 5, 5, 5, 5, 10};
inline constexpr Table CHIPS_PROBABILITY_ROYAL_TICKET{0, 0, 0, 0, 5, 5, 5, 5, 5, 30, 20, 10, 5, 3, 2, 5};

// Scales all the prizes of a ticket, not just its jackpot.
inline constexpr std::array<float, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_MULTIPLIER{1, 2, 4, 6, 8, 10};
// The price of reaching each level from the one below, so going from 0 to 5 costs 75 diamonds in
// all.
inline constexpr std::array<int, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_DIAMONDS_LUCKY_TICKET{0,  5,  10,
                                                                                                   15, 20, 25};
inline constexpr std::array<int, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_DIAMONDS_ROYAL_TICKET{0,  10, 15,
                                                                                                   20, 25, 30};

// How often each kind is the winner of a winning ticket. The last entry is therefore the jackpot's
// share of the wins.
inline constexpr std::array<float, SYMBOL_KINDS> SYMBOL_PERCENTAGE_LUCKY_TICKET{22.5f, 22.5f, 22.5f, 22.5f, 10};
inline constexpr std::array<float, SYMBOL_KINDS> SYMBOL_PERCENTAGE_ROYAL_TICKET{23.75f, 23.75f, 23.75f, 23.75f, 5};

int GetLuckyTicketChips(int id, int upgradeId);
int GetRoyalTicketChips(int id, int upgradeId);
int GetLuckyTicketJackpot(int upgradeId);
int GetRoyalTicketJackpot(int upgradeId);
int GetLuckyTicketChipsProbability(int id);
int GetRoyalTicketChipsProbability(int id);

// The same by kind
int GetChips(int kind, int id, int upgradeId);
int GetJackpot(int kind, int upgradeId);
int GetChipsProbability(int kind, int id);
int JackpotIndex(int kind);
/// The smallest and the largest prize that three alike other than the jackpot can pay at that level.
std::pair<int, int> PrizeRange(int kind, int upgradeId);
int UpgradePrice(int kind, int level);
const std::array<float, SYMBOL_KINDS>& SymbolPercentage(int kind);

} // namespace Quorvel::Casino::Prizes::TicketDefs
