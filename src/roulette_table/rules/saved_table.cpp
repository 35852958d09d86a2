/*
 * Copies bets between a BetTable and the flat arrays of the player's record, which has one set of
 * fields for the last spin and one for the current chips. FieldsOf picks the set, so that
 * StoreTable and LoadTable need no code of their own for each. A chip's worth is not saved:
 * LoadTable has MakeChip work it out again from `total`. TableToRebet and RestoreTable then test
 * whether the loaded stake can be paid.
 */
#include "roulette_table/rules/saved_table.h"

#include "roulette/rules/round.h"
#include "roulette_table/rules/table_grid.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

/// The fields of one saved table. Chips lie flat and unturned, so the record's depths and rotations stay 0.
template <class Record>
auto FieldsOf(Record& r, SavedTable which) {
    // The double parentheses make each member a reference into the record, const when the record
    // is const. Writing through the returned struct therefore changes the record itself, even
    // where the struct is held as const.
    struct Fields {
        decltype((r.savedGame)) stored;
        decltype((r.savedLastChipsCount)) count, stepsCount;
        decltype((r.savedLastChipsSteps)) steps;
        decltype((r.savedLastChipsId)) id, valueId, positionId;
        decltype((r.savedLastChipsPositionX)) x, y, scaleX, scaleY, scaleZ;
    };
    // Both lists fill the struct by position. Neighbours such as x, y and the scales share a type,
    // so a swapped pair would still compile.
    if (which == SavedTable::Last)
        return Fields{
            r.savedLastBets,           r.savedLastChipsCount,   r.savedLastChipsStepsCount, r.savedLastChipsSteps,
            r.savedLastChipsId,        r.savedLastChipsValueId, r.savedLastChipsPositionId, r.savedLastChipsPositionX,
            r.savedLastChipsPositionY, r.savedLastChipsScaleX,  r.savedLastChipsScaleY,     r.savedLastChipsScaleZ};
    return Fields{r.savedGame,
                  r.savedCurrentChipsCount,
                  r.savedCurrentChipsStepsCount,
                  r.savedCurrentChipsSteps,
                  r.savedCurrentChipsId,
                  r.savedCurrentChipsValueId,
                  r.savedCurrentChipsPositionId,
                  r.savedCurrentChipsPositionX,
                  r.savedCurrentChipsPositionY,
                  r.savedCurrentChipsScaleX,
                  r.savedCurrentChipsScaleY,
                  r.savedCurrentChipsScaleZ};
}

} // namespace

void StoreTable(RoulettePlayerData& record, SavedTable which, const BetTable& table) {
    const auto saved = FieldsOf(record, which);
    saved.stored = true;
    saved.stepsCount = int(table.Steps().size());
    // Clears the steps of an earlier, longer table. The chip slots get no such clearing: those
    // from `count` on keep old values, and readers must stop at `count`.
    saved.steps.fill(StepType::None);
    std::ranges::copy(table.Steps(), saved.steps.begin());

    saved.count = table.Count();
    for (int slot = 0; slot < table.Count(); ++slot) {
        const PlacedChip& chip = table.PlacedChips()[slot];
        const Vec2 spot = Grid::ChipSpot(chip.positionId, record.americanRoulette);
        saved.id[slot] = slot;
        saved.valueId[slot] = chip.valueId;
        saved.positionId[slot] = chip.positionId;
        saved.x[slot] = spot.x;
        saved.y[slot] = spot.y;
        saved.scaleX[slot] = saved.scaleY[slot] = saved.scaleZ[slot] = 1;
    }
}

std::optional<BetTable> LoadTable(const RoulettePlayerData& record, SavedTable which, int64_t total) {
    const auto saved = FieldsOf(record, which);
    // A table that was never stored loads as an empty one, which callers can tell from the empty
    // optional of a damaged one.
    if (!saved.stored) return BetTable();
    // Both counts are checked before they serve as bounds for the fixed arrays below.
    if (saved.count < 0 || saved.count > Chips::MAX_CREATED_CHIPS) return {};
    if (saved.stepsCount < 0 || saved.stepsCount > RecordSizes::MAX_STEPS) return {};

    // The all-in chip never has company.
    const int highestId = saved.count == 1 ? Chips::CHIP_ALLIN_ID : Chips::CHIP_100M_ID;
    std::vector<PlacedChip> chips;
    for (int slot = 0; slot < saved.count; ++slot) {
        if (saved.valueId[slot] < 0 || saved.valueId[slot] > highestId) return {};
        if (!Bets::IsOnTable(saved.positionId[slot], record.americanRoulette)) return {};
        chips.push_back(MakeChip(saved.valueId[slot], saved.positionId[slot], total));
    }
    return BetTable(chips, std::span(saved.steps).first(saved.stepsCount));
}

BetTable TableToRebet(const RoulettePlayerData& record, int64_t total) {
    const std::optional<BetTable> last = LoadTable(record, SavedTable::Last, total);
    // `savedGame` is the stored flag of the current table, so a rebet needs that one as well as
    // the last bets. A last stake of 300 with a total of 250 gives an empty table.
    return record.savedGame && last && last->Stake() > 0 && last->Stake() <= total ? *last : BetTable();
}

BetTable RestoreTable(RoulettePlayerData& record, int64_t total) {
    // Only damage clears the last bets. Bets that are merely too dear stay in the record, as
    // TableToRebet compares them with the total at each call.
    if (!LoadTable(record, SavedTable::Last, total)) {
        record.savedLastBets = false;
        record.savedLastChipsCount = record.savedLastChipsStepsCount = 0;
    }

    const std::optional<BetTable> table = LoadTable(record, SavedTable::Current, total);
    // Chips without steps are refused too, since Undo works from the steps. A plain empty table
    // has no stake and also takes the path below, which resets the flags.
    if (table && table->Stake() > 0 && table->Stake() <= total && !table->Steps().empty()) return *table;
    Roulette::DropSavedTable(record);
    record.betsInLayout = record.allIn = false;
    return {};
}

} // namespace Quorvel::Casino::RouletteTable
