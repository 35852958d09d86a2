#include "engine/scene/world.h"

#include "engine/base/console.h"
#include "engine/scene/time.h"

namespace Quorvel {
namespace {
World* current = nullptr;
}

World::World(Vec2 screenPixels) : screenSize(screenPixels), deltaTime(1.f / 60) {
    if (current) Console::Fatal("a second engine was started");
    current = this;
    scenes.push_back(std::make_unique<Scene>("Persistent"));
}

World::~World() {
    while (!scenes.empty()) {
        Retire(scenes.back()->Top());
        const std::unique_ptr<Scene> last = std::move(scenes.back());
        scenes.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) Console::Fatal("the engine is not running");
    return *current;
}

// Read by code that also runs without an engine, such as the simulated device's clock.
float Time::Delta() {
    return current ? current->deltaTime : 0;
}
double Time::SinceStart() {
    return current ? current->time : 0;
}
std::int64_t Time::FrameCount() {
    return current ? current->frameCount : 0;
}

void World::Step(float seconds) {
    // One frame, in the order the architecture notes give.
    if (loadTimings) loadTimings->FrameBegun();
    deltaTime = seconds;
    time += seconds;
    ++frameCount;

    // 1. Input. Components are started before it and again after it, so that one added by a tap has had its Start
    //    before its first Update.
    RunStarts();
    pointer.DeliverEvents();
    RunStarts();
    // 2. A fixed update for each fixed step that the frame's time has passed.
    for (; m_fixedTime + Time::FIXED_DELTA <= time + 1e-6; m_fixedTime += Time::FIXED_DELTA)
        RunEach(m_fixedUpdates, &Component::FixedUpdate, &Component::Wants::fixedUpdate);
    // 3. Update, the delayed calls that are due, the routines, then the tweens and LateUpdate.
    RunEach(m_updates, &Component::Update, &Component::Wants::update);
    scheduler.MakeDueCalls();
    scheduler.ResumeRoutines(false);
    RunStarts();
    tweens.Advance(seconds);
    RunEach(m_lateUpdates, &Component::LateUpdate, &Component::Wants::lateUpdate);
    // 4. What was destroyed goes now, and only now; then the routines that wait for the frame's end.
    CarryOutDestruction();
    scheduler.ResumeRoutines(true);
    RunStarts();
    CarryOutDestruction();
}

void World::SetPaused(bool paused) {
    if (paused) pointer.Cancel();
    for (const auto& component : AwakeComponents())
        if (component) component->OnApplicationPause(paused);
}

void World::NotifyQuit() {
    for (const auto& component : AwakeComponents())
        if (component) component->OnApplicationQuit();
}

void World::Build(const std::function<void()>& build) {
    ++m_buildDepth;
    build();
    if (--m_buildDepth > 0) return;
    const Components built = std::exchange(m_beingBuilt, {});
    for (const auto& component : built) {
        component->CheckWires();
        component->m_built = true;
    }
    for (const auto& component : built) component->Refresh();
}

void World::Admit(Component& component) {
    component.m_serial = ++m_componentsMade;
    Build([&] { m_beingBuilt.push_back(component); });
}

void World::RunStarts() {
    while (!m_toStart.empty()) {
        Components due = std::exchange(m_toStart, {});
        std::erase_if(due, [](const auto& component) { return !component; });
        std::ranges::sort(due, {}, [](const auto& component) { return component->m_serial; });
        for (const auto& component : due) {
            if (component->m_started || !component->m_running) continue;
            component->m_started = true;
            for (Components* list : {&m_fixedUpdates, &m_updates, &m_lateUpdates}) list->push_back(component);
            component->Start();
        }
    }
}

void World::RunEach(Components& list, void (Component::*callback)(), bool Component::Wants::* wanted) {
    bool anyLeft = false;
    for (const auto& entry : list) {
        Component* component = entry.Get();
        if (component && component->m_running) (component->*callback)();
        anyLeft |= !component || !(component->m_wants.*wanted);
    }
    if (anyLeft) std::erase_if(list, [wanted](const auto& entry) { return !entry || !(entry->m_wants.*wanted); });
}

void World::CarryOutDestruction() {
    while (!m_toDestroy.empty() || !m_toUnload.empty()) {
        for (const auto& object : std::exchange(m_toDestroy, {})) {
            if (!object) continue;
            Retire(*object);
            object->Detach();
        }
        for (const auto& scene : std::exchange(m_toUnload, {})) {
            if (!scene) continue;
            Retire(scene->Top());
            const auto place = std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get);
            const std::unique_ptr<Scene> unloaded = std::move(*place);
            scenes.erase(place);
            if (activeScene == unloaded.get()) activeScene = scenes.size() > 1 ? scenes.back().get() : nullptr;
        }
    }
}

// Every callback comes before anything is freed, so each may still use its neighbours.
void World::Retire(Object& top) {
    top.SetActive(false);
    for (const auto& component : AwakeComponents(top)) component->OnDestroy();
}

World::Components World::AwakeComponents(const Object& top) const {
    Components found;
    top.Visit([&found](const Object& object) {
        for (const auto& component : object.m_components)
            if (component->m_awake) found.push_back(*component);
    });
    return found;
}

World::Components World::AwakeComponents() const {
    Components all;
    for (const auto& scene : scenes)
        for (const auto& component : AwakeComponents(scene->Top())) all.push_back(component);
    return all;
}

} // namespace Quorvel
