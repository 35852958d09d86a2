#include "slots/rules/wins.h"

#include "core/util/money.h"

#include <algorithm>

namespace Quorvel::Casino::Slots {
namespace {

/// The smallest group of one ordinary symbol that can win, by the payline's number of wilds; none from five on.
int SmallestGroup(int wilds) {
    return wilds == 0 ? 3 : wilds == 1 ? 2 : wilds <= 4 ? 1 : REEL_COUNT + 1;
}

void AddPaylineWins(const SlotMachineData& machine, const Grid& grid, std::int64_t bet, int index,
                    std::vector<SlotWin>& bonuses, std::vector<SlotWin>& regular) {
    // 1. Three bonus symbols anywhere on the line make a bonus win; wilds are counted for step 2.
    const PaylineData& payline = machine.m_paylines[index];
    const auto at = [&grid](Cell cell) { return grid[cell.x][cell.y]; };

    std::vector<Cell> bonusCells, wildCells;
    for (Cell cell : payline.Indices) {
        if (at(cell) == ReelValue::Bonus) bonusCells.push_back(cell);
        if (at(cell) == ReelValue::Wild) wildCells.push_back(cell);
    }
    if (bonusCells.size() >= 3) bonuses.push_back({SlotWinType::Bonus, bonusCells, 0, -1});

    // 2. Each ordinary symbol seen at least twice on the line, joined by every wild, pays for three to five in all,
    //    wherever on the line they lie.
    const int wilds = int(wildCells.size());
    // Groups by value, in the order each value first appears along the payline.
    std::vector<std::pair<ReelValue, std::vector<Cell>>> groups;
    for (Cell cell : payline.Indices) {
        const auto group = std::ranges::find(groups, at(cell), &std::pair<ReelValue, std::vector<Cell>>::first);
        if (group == groups.end())
            groups.push_back({at(cell), {cell}});
        else
            group->second.push_back(cell);
    }
    for (const auto& [value, cells] : groups) {
        const int size = int(cells.size());
        if (!IsOrdinary(value) || size < SmallestGroup(wilds) || size < 2) continue;
        const int count = size + wilds;
        if (count < 3 || count > 5) continue;
        std::vector<Cell> elements = cells;
        elements.insert(elements.end(), wildCells.begin(), wildCells.end());
        const ReelElementData& symbol = machine.symbols[int(value) - 1];
        regular.push_back(
            {SlotWinType::Regular, std::move(elements), Money::Multiply(symbol.Reward(count), bet / 100), index});
    }
}

} // namespace

Grid GridAt(const SlotMachineData& machine, const std::array<int, REEL_COUNT>& middle) {
    Grid grid{};
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int position = ((middle[reel] + row - 1) % STRIP_LENGTH + STRIP_LENGTH) % STRIP_LENGTH;
            grid[reel][row] = machine.Element(reel, position).Value();
        }
    return grid;
}

std::vector<SlotWin> FindWins(const SlotMachineData& machine, const Grid& grid, std::int64_t bet,
                              std::int64_t jackpot) {
    std::vector<SlotWin> wins;
    std::vector<Cell> jackpotCells;
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        for (int row = 0; row < ROW_COUNT; ++row)
            if (grid[reel][row] == ReelValue::Jackpot) jackpotCells.push_back({reel, row});
    // Exactly five; the jackpot pays only at the highest bet, since the bet never exceeds it.
    if (jackpotCells.size() == 5)
        wins.push_back({SlotWinType::Jackpot, jackpotCells, Money::Multiply(jackpot, bet / machine.m_maxBet), -1});

    std::vector<SlotWin> bonuses, regular;
    for (int index = 0; index < std::ssize(machine.m_paylines); ++index)
        AddPaylineWins(machine, grid, bet, index, bonuses, regular);
    std::ranges::stable_sort(regular, std::greater{}, &SlotWin::Win);
    wins.insert(wins.end(), bonuses.begin(), bonuses.end());
    wins.insert(wins.end(), regular.begin(), regular.end());
    return wins;
}

SpinResult Settle(const SlotMachineData& machine, const std::vector<SlotWin>& wins, int winStreak, int freeBets) {
    SpinResult result{.freeBets = freeBets};
    for (const SlotWin& win : wins) switch (win.Type) {
        case SlotWinType::Jackpot:
            result.jackpotWin = win.Win;
            result.win = Money::Add(result.win, win.Win);
            break;
        case SlotWinType::Bonus:
            result.bonus = true;
            result.freeBets = machine.BonusReward(int(win.Elements.size()));
            break;
        case SlotWinType::Regular:
            result.win = Money::Add(result.win, winStreak == MAX_WIN_STREAK ? Money::Multiply(win.Win, 2) : win.Win);
            break;
        }
    result.winStreak = result.win > 0 ? std::min(winStreak + 1, MAX_WIN_STREAK) : 0;
    return result;
}

} // namespace Quorvel::Casino::Slots
