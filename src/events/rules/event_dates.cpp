#include "events/rules/event_dates.h"

#include "core/time/date_bounds.h"
#include "core/time/ticks.h"
#include "events/rules/festival.h"
#include "events/rules/leaderboards_defs.h"
#include "events/rules/neverending_fun.h"

#include <algorithm>

namespace Quorvel::Casino::EventRules {

bool BoundDates(PlayerData& data, std::int64_t now) {
    using DateBounds::Bound;
    bool moved = Bound(data.millionairesFestivalStartDate, now, 0);
    moved |= BoundFestivalMonth(data, now);
    moved |= Bound(data.casinoGrandPrizeStartDate, now, 0);
    moved |= Bound(data.casinoGrandPrizeLastLoginDate, now, 0);

    moved |= Bound(data.neverendingFunFirstStartDate, now, 0);
    moved |= Bound(data.neverendingFunStartDate, now, 0);
    const std::int64_t claimWait = std::int64_t(FunDefs::AFTER_CLAIM_DELAY * Ticks::PER_SECOND) +
                                   std::ranges::max(FunDefs::GROUP_NEXT_REWARD_DELAY_IN_MINUTES) * Ticks::PER_MINUTE;
    moved |= Bound(data.neverendingFunNextClaimDate, now, claimWait);
    moved |= Bound(data.neverendingFunNextCycleStartDate, now,
                   std::ranges::max(FunDefs::GROUP_NEXT_CYCLE_START_IN_DAYS) * Ticks::PER_DAY);

    // Within the end of the season that one ending now gives way to, in whichever zone reaches it last. A season
    // that ended with the month in a zone further east already ends a month on, while here the month still runs:
    // bounded to this month's end, it would end again a day later.
    moved |= Bound(data.nextSeasonDate, SeasonAfter(now, now), Ticks::ZONES_APART);

    if (data.secretDealsStartDate > now) {
        data.secretDealsStartDate = data.secretDealsEndDate = 0;
        data.secretDealsActive = false;
        moved = true;
    }
    return moved;
}

} // namespace Quorvel::Casino::EventRules
