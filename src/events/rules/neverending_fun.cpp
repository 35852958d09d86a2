/*
 * Runs the cycles of free chips on dates kept in the player's record. CheckFun resumes a running
 * cycle or ends it through EndFunCycle, then asks GetNextPlayerGroup which group comes next and
 * lets StartCycle write the record and the returned state together. ClaimFun moves only the next
 * claim's date, so a claim never changes the length of a cycle. A group number indexes all the
 * tables, which is why a saved one passes through ClampGroup first.
 */
#include "events/rules/neverending_fun.h"

#include "core/time/ticks.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorvel::Casino::EventRules {
namespace {

using Defs = FunDefs;

std::int64_t ClaimWait(int group) {
    return Defs::GROUP_NEXT_REWARD_DELAY_IN_MINUTES[group] * Ticks::PER_MINUTE;
}

// Expects a group from 1 to 6. The first chips have to be waited for as well, so the state begins
// as claimed.
void StartCycle(PlayerData& data, std::int64_t now, int group, FunState& state) {
    data.neverendingFunPlayerGroup = group;
    data.neverendingFunStartDate = now;
    data.neverendingFunActive = true;
    data.neverendingFunNextClaimDate = now + ClaimWait(group);
    // Counted from the start of the cycle, not its end: group 3 runs for 3 hours and is due again
    // 2 days after it began.
    data.neverendingFunNextCycleStartDate = now + Defs::GROUP_NEXT_CYCLE_START_IN_DAYS[group] * Ticks::PER_DAY;
    state.active = true;
    state.started = true;
    state.group = group;
    state.claimed = true;
    state.countdown = Defs::GROUP_DURATION_IN_HOURS[group] * 3600.0;
    state.nextClaim = double(ClaimWait(group)) / Ticks::PER_SECOND;
    state.button = FunState::Button::Show;
    state.withFestival = group == Defs::FESTIVAL_GROUP;
}

} // namespace

// A saved number outside 0 to 6 is read as the festival's group, so the tables are never indexed
// out of range by it.
int ClampGroup(int group) {
    return group < 0 || group >= Defs::TOTAL_GROUPS ? Defs::FESTIVAL_GROUP : group;
}

std::int64_t FunReward(int group) {
    return Defs::DEFAULT_REWARD * Defs::GROUP_REWARD_MULTIPLIER[ClampGroup(group)];
}

// Changes nothing in the record; the group is worked out afresh at each call, so it can differ
// from the stored one while a cycle runs.
int GetNextPlayerGroup(const PlayerData& data, std::int64_t now, std::vector<std::string>* log) {
    const std::int64_t avg = data.sessionTimeAverage;
    const auto note = [log](std::string line) {
        if (log) log->push_back(std::move(line));
    };
    note(fmt::format("sessionTimeAverage: {}", avg));
    if (avg > 0)
        note(avg < Defs::SESSION_TIME_LIMITS[0]   ? "short session time"
             : avg > Defs::SESSION_TIME_LIMITS[1] ? "long session time"
                                                  : "medium session time");
    note(fmt::format("payer: {} (lastPaymentDate: {})", data.payer ? "True" : "False", data.lastPaymentDate));
    // 0 not a payer, 1 a new payer, 2 an old one
    int kind = 0;
    if (data.payer) {
        // A payment exactly 30 days old still counts as new.
        kind = double(now - data.lastPaymentDate) / Ticks::PER_DAY <= 30.0 ? 1 : 2;
        note(kind == 1 ? "new payer" : "old payer");
    }
    constexpr std::array<std::array<int, 3>, 3> GROUPS{{{2, 0, 1}, {3, 4, 3}, {6, 4, 5}}};
    // Without an average there is no band to choose, so the payments do not matter here.
    if (avg <= 0) return Defs::FESTIVAL_GROUP;
    // Both limits belong to the middle band: 300 and 510 give band 1, 511 gives band 2. An average
    // of 400 with a new payer is row 1, column 1, which is group 4.
    const int band = avg < Defs::SESSION_TIME_LIMITS[0] ? 0 : avg <= Defs::SESSION_TIME_LIMITS[1] ? 1 : 2;
    return GROUPS[band][kind];
}

