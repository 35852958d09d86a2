#include "roulette/rules/round.h"

#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette_strategies/rules/run.h"

#include <algorithm>

namespace Quorvel::Casino::Roulette {

using namespace Chips;

bool IsOutOfChips(const RoulettePlayerData& record, std::int64_t total) {
    return total < CHIP_VALUE[record.tutorial ? CHIP_TUTORIAL_ID : CHIP_MIN_ID];
}

void SettleRound(RoulettePlayerData& record, std::int64_t& total, std::int64_t difference) {
    total = std::max<std::int64_t>(0, Money::Add(total, difference));
    record.newBalanceDifference = 0;
    record.bet = 0;
    record.betsInLayout = record.allIn = false;
    DropSavedTable(record);
}

void SettlePendingSpin(RoulettePlayerData& record, std::int64_t& total) {
    if (record.newBalanceDifference == 0 && record.newWinningNumber == -1) return;
    SettleRound(record, total, record.newBalanceDifference);
    record.newWinningNumber = -1;
}

void DropSavedTable(RoulettePlayerData& record) {
    record.savedCurrentChipsCount = record.savedCurrentChipsStepsCount = 0;
}

bool CanAffordLastBets(const RoulettePlayerData& record, std::int64_t total) {
    if (!record.savedGame || !record.savedLastBets) return false;
    const bool allIn = record.savedLastChipsCount == 1 && record.savedLastChipsValueId[0] == CHIP_ALLIN_ID;
    return total >= record.savedLastBetValue || (allIn && total > 0);
}

int AffordableChip(const RoulettePlayerData& record, std::int64_t total) {
    const std::int64_t free = total - record.bet;
    const int selected = record.selectedChipId;
    if (free <= 0) return selected;

    const auto values = CHIP_VALUE.begin();
    const int best = int(std::upper_bound(values, values + CHIP_ALLIN_ID, free) - values) - 1;
    if (selected == CHIP_ALLIN_ID) return record.betsInLayout && record.bet > 0 && !record.allIn ? best : selected;
    if (selected <= best) return std::max(selected, CHIP_FIRST_ID);
    if (best >= CHIP_FIRST_ID) return best;
    return record.betsInLayout ? selected : CHIP_ALLIN_ID;
}

bool CanResumeStrategy(const RoulettePlayerData& record, std::int64_t total) {
    return RouletteStrategies::CanResumeRun(record, total);
}

} // namespace Quorvel::Casino::Roulette
