#pragma once

#include "core/records/player_data.h"

#include <cstdint>

/// A clock that was wrong for a while leaves dates in the record that lie far ahead of the true time. Whatever the
/// clock did, no countdown read back from the record is longer than its own period: each feature names its dates and
/// how far ahead of now each may lie, and the clock brings them back every time it takes an answer.
namespace Quorvel::Casino::DateBounds {

/// `date` at most `span` after `now`; a later one becomes `now + span`. True if it moved.
bool Bound(std::int64_t& date, std::int64_t now, std::int64_t span);

/// Brings one feature's dates within their periods of `now`. True if any moved.
using Rule = bool (*)(PlayerData& data, std::int64_t now);
/// Adding a rule twice adds it once.
void Add(Rule rule);

/// Runs every rule, the core's own dates first. True if any date moved.
bool Apply(PlayerData& data, std::int64_t now);

} // namespace Quorvel::Casino::DateBounds
