#pragma once

namespace Quorvel {
class Scene;
}

namespace Quorvel::Casino {

/// "ScenePoker": the hold'em table of the venue in `LoadingParameters`.
void BuildPokerScene(Scene& scene);

} // namespace Quorvel::Casino