std::string DescribeGroup(int group) {
    if (group == 0) return "group: 0 > X (hide button Neverending Fun)";
    const std::string when = group == Defs::FESTIVAL_GROUP ? "cycle starts with Millionaires festival"
                                                           : fmt::format("next cycle starts in {} days",
                                                                         Defs::GROUP_NEXT_CYCLE_START_IN_DAYS[group]);
    return fmt::format("group: {} > reward {}x{} for {}h ({})", group, Defs::GROUP_REWARD_MULTIPLIER[group],
                       Defs::DEFAULT_REWARD, Defs::GROUP_DURATION_IN_HOURS[group], when);
}

FunState CheckFun(PlayerData& data, std::int64_t now, bool festivalShown) {
    // 1. The first check ever starts the player's clock for the event.
    if (data.neverendingFunFirstStartDate <= 0) data.neverendingFunFirstStartDate = now;
    FunState state;
    state.group = ClampGroup(data.neverendingFunPlayerGroup);

    // 2. A cycle that is running goes on until its group's hours are up; then it ends, and the next is chosen below.
    if (data.neverendingFunActive) {
        const std::int64_t left =
            data.neverendingFunStartDate + Defs::GROUP_DURATION_IN_HOURS[state.group] * Ticks::PER_HOUR - now;
        // A start later than `now`, as after the clock was set back, also ends the cycle;
        // otherwise the countdown could exceed the group's hours.
        if (left > 0 && data.neverendingFunStartDate <= now) {
            state.active = true;
            state.countdown = double(left) / Ticks::PER_SECOND;
            state.claimed = data.neverendingFunNextClaimDate > now;
            state.nextClaim = state.claimed ? double(data.neverendingFunNextClaimDate - now) / Ticks::PER_SECOND : 0;
            state.button = FunState::Button::Show;
            state.withFestival = state.group == Defs::FESTIVAL_GROUP;
            return state;
        }
        EndFunCycle(data, now);
        state.group = ClampGroup(data.neverendingFunPlayerGroup);
    }

    // 3. In the first days only the festival can start a cycle.
    const bool festivalCycleDue = festivalShown && data.millionairesFestivalStartDate > data.neverendingFunStartDate;
    if (now < data.neverendingFunFirstStartDate + Defs::DEFAULT_DELAY_IN_DAYS * Ticks::PER_DAY) {
        // StartCycle moves the start date up to `now`, so the festival's start is no longer the
        // later of the two and the same festival does not start a second cycle.
        if (festivalCycleDue) StartCycle(data, now, Defs::FESTIVAL_GROUP, state);
        // When no cycle starts, the button stays at Keep, which leaves the state neither showing
        // nor hiding it.
        return state;
    }
    // 4. Later the player's group chooses: none hides the button, the festival's waits for the festival, and any
    //    other starts a cycle once its wait since the last one is over.
    const int group = GetNextPlayerGroup(data, now);
    // Reported even if no cycle starts below; the record takes the new group only in StartCycle or
    // when the button is hidden.
    state.group = group;
    if (group == 0) {
        data.neverendingFunPlayerGroup = 0;
        state.button = FunState::Button::Hide;
    } else if (group == Defs::FESTIVAL_GROUP) {
        if (festivalCycleDue) StartCycle(data, now, group, state);
    } else if (data.neverendingFunNextCycleStartDate <= now) {
        StartCycle(data, now, group, state);
    }
    return state;
}

void EndFunCycle(PlayerData& data, std::int64_t now) {
    data.neverendingFunActive = false;
    const int group = GetNextPlayerGroup(data, now);
    // StartCycle set the date by the old group's days, so it holds only while the group is the
    // same. After a festival cycle that date is the start itself; a player now in group 1 must
    // wait until 7 days after that start instead.
    if (group != ClampGroup(data.neverendingFunPlayerGroup))
        data.neverendingFunNextCycleStartDate =
            data.neverendingFunStartDate + Defs::GROUP_NEXT_CYCLE_START_IN_DAYS[group] * Ticks::PER_DAY;
}

// Does not test whether the claim is due, so the caller must know that the wait is over. For
// groups 1 to 6 the next claim comes 2.75 seconds and 5 minutes after `now`.
std::int64_t ClaimFun(PlayerData& data, std::int64_t now) {
    const int group = ClampGroup(data.neverendingFunPlayerGroup);
    data.neverendingFunClaimed = true;
    data.neverendingFunNextClaimDate =
        now + std::int64_t(Defs::AFTER_CLAIM_DELAY * Ticks::PER_SECOND) + ClaimWait(group);
    return FunReward(group);
}

} // namespace Quorvel::Casino::EventRules
