#pragma once

#include "slots/rules/machine_data.h"

namespace Quorvel::Casino::Slots {

/// The symbols in view: [reel][row], row 0 at the top.
using Grid = std::array<std::array<ReelValue, ROW_COUNT>, REEL_COUNT>;

enum class SlotWinType { Regular, Bonus, Jackpot };

struct SlotWin {
    SlotWinType Type = SlotWinType::Regular;
    /// The cells that make the win: a regular win's group first, then its payline's wilds.
    std::vector<Cell> Elements;
    /// Chips; 0 for a bonus.
    std::int64_t Win = 0;
    /// Into the machine's paylines, for a regular win; −1 otherwise.
    int Payline = -1;
};

/// The symbols in view when each reel's middle row shows that strip position.
Grid GridAt(const SlotMachineData& machine, const std::array<int, REEL_COUNT>& middle);

/// Every win of a grid, in the order they are shown: the jackpot, the bonuses by payline, then the regular wins,
/// largest first.
std::vector<SlotWin> FindWins(const SlotMachineData& machine, const Grid& grid, std::int64_t bet, std::int64_t jackpot);

/// What a spin's wins come to. The jackpot is never doubled; the regular wins are while the streak is at 4.
struct SpinResult {
    std::int64_t win = 0;
    std::int64_t jackpotWin = 0;
    /// Free bets after the spin: a bonus replaces what was left.
    int freeBets = 0;
    bool bonus = false;
    int winStreak = 0;
};

inline constexpr int MAX_WIN_STREAK = 4;

SpinResult Settle(const SlotMachineData& machine, const std::vector<SlotWin>& wins, int winStreak, int freeBets);

} // namespace Quorvel::Casino::Slots
