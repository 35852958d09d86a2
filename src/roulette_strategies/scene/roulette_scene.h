#pragma once

namespace Quorvel {
class Scene;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteStrategies {

void BuildRouletteScene(Scene& scene);

} // namespace Quorvel::Casino::RouletteStrategies
