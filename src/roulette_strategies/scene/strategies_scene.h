#pragma once

namespace Quorvel {
class Object;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class MenuController;
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// Builds the strategies over the roulette scene: the menu of cards, the run's panel in the bottom bar beside the
/// table's controls, its overlays and bubbles. The game's strategies button opens it.
void BuildStrategies(Object& canvas, Roulette::RouletteController& game, Roulette::MenuController& menu,
                     Object& controlsRow);
/// Builds the statistics dialog, which the game's statistics button opens.
void BuildStatistics(Object& canvas, Roulette::RouletteController& game);

} // namespace Quorvel::Casino::RouletteStrategies
