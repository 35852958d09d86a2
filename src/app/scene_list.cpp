/*
 * Registers the first scene, the roulette scene and, through InstallLobby, the lobby with its
 * features. It has to run before a scene is loaded by name.
 */
#include "app/scene_list.h"

#include "app/features.h"
#include "app/master_scene.h"
#include "engine/scene/scene.h"
#include "roulette_strategies/scene/roulette_scene.h"

namespace Quorvel::Casino {

void RegisterScenes() {
    // The lambda lets the default of runStartUp apply, which a plain pointer to the function would
    // not carry.
    Scenes::Register(FIRST_SCENE, [](Scene& scene) { BuildMasterScene(scene); });
    Scenes::Register("SceneRoulette", RouletteStrategies::BuildRouletteScene);
    InstallLobby();
}

} // namespace Quorvel::Casino
