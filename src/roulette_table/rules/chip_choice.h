#pragma once

#include <cstdint>

namespace Quorvel::Casino::RouletteTable {

/// Which chips a player may pick, and where each control of the selector leads.
struct ChipChoice {
    /// The chips that are not on the table.
    int64_t balance = 0;
    bool betsOnTable = false;

    bool operator==(const ChipChoice&) const = default;

    bool IsAffordable(int id) const;
    /// The largest affordable chip of the row, all-in apart; −1 if there is none.
    int LastActiveChip() const;

    /// The chip that is ready when the table opens.
    int First(bool tutorial) const;
    int AfterStrategy() const;
    int LeftOf(int selected) const;
    int RightOf(int selected) const;
    /// Where the row settles when it is let go closest to `nearest`.
    int SnapTarget(int nearest, int selected) const;
};

} // namespace Quorvel::Casino::RouletteTable
