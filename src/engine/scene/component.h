#pragma once

#include "engine/base/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/wired.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quorvel {

class Object;

enum class Key { Back, S, L };

/// A behaviour attached to an object.
///
/// A scene or template is built whole, so every reference is set, before any callback runs. Then each component on
/// an active object gets `Awake` and `OnEnable`, in the order in which they were added, and `Start` before its first
/// frame, in the same order. On an inactive object all three wait for the first activation. `Owner()` is not yet
/// known in the constructor.
class Component : public Trackable {
public:
    virtual ~Component();

    Object& Owner() const { return *m_owner; }

    bool IsEnabled() const { return m_enabled; }
    /// A disabled component gets no per-frame callbacks; its routines run on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs the first step at once. The routine ends when the object is deactivated or destroyed, and does not start
    /// on an inactive object.
    RoutineHandle StartRoutine(Routine routine) { return Launch(std::move(routine), {}); }
    /// Starts a routine by its name: `StartRoutine(&Dialog::ShowCoroutine, 0.25f)`.
    template <class T, class... Params, class... Args>
    RoutineHandle StartRoutine(Routine (T::*name)(Params...), Args&&... args) {
        return Launch((static_cast<T*>(this)->*name)(std::forward<Args>(args)...), std::bit_cast<RoutineName>(name));
    }
    /// Stops every routine that was started by that name.
    template <class T, class... Params>
    void StopRoutine(Routine (T::*name)(Params...)) {
        StopNamed(std::bit_cast<RoutineName>(name));
    }
    template <class T, class... Params, class... Args>
    RoutineHandle RestartRoutine(Routine (T::*name)(Params...), Args&&... args) {
        StopRoutine(name);
        return StartRoutine(name, std::forward<Args>(args)...);
    }
    /// Stops the routine that `slot` holds and starts this one in its place.
    void RestartRoutine(RoutineHandle& slot, Routine routine) { slot.Stop(), Launch(std::move(routine), {}, &slot); }
    template <class T, class... Params>
    bool IsRunning(Routine (T::*name)(Params...)) const {
        return IsRunningNamed(std::bit_cast<RoutineName>(name));
    }
    void StopAllRoutines();

    /// Calls after a delay. Such a call outlasts `StopAllRoutines` and deactivation, and dies with the object.
    void Invoke(float delay, std::function<void()> call) { Schedule(delay, std::move(call), {}); }
    /// The same by name, so that it can be cancelled: `Invoke(3, &Card::AfterClaim)`.
    template <class T>
    void Invoke(float delay, void (T::*name)()) {
        Schedule(delay, [self = static_cast<T*>(this), name] { (self->*name)(); }, std::bit_cast<RoutineName>(name));
    }
    template <class T>
    void CancelInvoke(void (T::*name)()) {
        CancelNamed(std::bit_cast<RoutineName>(name));
    }
    void CancelAllInvokes();

    /// Receives the message `name` (see `Object::Send`). Call it in the constructor.
    template <class T>
    void Receive(std::string_view name, void (T::*method)()) {
        AddReceiver(name, typeid(void), [self = static_cast<T*>(this), method](const void*) { (self->*method)(); });
    }
    template <class T, class Arg>
    void Receive(std::string_view name, void (T::*method)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        AddReceiver(name, typeid(Value), [self = static_cast<T*>(this), method](const void* argument) {
            (self->*method)(*static_cast<const Value*>(argument));
        });
    }

    /// True in the frame in which the key went down, unless this component's scene is hidden.
    bool KeyPressed(Key key) const;

    using RoutineName = std::array<std::uintptr_t, 2>;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    friend void RegisterWire(const char* name, const Lifeline& target);

    // The base versions take the component off the list for that callback, so only overriders cost a call.
    virtual void FixedUpdate() { m_wants.fixedUpdate = false; }
    virtual void Update() { m_wants.update = false; }
    virtual void LateUpdate() { m_wants.lateUpdate = false; }

    struct Receiver {
        std::string name;
        const std::type_info* argument;
        std::function<void(const void*)> call;
    };
    struct Wire {
        const char* name;
        const Lifeline* target;
    };
    struct Wants {
        bool fixedUpdate = true;
        bool update = true;
        bool lateUpdate = true;
    };

    RoutineHandle Launch(Routine routine, RoutineName name, RoutineHandle* slot = nullptr);
    void StopNamed(RoutineName name);
    bool IsRunningNamed(RoutineName name) const;
    void Schedule(float delay, std::function<void()> call, RoutineName name);
    void CancelNamed(RoutineName name);
    void AddReceiver(std::string_view name, const std::type_info& argument, std::function<void(const void*)> call);
    void Attach(Object& owner);
    void CheckWires();
    /// Delivers whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void Refresh();

    Object* m_owner = nullptr;
    Component* m_outerUnderConstruction = nullptr;
    std::vector<Receiver> m_receivers;
    std::vector<Wire> m_wires;
    std::vector<std::weak_ptr<RoutineRun>> m_routines;
    std::uint64_t m_serial = 0;
    Wants m_wants;
    bool m_enabled = true;
    bool m_built = false;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
};

} // namespace Quorvel
