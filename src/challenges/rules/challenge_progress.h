#pragma once

#include "core/services/challenge_hooks.h"

#include <string>
#include <vector>

namespace Quorvel::Casino {
struct PlayerData;
}

/// How a report of the games, prizes, events and shop advances the open challenges of the running week.
namespace Quorvel::Casino::ChallengeProgress {

struct Advance {
    /// The slots that moved on, with a line for each; empty when nothing matched.
    std::vector<int> slots;
    std::vector<std::string> lines;
    bool completed = false; // One of them reached its target.
};

/// Every open slot whose challenge takes the report moves on, by a part or by the report's value.
Advance Apply(PlayerData& data, const ChallengeHooks::Report& report, std::int64_t now);

/// "CHALLENGE> SpinWheel> id: 1", written whether or not a week runs.
std::string EntryLine(const PlayerData& data, const ChallengeHooks::Report& report);

} // namespace Quorvel::Casino::ChallengeProgress
