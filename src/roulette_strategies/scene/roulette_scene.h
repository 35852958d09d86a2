#pragma once

namespace Quorvel {
class Scene;
}

namespace Quorvel::Casino {

void BuildRouletteScene(Scene& scene);

} // namespace Quorvel::Casino
