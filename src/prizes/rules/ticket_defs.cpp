/*
 * Looks up ticket prizes, weights and prices in the constant tables and scales prizes by the
 * jackpot level. The functions that take a kind choose between the lucky and royal versions.
 * Indices are not checked, so a prize id must be 0 to 15 and a level must lie within the upgrade
 * tables.
 */
#include "prizes/rules/ticket_defs.h"

#include "prizes/rules/prize_range.h"

#include <algorithm>

namespace Quorvel::Casino::Prizes::TicketDefs {
namespace {

int Upgraded(int chips, int upgradeId) {
    // At level 2 a prize of 1,600 becomes 4 * 100 * 1,600 / 100 = 6,400.
    const float value = JACKPOT_UPGRADE_MULTIPLIER[upgradeId] * 100.0f * float(chips) / 100.0f;
    return int(value);
}

} // namespace

int GetLuckyTicketChips(int id, int upgradeId) {
    return Upgraded(CHIPS_LUCKY_TICKET[id], upgradeId);
}

int GetRoyalTicketChips(int id, int upgradeId) {
    return Upgraded(CHIPS_ROYAL_TICKET[id], upgradeId);
}

int GetLuckyTicketJackpot(int upgradeId) {
    return GetLuckyTicketChips(ID_JACKPOT_LUCKY_TICKET, upgradeId);
}

int GetRoyalTicketJackpot(int upgradeId) {
    return GetRoyalTicketChips(ID_JACKPOT_ROYAL_TICKET, upgradeId);
}

int GetLuckyTicketChipsProbability(int id) {
    return CHIPS_PROBABILITY_LUCKY_TICKET[id];
}

int GetRoyalTicketChipsProbability(int id) {
    return CHIPS_PROBABILITY_ROYAL_TICKET[id];
}

int GetChips(int kind, int id, int upgradeId) {
    return kind == 0 ? GetLuckyTicketChips(id, upgradeId) : GetRoyalTicketChips(id, upgradeId);
}

int GetJackpot(int kind, int upgradeId) {
    return kind == 0 ? GetLuckyTicketJackpot(upgradeId) : GetRoyalTicketJackpot(upgradeId);
}

int GetChipsProbability(int kind, int id) {
    return kind == 0 ? GetLuckyTicketChipsProbability(id) : GetRoyalTicketChipsProbability(id);
}

int JackpotIndex(int kind) {
    return kind == 0 ? ID_JACKPOT_LUCKY_TICKET : ID_JACKPOT_ROYAL_TICKET;
}

// At level 0 the lucky ticket gives 1,000 to 9,400. The royal one gives 75,000 to 225,000, because
// its first four prizes have no weight and are passed over.
std::pair<int, int> PrizeRange(int kind, int upgradeId) {
    return PrizeRangeOf(
        TOTAL_TICKET_CHIPS, JackpotIndex(kind), GetJackpot(kind, upgradeId),
        [kind](int place) { return GetChipsProbability(kind, place); },
        [kind, upgradeId](int place) { return GetChips(kind, place, upgradeId); });
}

// `level` is the one being bought, not the one already held.
int UpgradePrice(int kind, int level) {
    return kind == 0 ? JACKPOT_UPGRADE_DIAMONDS_LUCKY_TICKET[level] : JACKPOT_UPGRADE_DIAMONDS_ROYAL_TICKET[level];
}

const std::array<float, SYMBOL_KINDS>& SymbolPercentage(int kind) {
    return kind == 0 ? SYMBOL_PERCENTAGE_LUCKY_TICKET : SYMBOL_PERCENTAGE_ROYAL_TICKET;
}

} // namespace Quorvel::Casino::Prizes::TicketDefs
