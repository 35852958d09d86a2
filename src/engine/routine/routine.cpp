/*
 * Lets the co_await of a routine steer the run that carries it. Awaiting a routine pushes it onto
 * that run's stack, while awaiting a Wait records when to go on. Both need the promise's `run`,
 * which Enter sets before the first resume.
 */
#include "engine/routine/routine.h"

#include "engine/base/console.h"
#include "engine/base/math.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/time.h"

namespace Quorvel {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Console::Error("a routine ended with an exception: {}", error.what());
    }
}

void Routine::await_suspend(Frame outer) {
    outer.promise().run->Enter(std::move(*this));
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->Suspend(*this);
}

Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
Wait NextFrame() {
    return {};
}
Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Routine Over(float duration, std::function<void(float)> step) {
    // With a duration of 0.1 and frames of 0.04, `step` gets 0.4, 0.8 and 1; zero or less gives a
    // single 1 and no wait.
    if (duration <= 0) step(1);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        step(Clamp01(elapsed / duration));
        co_await NextFrame();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

} // namespace Quorvel
