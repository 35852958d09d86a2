/*
 * Loads and unloads scenes as routines that finish only once the engine's frames have caught up;
 * the overload by game merely picks the name and hands on the other's routine.
 */
#include "core/flow/resource_manager.h"

namespace Quorvel::Casino {

std::string ResourceManager::SceneName(GameType game) {
    return std::array{"SceneRoulette", "ScenePoker", "SceneBlackjack", "SceneSlots"}[int(game)];
}

Routine ResourceManager::LoadSceneCoroutine(std::string sceneName, LoadSceneMode mode) {
    if (!Scenes::IsRegistered(sceneName)) co_return;
    const Ref<Scene> scene = Scenes::Load(sceneName, mode);
    Scenes::SetActive(*scene);
    // It stays unseen until its components have started and the caller has had its say.
    scene->SetHidden(true);
    co_await NextFrame();
    // Tested again, since the scene may have been unloaded during the frame waited for.
    if (scene) scene->SetHidden(false);
}

Routine ResourceManager::LoadSceneCoroutine(GameType gameScene, LoadSceneMode mode) {
    return LoadSceneCoroutine(SceneName(gameScene), mode);
}

Routine ResourceManager::UnloadSceneCoroutine(Ref<Component> controller) {
    if (!controller) co_return;
    const Ref<Scene> scene = controller->Owner().GetScene();
    // `scene` turns null once the scene is gone, which ends the loop below.
    Scenes::Unload(*scene);
    while (scene) co_await NextFrame();
    Console::Line("Unloaded");
}

} // namespace Quorvel::Casino
