#pragma once

#include "lobby/scene/lobby_scene.h"

namespace Quorvel::Casino {

/// The six panels of the top bar, each on a canvas of its own over the lobby, with their components on the top bar.
void BuildEventPanels(const LobbyMounts& mounts);
/// "SceneLeaderboards".
void BuildLeaderboardsScene(Scene& scene);

} // namespace Quorvel::Casino
