#pragma once

#include "core/defs/record_sizes.h"

#include "prizes/rules/free_turns.h"

#include <cstdint>
#include <string>

/// Raising a wheel's or a ticket's jackpot for diamonds, one level at a time up to level 5.
namespace Quorvel::Casino::Prizes::JackpotRaise {

inline constexpr int TOTAL_JACKPOT_UPGRADES = RecordSizes::TOP_JACKPOT_LEVEL;

struct Layout {
    std::int64_t oldValue;
    std::int64_t newValue;
    std::string availableUpgrades; // "5/5" at level 0
    int price;
    bool canRaise;
    bool final; // Level 5: only the new jackpot is shown.
};

std::int64_t Jackpot(FreeTurns::Feature feature, int kind, int level);
int Price(FreeTurns::Feature feature, int kind, int level);
Layout Lay(FreeTurns::Feature feature, int kind, int level, std::int64_t diamonds);

/// Takes the price of the next level and stores that level in the record. The price, or 0 if nothing was raised.
int Raise(PlayerData& data, FreeTurns::Feature feature, int kind);

/// The stored level of a kind, which a negative value left by an old save turns into 0.
int& StoredLevel(PlayerData& data, FreeTurns::Feature feature, int kind);

} // namespace Quorvel::Casino::Prizes::JackpotRaise
