#pragma once

#include "poker/seats/scene/seats_scene.h"
#include "poker/table/game_controller_poker.h"

/// The parts of the poker scene that lie between the seats.
namespace Quorvel::Casino::Poker {

void BuildCards(Object& layer, CardsControllerScript& deck, int casinoId);
void BuildPot(Object& layer, PotScript& pot);
void BuildGameChips(Object& layer, GameChipsScript& chips);
TableInfoScript& BuildTableInfo(Object& layer);
/// `cards` stay lit above its shade.
PokerTutorial& BuildTutorial(Object& canvas, Object& cards, const SeatsViews& views);

} // namespace Quorvel::Casino::Poker
