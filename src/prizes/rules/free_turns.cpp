/*
 * Works out from the player's record and the clock passed in which wheel and ticket turns are
 * there, and updates the record when one is used or granted. `Of` picks the fields of a feature,
 * and the query functions read them through `Turns` without changing anything. A turn is held
 * either as a ready flag or as a number in stock. Using a free lucky turn raises its state and
 * dates the wait, and `IsDue` later reads both to bring the turn back.
 */
#include "prizes/rules/free_turns.h"

#include "core/defs/delays_defs.h"
#include "core/time/date_bounds.h"
#include "core/time/ticks.h"
#include "core/time/time_client.h"

#include <algorithm>

namespace Quorvel::Casino::Prizes::FreeTurns {

// The result holds references into `data`, so a write through it changes the record, and it must
// not outlive the record.
Turns Of(PlayerData& data, Feature feature) {
    if (feature == Feature::Wheels) return {data.wheelReady, data.wheelCount, data.wheelState, data.wheelLastDate};
    return {data.ticketReady, data.ticketCount, data.ticketState, data.ticketLastDate};
}

bool IsClockValid(std::int64_t now) {
    return now > TimeClient::MIN_TIME_TICKS;
}

std::int64_t GetDelay(Feature feature, int kind) {
    using namespace DelaysDefs;
    if (feature == Feature::Wheels)
        return kind == 0 ? FREE_WHEEL_DELAY_IN_HOURS * Ticks::PER_HOUR
                         : FREE_PREMIUM_WHEEL_DELAY_IN_DAYS * Ticks::PER_DAY;
    return kind == 0 ? FREE_TICKET_DELAY_IN_HOURS * Ticks::PER_HOUR
                     : FREE_PREMIUM_TICKET_DELAY_IN_DAYS * Ticks::PER_DAY;
}

// With a clock that counts, this agrees with `TimeLeft` being above zero. For a delay of 10 and a
// last date of 100, the wait is on at 109 (99 < 100) and over at 110.
bool IsCountdownActive(const Turns& turns, Feature feature, int kind, std::int64_t now) {
    return IsClockValid(now) && now - GetDelay(feature, kind) < turns.lastDate[kind];
}

std::int64_t TimeLeft(const Turns& turns, Feature feature, int kind, std::int64_t now) {
    return turns.lastDate[kind] + GetDelay(feature, kind) - now;
}

bool IsDue(const Turns& turns, Feature feature, int kind, std::int64_t now) {
    return kind == 0 && !IsCountdownActive(turns, feature, kind, now) && turns.state[kind] > 0;
}

// A ready turn and a due one count as one free turn together, never two, and a negative stock
// counts as none.
int Available(const Turns& turns, Feature feature, int kind, std::int64_t now) {
    const int free = turns.ready[kind] || IsDue(turns, feature, kind, now) ? 1 : 0;
    return free + (turns.count[kind] >= 1 ? turns.count[kind] : 0);
}

int Total(const Turns& turns, Feature feature, std::int64_t now) {
    const int stock = turns.count[0] + turns.count[1];
    return (turns.ready[0] || IsDue(turns, feature, 0, now) ? 1 : 0) + (turns.ready[1] ? 1 : 0) +
           (stock > 0 ? stock : 0);
}

bool AnyAvailable(const Turns& turns, Feature feature, std::int64_t now) {
    return Total(turns, feature, now) > 0;
}

int Held(const Turns& turns, int kind) {
    return std::max(turns.count[kind], 0) + (turns.ready[kind] ? 1 : 0);
}

// `|=` does not short-circuit, so all four dates are bounded even after one has moved.
bool BoundDates(PlayerData& data, std::int64_t now) {
    bool moved = false;
    for (int kind = 0; kind < 2; ++kind) {
        // A wheel's countdown starts a second after the turn.
        moved |= DateBounds::Bound(data.wheelLastDate[kind], now, kind == 0 ? Ticks::PER_SECOND : 0);
        moved |= DateBounds::Bound(data.ticketLastDate[kind], now, 0);
    }
    return moved;
}

std::int64_t StampTime(std::int64_t now) {
    // The computer's own clock may be the wrong one that the service is there to correct: a turn taken before the
    // clock is known is dated by its first answer, which brings this far date back to it (`BoundDates`).
    return IsClockValid(now) ? now : UNDATED;
}

// The stock goes first and leaves the ready turn, the state and the wait alone. False covers both
// a ready turn used and no turn held, so the result alone does not tell a caller that a spin was
// paid for.
bool TakeWheelTurn(PlayerData& data, int kind, std::int64_t now) {
    if (data.wheelCount[kind] > 0) {
        --data.wheelCount[kind];
        return true;
    }
    if (!data.wheelReady[kind]) return false;
    data.wheelReady[kind] = false;
    ++data.wheelState[kind];
    // The wait starts with the turn, so that quitting during the spin does not hand the free turn back.
    if (kind == 0) StartWheelCountdown(data, now);
    return false;
}

void StartWheelCountdown(PlayerData& data, std::int64_t now) {
    data.wheelLastDate[0] = StampTime(now) + Ticks::PER_SECOND;
}

void GrantBoughtWheel(PlayerData& data, int kind, std::int64_t now) {
    data.payer = true;
    data.wheelReady[kind] = true;
    if (kind != 0) return;
    // Dated a full delay back, the countdown is already over. With the state at 0 `IsDue` stays
    // false, so the ready flag alone offers this turn.
    data.wheelLastDate[0] = now - GetDelay(Feature::Wheels, 0);
    data.wheelState[0] = 0;
}

void UseTicket(PlayerData& data, int kind, std::int64_t now) {
    if (data.ticketCount[kind] > 0)
        --data.ticketCount[kind];
    else
        data.ticketReady[kind] = false;
    // With two lucky tickets in stock, the first use leaves one and stops here; the second empties
    // the stock, raises the state and dates the wait.
    if (kind != 0 || data.ticketCount[0] >= 1) return;
    data.ticketState[0] = std::min(data.ticketState[0] + 1, MAX_TICKET_STATE);
    data.ticketLastDate[0] = StampTime(now);
}

void GrantTicket(PlayerData& data, int kind, int count) {
    if (count <= 0) return;
    if (data.ticketReady[kind])
        data.ticketCount[kind] += count;
    else
        data.ticketReady[kind] = true;
}

// `turns` is const, but its members are references, so these writes reach the record.
void ReArmLucky(PlayerData& data, Feature feature, std::int64_t now) {
    const Turns turns = Of(data, feature);
    turns.ready[0] = true;
    turns.lastDate[0] = now - GetDelay(feature, 0);
}

} // namespace Quorvel::Casino::Prizes::FreeTurns
