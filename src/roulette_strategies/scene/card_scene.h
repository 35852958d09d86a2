#pragma once

#include "roulette_strategies/menu/strategies_menu.h"

namespace Quorvel::Casino {
namespace RouletteStrategies {
class StrategiesController;
class StrategyItemController;
} // namespace RouletteStrategies
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// One card of the carousel, at its place in the strip.
StrategyItemController& BuildCard(Object& strip, StrategiesController& strategies, StrategiesMenu& menu, int id);

} // namespace Quorvel::Casino::RouletteStrategies
