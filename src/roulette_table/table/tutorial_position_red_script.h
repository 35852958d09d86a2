#pragma once

#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "roulette/rules/bets.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/layout_script.h"

namespace Quorvel::Casino::RouletteTable {

/// The tutorial's marker. It lies over the red field of the table in use and hands the finger on to it.
class TutorialPositionRedScript : public Component {
public:
    WIRED(LayoutScript, table);

    void HighlightPositions() { RedField().HighlightPositions(); }
    void StopHighlightPositions() { RedField().StopHighlightPositions(); }
    void PlaceChipOnPosition() { RedField().PlaceChipOnPosition(); }

private:
    void Awake() override { Screen::LayOut(*this, &TutorialPositionRedScript::Follow); }
    void OnEnable() override { Follow(); }
    /// The field moves with the table when the screen changes shape.
    void Follow() { Owner().SetWorldPosition(RedField().Owner().WorldPosition()); }

    LayoutPositionScript& RedField() const { return table->Field(Bets::ID_DOWN_BET_RED); }
};

} // namespace Quorvel::Casino::RouletteTable
