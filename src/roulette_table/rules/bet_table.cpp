/*
 * Holds the bets as a stack of chips in the order they were placed, with a list of ids and a stake
 * for each position and a stake for the whole table. Push and Pop change all of these together,
 * which keeps the sums right. A separate list of steps tells Undo whether to take back one chip or
 * a whole double.
 */
#include "roulette_table/rules/bet_table.h"

#include "roulette_table/rules/chip_stack.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteTable {

PlacedChip MakeChip(int valueId, int positionId, int64_t total) {
    // An all-in chip has no fixed value: its worth is the total at the moment it is made.
    return {valueId, positionId, valueId == Chips::CHIP_ALLIN_ID ? total : Chips::CHIP_VALUE[valueId]};
}

int64_t WorthOf(std::span<const PlacedChip> chips) {
    int64_t worth = 0;
    for (const PlacedChip& chip : chips) worth += chip.worth;
    return worth;
}

BetTable::BetTable(std::span<const PlacedChip> chips, std::span<const StepType> steps)
    : m_steps(steps.begin(), steps.end()) {
    // Push rather than Place, because the steps are handed in and must not be recorded a second
    // time.
    for (const PlacedChip& chip : chips) Push(chip);
}

bool BetTable::IsAllIn() const {
    return Count() == 1 && m_chips.front().valueId == Chips::CHIP_ALLIN_ID;
}

std::vector<int> BetTable::Positions() const {
    std::vector<int> positions;
    for (int id = 0; id < int(m_positions.size()); ++id)
        if (!m_positions[id].valueIds.empty()) positions.push_back(id);
    return positions;
}

std::vector<int> BetTable::MergedOn(int positionId) const {
    const Position& position = m_positions.at(positionId);
    return IsAllIn() ? position.valueIds : MergeChips(position.valueIds, position.stake);
}

std::vector<int> BetTable::ShownOn(int positionId, int64_t total) const {
    // Ordinary chips that add up to the whole total are also drawn as one all-in chip. The check
    // for a positive total keeps an empty position from matching a total of 0.
    if (total > 0 && StakeOn(positionId) == total) return {Chips::CHIP_ALLIN_ID};
    return MergedOn(positionId);
}

int BetTable::ShownCount(int64_t total) const {
    int count = 0;
    for (int positionId : Positions()) count += int(ShownOn(positionId, total).size());
    return count;
}

bool BetTable::CanPlace(int valueId, int positionId, int64_t total, bool byStrategy) const {
    if (valueId < 0 || valueId > Chips::CHIP_ALLIN_ID || Count() >= Chips::MAX_CHIPS_IN_LAYOUT) return false;
    if (valueId == Chips::CHIP_ALLIN_ID) return IsEmpty() && total > 0;
    // What is left is the total less the stakes: with 1000 in total and 900 staked, a chip worth
    // 100 passes and one worth 500 does not. The all-in chip has been dealt with above, as it
    // needs an empty table instead.
    if (IsAllIn() || total - m_stake < Chips::CHIP_VALUE[valueId]) return false;
    return byStrategy || int(ShownOn(positionId, total).size()) < Chips::MAX_CHIPS_ON_POSITION;
}

void BetTable::Place(const PlacedChip& chip) {
    Push(chip);
    AddStep(StepType::PlaceChip);
}

std::vector<PlacedChip> BetTable::Double(int64_t total) {
    // The rest of the total must cover the stake once more: of 1000, a stake of 500 can double and
    // 501 cannot.
    if (IsEmpty() || IsAllIn() || total - m_stake < m_stake) return {};
    if (2 * ShownCount(total) > Chips::MAX_CHIPS_IN_LAYOUT) return {};

    // The clones are gathered first and pushed after the last check, so a refusal halfway leaves
    // the table and its steps as they were.
    std::vector<PlacedChip> clones;
    for (int positionId : Positions()) {
        if (2 * int(ShownOn(positionId, total).size()) > Chips::MAX_CHIPS_ON_POSITION) return {};
        for (int valueId : ClonesFor(positionId)) clones.push_back(MakeChip(valueId, positionId, total));
    }
    if (Count() + int(clones.size()) > Chips::MAX_CREATED_CHIPS) return {};

    for (const PlacedChip& clone : clones) Push(clone);
    AddStep(StepType::Double);
    return clones;
}

std::vector<PlacedChip> BetTable::Undo() {
    if (m_steps.empty()) return {};
    const StepType step = m_steps.back();
    m_steps.pop_back();

    std::vector<PlacedChip> removed;
    // Removed chips are returned newest first.
    if (step == StepType::PlaceChip && !IsEmpty()) removed.push_back(Pop());
    // The chips of a double are the newest ones, and are worth exactly half the table.
    if (step == StepType::Double)
        for (const int64_t half = m_stake / 2; m_stake > half;) removed.push_back(Pop());
    return removed;
}

void BetTable::RestakeAllIn(int64_t total) {
    // Pop runs before Push, as its result supplies the position. No step is added, so the steps
    // still describe the one all-in chip.
    if (IsAllIn()) Push(MakeChip(Chips::CHIP_ALLIN_ID, Pop().positionId, total));
}

void BetTable::Push(const PlacedChip& chip) {
    Position& position = m_positions.at(chip.positionId);
    position.valueIds.push_back(chip.valueId);
    position.stake += chip.worth;
    m_stake += chip.worth;
    m_chips.push_back(chip);
}

// Needs a chip on the table. The newest chip is also the last id on its own position, since both
// lists grow in the same order.
PlacedChip BetTable::Pop() {
    const PlacedChip chip = m_chips.back();
    m_chips.pop_back();
    Position& position = m_positions[chip.positionId];
    position.valueIds.pop_back();
    position.stake -= chip.worth;
    m_stake -= chip.worth;
    return chip;
}

void BetTable::AddStep(StepType step) {
    if (int(m_steps.size()) < RecordSizes::MAX_STEPS) m_steps.push_back(step);
}

/// The merged chips, unless they leave a rest out: 65 is drawn as 50 and 10, but must double to 130.
std::vector<int> BetTable::ClonesFor(int positionId) const {
    // Double has already refused an all-in bet, so no id here stands for a worth that depends on
    // the total.
    const Position& position = m_positions[positionId];
    std::vector<int> merged = MergedOn(positionId);
    int64_t worth = 0;
    for (int valueId : merged) worth += Chips::CHIP_VALUE[valueId];
    return worth == position.stake ? merged : position.valueIds;
}

} // namespace Quorvel::Casino::RouletteTable
