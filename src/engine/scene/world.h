#pragma once

#include "engine/routine/scheduler.h"
#include "engine/scene/load_timings.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer.h"

#include <map>

namespace Quorvel {

/// All the state of the running engine. Only the engine's own sources include this.
class World {
public:
    explicit World(Vec2 screenPixels);
    ~World();

    static World& Current();

    void Step(float seconds);
    void SetPaused(bool paused);
    void NotifyQuit();

    /// Runs `build`, holding back the callbacks of the components it adds until it has returned.
    void Build(const std::function<void()>& build);
    void Admit(Component& component);
    void QueueStart(Component& component) { m_toStart.push_back(component); }
    void QueueDestruction(Object& object) { m_toDestroy.push_back(object); }
    void QueueUnload(Scene& scene) { m_toUnload.push_back(scene); }

    Vec2 screenSize;
    float deltaTime;
    double time = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool keysBlocked = false;

    std::map<std::string, Scenes::Builder, std::less<>> sceneBuilders;
    /// The first holds the objects that are kept across scenes.
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;

    Scheduler scheduler;
    TweenRunner tweens;
    DrawList drawList;
    Pointer pointer;
    std::unique_ptr<LoadTimings> loadTimings; // Only when asked for.

private:
    using Components = std::vector<Ref<Component>>;

    void RunStarts();
    void RunEach(Components& list, void (Component::*callback)(), bool Component::Wants::* wanted);
    void CarryOutDestruction();
    void Retire(Object& top);
    Components AwakeComponents(const Object& top) const;
    Components AwakeComponents() const;

    int m_buildDepth = 0;
    std::uint64_t m_componentsMade = 0;
    double m_fixedTime = 0;
    Components m_beingBuilt;
    Components m_toStart;
    Components m_fixedUpdates;
    Components m_updates;
    Components m_lateUpdates;
    std::vector<Ref<Object>> m_toDestroy;
    std::vector<Ref<Scene>> m_toUnload;
};

} // namespace Quorvel
