#include "roulette/rules/round.h"

#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette/rules/statistics.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::Roulette {

using namespace Chips;

bool IsOutOfChips(const RoulettePlayerData& record, std::int64_t total) {
    return total < CHIP_VALUE[record.tutorial ? CHIP_TUTORIAL_ID : CHIP_MIN_ID];
}

void SettleRound(RoulettePlayerData& record, Wallet wallet, std::int64_t difference) {
    wallet.Settle(Currency::Chips, difference, "roulette spin");
    record.newBalanceDifference = 0;
    record.bet = 0;
    record.betsInLayout = record.allIn = false;
    DropSavedTable(record);
}

void RecordSpin(RoulettePlayerData& record, std::int64_t win, std::int64_t bet, std::int64_t total) {
    WheelStatistics wheel = WheelStatistics::Of(record);
    if (win <= 0) return wheel.AddLoss();
    if (win > bet) wheel.AddEarned(win - bet);
    wheel.RaiseHighestWin(win);
    wheel.RaiseHighestTotal(total);
    wheel.AddWin();
}

void SettlePendingSpin(RoulettePlayerData& record, Wallet wallet, RunRoundJudge endsRun) {
    // 1. Whatever happens, the spin is not settled twice.
    const SpinStage stage = std::exchange(record.pendingSpinStage, SpinStage::Idle);
    if (stage == SpinStage::Idle) {
        // A record written before a spin's way to idle was kept knows only its money.
        if (record.newBalanceDifference == 0 && record.newWinningNumber == -1) return;
        SettleRound(record, wallet, record.newBalanceDifference);
        record.newWinningNumber = -1;
        return;
    }

    // 2. Each step on the way to idle is taken only if the spin had not taken it yet: the number, the result and its
    // loss, the money, the highest totals.
    WheelStatistics wheel = WheelStatistics::Of(record);
    if (record.newWinningNumber != -1) wheel.AddNumber(std::exchange(record.newWinningNumber, -1));
    // The money comes from the same win and stake as the statistics, unless the chips were paid already. The stake is
    // the spin's own, or the chips on the table if it lost its own; unpaid, it can never be more than the total, which
    // counts those chips.
    const bool chipsPaid = record.bet == 0 && record.newBalanceDifference == 0;
    const std::int64_t win = std::exchange(record.pendingSpinWin, 0);
    const std::int64_t stake = std::exchange(record.pendingSpinBet, 0);
    const std::int64_t bet = chipsPaid ? stake : std::min(stake > 0 ? stake : record.bet, wallet.Chips());
    const std::int64_t net = Money::Subtract(win, bet);
    if (stage == SpinStage::NumberKnown) {
        record.resultLastSpin = net;
        if (net < 0) wheel.AddLost(-net);
    }
    SettleRound(record, wallet, chipsPaid ? 0 : net);
    const std::int64_t total = wallet.Chips();
    record.statisticsLifeTimeHighestTotal = std::max(record.statisticsLifeTimeHighestTotal, total);
    wheel.RaiseHighestTotal(total);

    // 3. A running strategy judges the round, and the statistics book it, as the way to idle would have done.
    const std::int64_t paid = total > 0 ? win : 0;
    if (record.strategyActive && endsRun(record, paid, bet, total - record.bet)) record.strategyActive = false;
    if (!record.emptySpin) RecordSpin(record, paid, bet, total);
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

} // namespace Quorvel::Casino::Roulette
