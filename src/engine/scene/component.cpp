/*
 * Takes a component from construction through waking to enabling, and starts and stops its
 * routines. During construction `underConstruction` points at it, so that its references can
 * register as wires, until Attach ends that. Refresh then compares the wanted state with the
 * current one and makes the callbacks for the difference. The scheduler owns the runs; the
 * component holds them weakly.
 */
#include "engine/scene/component.h"

#include "engine/base/console.h"
#include "engine/scene/world.h"

namespace Quorvel {
namespace {
Component* underConstruction = nullptr;
}

void RegisterWire(const char* name, const Lifeline& target) {
    if (underConstruction) underConstruction->m_wires.push_back({name, &target});
}

Component::Component() : m_outerUnderConstruction(std::exchange(underConstruction, this)) {}

Component::~Component() {
    // Gives the place back to the outer component if Attach never ran, as when a derived
    // constructor throws.
    if (underConstruction == this) underConstruction = m_outerUnderConstruction;
    StopAllRoutines();
}

void Component::Attach(Object& owner) {
    underConstruction = m_outerUnderConstruction;
    m_owner = &owner;
}

void Component::CheckWires() {
    for (const Wire& wire : std::exchange(m_wires, {}))
        if (!wire.target->IsAlive()) Console::Error("the reference {} of {} is not set", wire.name, m_owner->Path());
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!m_built) return;
    // Awake comes once, on the first refresh with an active owner, even if the component is
    // disabled. The flag goes up first because Awake may call SetEnabled and so come back here;
    // `shouldRun` is worked out afterwards for the same reason.
    if (!m_awake && m_owner->IsActiveInHierarchy()) {
        m_awake = true;
        Awake();
    }
    const bool shouldRun = m_enabled && m_owner->IsActiveInHierarchy();
    if (shouldRun == m_running) return;
    m_running = shouldRun;
    if (!shouldRun) return OnDisable();
    if (!m_started) World::Current().QueueStart(*this);
    OnEnable();
}

RoutineHandle Component::Launch(Routine routine, RoutineName name, RoutineHandle* slot) {
    // A routine runs on an active object only. One asked of a hidden object would silently never run, so say so.
    if (!m_owner->IsActiveInHierarchy()) {
        Console::Error("ROUTINE> {} is inactive: the routine does not start", m_owner->Path());
        return {};
    }
    const auto run = std::make_shared<RoutineRun>(std::move(routine), name);
    std::erase_if(m_routines, [](const auto& old) { return old.expired(); });
    m_routines.push_back(run);
    // Filled before Resume, which runs the routine to its first wait, so that the routine can
    // already stop itself through the slot.
    if (slot) *slot = RoutineHandle(run);
    World::Current().scheduler.Add(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopNamed(RoutineName name) {
    // Walks a copy, because stopping destroys a routine's locals, and their destructors may start
    // routines on this component.
    for (const auto& entry : std::vector(m_routines))
        if (const auto run = entry.lock(); run && run->Name() == name) run->Stop();
}

bool Component::IsRunningNamed(RoutineName name) const {
    return std::ranges::any_of(m_routines, [&name](const auto& entry) {
        const auto run = entry.lock();
        // A stopped run can stay alive until the scheduler's next pass removes it, so finding it
        // is not enough.
        return run && run->Name() == name && run->IsRunning();
    });
}

void Component::StopAllRoutines() {
    for (const auto& entry : std::exchange(m_routines, {}))
        if (const auto run = entry.lock()) run->Stop();
}

void Component::Schedule(float delay, std::function<void()> call, RoutineName name) {
    World::Current().scheduler.AddCall(*this, delay, std::move(call), name);
}

void Component::CancelNamed(RoutineName name) {
    World::Current().scheduler.CancelCalls(*this, &name);
}
void Component::CancelAllInvokes() {
    World::Current().scheduler.CancelCalls(*this, nullptr);
}

void Component::AddReceiver(std::string_view name, const std::type_info& argument,
                            std::function<void(const void*)> call) {
    // The address of the type_info stays good, as such objects last until the program ends.
    m_receivers.push_back({std::string(name), &argument, std::move(call)});
}

bool Component::KeyPressed(Key key) const {
    const World& world = World::Current();
    return world.pointer.WasPressed(key) && !world.keysBlocked && !m_owner->GetScene().IsHidden();
}

} // namespace Quorvel
