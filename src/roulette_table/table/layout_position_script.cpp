/*
 * Hands a press on one field to the table, and lights the field's objects while it is held.
 */
#include "roulette_table/table/layout_position_script.h"

#include "core/services/the.h"
#include "engine/scene/object.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_dimmer.h"

namespace Quorvel::Casino::RouletteTable {

void LayoutPositionScript::PlaceChipOnPosition() {
    layoutScript->CreateBet(positionId);
    if (The::RouletteData().tutorial) StopHighlightPositions();
}

void LayoutPositionScript::HighlightPositions() {
    if (layoutScript->IsBlockedLayoutChange()) return;
    Light(true);
    layoutScript->dimmer->SetTempChip(Owner().WorldPosition());
}

void LayoutPositionScript::StopHighlightPositions() {
    // A field that was refused its highlight, or has already lost it, must not hide the temporary
    // chip: the dimmer is reached through the shared table, and another field may be using it.
    if (!m_lit) return;
    Light(false);
    layoutScript->dimmer->HideTempChip();
}

void LayoutPositionScript::Light(bool on) {
    m_lit = on;
    for (const auto& highlight : highlightedObject) highlight->SetActive(on);
}

} // namespace Quorvel::Casino::RouletteTable
