/*
 * Keeps the table of scene builders and the list of loaded scenes, both held by the current World.
 * Load makes an empty scene, then runs its builder inside World::Build, so the callbacks of the
 * new components wait until the outermost build has returned. Unload only queues; the World frees
 * the scene later in its step.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Quorvel {

Scene::Scene(std::string name) : m_name(std::move(name)), m_top(*this, nullptr, "") {}

Object& Scene::AddCanvas(std::string name, int sortingOrder, float referenceWidth) {
    Object& root = AddRoot(std::move(name));
    root.Add<Canvas>(sortingOrder, true).CoverScreen(referenceWidth);
    return root;
}

namespace Scenes {

void Register(std::string name, Builder build) {
    World::Current().sceneBuilders[std::move(name)] = std::move(build);
}

bool IsRegistered(std::string_view name) {
    return World::Current().sceneBuilders.contains(name);
}

Scene* Load(std::string_view name, LoadSceneMode mode) {
    World& world = World::Current();
    const auto builder = world.sceneBuilders.find(name);
    if (builder == world.sceneBuilders.end()) return nullptr;
    // These scenes stay in the list until the queue is carried out, so they still exist while the
    // new one is built.
    if (mode == LoadSceneMode::Single)
        for (Scene* other : Loaded()) Unload(*other);

    // The list owns scenes by pointer, so a scene's address holds when the list grows.
    Scene& scene = *world.scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    if (!world.activeScene || mode == LoadSceneMode::Single) world.activeScene = scene;
    if (world.loadTimings) world.loadTimings->Requested(scene);
    world.Build([&] { builder->second(scene); });
    if (world.loadTimings) world.loadTimings->Built(scene);
    return &scene;
}

void Unload(Scene& scene) {
    World& world = World::Current();
    // The first scene holds the objects kept across scenes, so a request to unload it is ignored.
    if (&scene != world.scenes.front().get()) world.QueueUnload(scene);
}

Scene* Find(std::string_view name) {
    for (const auto& scene : World::Current().scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> loaded;
    for (const auto& scene : World::Current().scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene* Active() {
    return World::Current().activeScene.Get();
}
void SetActive(Scene& scene) {
    World::Current().activeScene = scene;
}

} // namespace Scenes
} // namespace Quorvel
