#pragma once

#include "core/records/player_data.h"

namespace Quorvel::Casino::EventRules {

/// The events' dates in the record, each at most its own period after `now`: a festival, a fun cycle or a grand
/// prize that began after now begins now (a festival's month at most the one that any zone reads now), a claim or the
/// next cycle waits at most its group's wait, a season ends no later than the one that a season ending now would give
/// way to, in any zone, and a secret deal dated after now is forgotten, for the calendar to give its window again. True
/// if one moved.
bool BoundDates(PlayerData& data, std::int64_t now);

} // namespace Quorvel::Casino::EventRules
