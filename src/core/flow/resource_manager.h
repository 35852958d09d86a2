#pragma once

#include "core/defs/games_defs.h"
#include "core/services/singleton.h"
#include "engine/scene/scene.h"

namespace Quorvel::Casino {

/// Loads and unloads scenes on behalf of routines.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// "ScenePoker" and its like.
    static std::string SceneName(GameType game);

    /// Makes the scene the active one and ends after its first frame. An unknown name loads nothing.
    Routine LoadSceneCoroutine(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Additive);
    Routine LoadSceneCoroutine(GameType gameScene, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Unloads the scene that holds the controller, and ends when it is gone.
    Routine UnloadSceneCoroutine(Ref<Component> controller);
};

} // namespace Quorvel::Casino
