#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace Quorvel {

class RoutineRun;

/// A step-wise routine. It does nothing until a component starts it or another routine awaits it.
///
///     Routine Dialog::ShowCoroutine() {
///         TweenScale(*m_panel, 1, 0.25f).SetEase(Ease::OutBack);
///         co_await Seconds(0.25f);
///         co_await BlinkCoroutine(3);
///     }
///
/// An awaited routine is part of the one that awaits it and stops with it. If it is a member of a component that
/// is destroyed meanwhile, it just ends and the outer one goes on. Take parameters by value: a reference may be
/// stale after the first wait. For the same reason a lambda with captures must not be a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Trackable, Self>
        explicit promise_type(const Self& self, const Args&...) : subject(self.Life()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Lifeline subject;
        RoutineRun* run = nullptr;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame outer);
    void await_resume() const {}

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Time, EndOfFrame, Condition };
    Kind kind = Kind::Time;
    float seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

/// Ends on the first later frame by which that much frame time has passed.
Wait Seconds(float seconds);
Wait NextFrame();
/// Ends after this frame's updates and destruction; asked at the end of a frame, at the end of the next.
Wait EndOfFrame();
/// Does not wait at all if the condition holds already; otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);

/// Once a frame adds the frame time and calls `step` with the share of `duration` that has passed, ending on 1.
Routine Over(float duration, std::function<void(float)> step);

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

} // namespace Quorvel
