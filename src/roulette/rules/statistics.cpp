/*
 * Keeps the figures of each wheel in two scopes, all time and session. A `WheelStatistics` holds
 * no figures of its own: `Of` ties it to the fields of one wheel in the record, so its methods
 * write straight into the record and it must not outlive it. Number, money and outcome are booked
 * by separate calls, which lets `SettlePendingSpin` add just what a spin still lacks.
 * `InitStatistics` has to run at a start before a session is counted.
 */
#include "roulette/rules/statistics.h"

#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette/rules/bets.h"
#include "roulette/rules/wheel_fields.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Quorvel::Casino::Roulette {
namespace {

template <class Hits>
void Reset(WheelStatistics::Scope<Hits>& scope) {
    std::ranges::fill(scope.hits, 0);
    // −1 marks a number that has not come up yet; 0 would mean that it came up in the latest spin.
    std::ranges::fill(scope.order, -1);
    scope.earned = scope.lost = scope.highestWin = scope.highestTotal = 0;
    scope.wins = scope.losses = 0;
}

// The number is used as an index unchecked, so callers must keep −1 out.
template <class Hits>
void CountHit(WheelStatistics::Scope<Hits>& scope, int number) {
    Hits& hits = scope.hits[std::size_t(number)];
    if (hits < std::numeric_limits<Hits>::max()) ++hits;
    // All known numbers age before the new one is set to 0; the other way round it would start at
    // 1. After 7, 12, 7 the order holds 0 for 7 and 1 for 12.
    for (int& spinsAgo : scope.order)
        if (spinsAgo != -1) ++spinsAgo;
    scope.order[std::size_t(number)] = 0;
}

template <class Hits, class Fields>
WheelStatistics::Scope<Hits> ScopeOf(const Fields& fields) {
    // The fields fill the `Scope` by position, so `TakeWheelFields` must hand them over in the
    // order of its members.
    return std::apply([](auto&... field) { return WheelStatistics::Scope<Hits>{field...}; }, fields);
}

// Newest first: 30 pushed onto 7, 12 gives 30, 7, 12. When the list is full, the oldest number
// drops out.
void PushNumber(WheelStatistics& wheel, int number) {
    std::shift_right(wheel.lastNumbers.begin(), wheel.lastNumbers.end(), 1);
    wheel.lastNumbers.front() = number;
    wheel.lastNumbersCount = std::min(wheel.lastNumbersCount + 1, int(wheel.lastNumbers.size()));
}

void MoveOldNumbersIn(RoulettePlayerData& record) {
    WheelStatistics wheel = WheelStatistics::Of(record);
    const int count = std::clamp(record.lastNumbersCount, 0, RecordSizes::TOTAL_NUMBERS_COUNT);
    // Goes from the oldest to the newest, so that the newest ends up in front and the ages in
    // `order` come out right. Only the all-time scope counts these numbers.
    for (int oldest = count - 1; oldest >= 0; --oldest) {
        int number = std::exchange(record.lastNumbers[std::size_t(oldest)], -1);
        // The European wheel has no 37, so there it is counted as 0.
        if (number == Bets::DOUBLE_ZERO && !record.americanRoulette) number = 0;
        if (number < 0 || number > Bets::DOUBLE_ZERO) continue;
        PushNumber(wheel, number);
        CountHit(wheel.allTime, number);
    }
    record.lastNumbersCount = 0;
}

} // namespace

WheelStatistics WheelStatistics::Of(RoulettePlayerData& record, bool american) {
    return TakeWheelFields(record, american, [](auto allTime, auto session, auto& last, int& count, int& spins) {
        return WheelStatistics{ScopeOf<std::int64_t>(allTime), ScopeOf<int>(session), last, count, spins};
    });
}

WheelStatistics WheelStatistics::Of(RoulettePlayerData& record) {
    return Of(record, record.americanRoulette);
}

std::vector<int> WheelStatistics::History() const {
    return {lastNumbers.begin(), lastNumbers.begin() + lastNumbersCount};
}

void WheelStatistics::AddNumber(int number) {
    PushNumber(*this, number);
    CountHit(allTime, number);
    CountHit(session, number);
    ++sessionSpins;
}

void WheelStatistics::AddEarned(std::int64_t value) {
    for (std::int64_t* earned : {&allTime.earned, &session.earned}) *earned = Money::Add(*earned, value);
}

// Takes the loss as a positive amount. A stake of 100 that returns 36 adds 64 here and still
// counts as a win in `RecordSpin`.
void WheelStatistics::AddLost(std::int64_t value) {
    for (std::int64_t* lost : {&allTime.lost, &session.lost}) *lost = Money::Add(*lost, value);
}

void WheelStatistics::AddWin() {
    ++allTime.wins;
    ++session.wins;
}

void WheelStatistics::AddLoss() {
    ++allTime.losses;
    ++session.losses;
}

void WheelStatistics::RaiseHighestWin(std::int64_t value) {
    for (std::int64_t* highest : {&allTime.highestWin, &session.highestWin}) *highest = std::max(*highest, value);
}

void WheelStatistics::RaiseHighestTotal(std::int64_t value) {
    for (std::int64_t* highest : {&allTime.highestTotal, &session.highestTotal}) *highest = std::max(*highest, value);
}

void InitStatistics(RoulettePlayerData& record) {
    for (bool american : {false, true}) {
        WheelStatistics wheel = WheelStatistics::Of(record, american);
        Reset(wheel.session);
        wheel.sessionSpins = 0;
        // From here on only a record without all-time statistics is touched; otherwise they would
        // be lost at each start.
        if (record.statsFlag) continue;
        Reset(wheel.allTime);
        std::ranges::fill(wheel.lastNumbers, -1);
        wheel.lastNumbersCount = 0;
    }
    if (record.statsFlag) return;
    record.statsFlag = record.statsNotificationFlag = true;
    // Has to follow the loop, whose resets would wipe the numbers moved in.
    MoveOldNumbersIn(record);
}

} // namespace Quorvel::Casino::Roulette
