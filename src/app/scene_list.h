#pragma once

namespace Quorvel::Casino {

inline constexpr const char* FIRST_SCENE = "SceneMaster";

/// Tells the engine of every scene of the game.
void RegisterScenes();

} // namespace Quorvel::Casino
