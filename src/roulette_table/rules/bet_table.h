#pragma once

#include "core/records/roulette_player_data.h"
#include "roulette/rules/bets.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel::Casino::RouletteTable {

struct PlacedChip {
    int valueId = 0;
    int positionId = 0;
    /// The chip's value; for the all-in chip, the balance that it stakes.
    int64_t worth = 0;

    bool operator==(const PlacedChip&) const = default;
};

/// The chip `valueId` on a position, for a player who owns `total`.
PlacedChip MakeChip(int valueId, int positionId, int64_t total);

/// The bets on the table, in the order in which they were laid, and the steps that undo them.
///
/// `total` is always the player's whole stock of chips, those on the table included.
class BetTable {
public:
    BetTable() = default;
    BetTable(std::span<const PlacedChip> chips, std::span<const StepType> steps);

    const std::vector<PlacedChip>& PlacedChips() const { return m_chips; }
    const std::vector<StepType>& Steps() const { return m_steps; }
    int Count() const { return int(m_chips.size()); }
    bool IsEmpty() const { return m_chips.empty(); }
    /// The whole bet is one all-in chip.
    bool IsAllIn() const;
    int64_t Stake() const { return m_stake; }
    int64_t StakeOn(int positionId) const { return m_positions.at(positionId).stake; }
    /// The positions that hold chips, in ascending order.
    std::vector<int> Positions() const;

    /// The chip ids that stand for a position's stake, from the bottom of its pile up.
    std::vector<int> MergedOn(int positionId) const;
    /// The same, but a whole balance on one position shows as the all-in chip.
    std::vector<int> ShownOn(int positionId, int64_t total) const;
    int ShownCount(int64_t total) const;

    /// A strategy is not bound by the height of a pile.
    bool CanPlace(int valueId, int positionId, int64_t total, bool byStrategy = false) const;
    void Place(const PlacedChip& chip);
    /// Gives the chips that it added: none if the balance or the room does not allow the whole double.
    std::vector<PlacedChip> Double(int64_t total);
    /// Takes the last step back and gives the chips that it removed.
    std::vector<PlacedChip> Undo();
    /// Makes the all-in chip stake a balance that has changed.
    void RestakeAllIn(int64_t total);
    void RemoveSteps() { m_steps.clear(); }

private:
    struct Position {
        std::vector<int> valueIds;
        int64_t stake = 0;
    };

    void Push(const PlacedChip& chip);
    PlacedChip Pop();
    void AddStep(StepType step);
    std::vector<int> ClonesFor(int positionId) const;

    std::vector<PlacedChip> m_chips;
    std::vector<StepType> m_steps;
    std::array<Position, Bets::TOTAL_POSITIONS_AMERICAN> m_positions;
    int64_t m_stake = 0;
};

int64_t WorthOf(std::span<const PlacedChip> chips);

} // namespace Quorvel::Casino::RouletteTable
