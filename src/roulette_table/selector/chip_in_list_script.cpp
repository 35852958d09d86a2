/*
 * Passes a tap on to the selector, except that during the tutorial the tap must come from the
 * tutorial's chip while the step is to pick one.
 */
#include "roulette_table/selector/chip_in_list_script.h"

#include "core/services/the.h"
#include "roulette/rules/tutorial_step.h"
#include "roulette_table/selector/chips_scroll_view_script.h"

namespace Quorvel::Casino::RouletteTable {

void ChipInListScript::SelectChip() {
    const RoulettePlayerData& record = The::RouletteData();
    if (!record.tutorial ||
        (record.tutorialStep == Roulette::TutorialStep::PICK_CHIP && chipId == Chips::CHIP_TUTORIAL_ID))
        script->SelectChipInList(chipId);
}

} // namespace Quorvel::Casino::RouletteTable
