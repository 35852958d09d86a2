/*
 * Holds started routines and delayed calls, and moves them on when they are due. A run is a stack
 * with the innermost routine on top; only that one is resumed, and when it is done the one below
 * goes on. ResumeRoutines drops the stopped runs after its pass.
 */
#include "engine/routine/scheduler.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Quorvel {
namespace {

// Five frames of 0.02f add up to a hair under 0.1f, and must still end a wait of that length.
double DeadlineAfter(float seconds) {
    return Time::SinceStart() + seconds - 1e-5;
}

} // namespace

RoutineRun::RoutineRun(Routine routine, Component::RoutineName name) : m_name(name) {
    Enter(std::move(routine));
}

void RoutineRun::Enter(Routine inner) {
    inner.m_frame.promise().run = this;
    m_stack.push_back(std::move(inner));
}

void RoutineRun::Suspend(Wait wait) {
    m_waiting = true;
    m_deadline = DeadlineAfter(wait.seconds);
    // Passes are counted, not frames: asked during updates at count 7, the wait ends in this
    // frame's pass, 8; asked within pass 8, it ends in pass 9.
    m_waitingSince =
        wait.kind == Wait::Kind::EndOfFrame ? World::Current().scheduler.EndOfFramePasses() : Time::FrameCount();
    m_wait = std::move(wait);
}

void RoutineRun::Stop() {
    m_stopped = true;
    // A coroutine must not be destroyed while it executes, so Resume calls Stop again once it has
    // control back.
    if (!m_executing) Unwind(0);
}

void RoutineRun::Unwind(std::size_t depth) {
    while (m_stack.size() > depth) m_stack.pop_back();
}

bool RoutineRun::DropOrphans() {
    for (std::size_t depth = 0; depth < m_stack.size(); ++depth) {
        if (!m_stack[depth].m_frame.promise().subject.IsCut()) continue;
        // If the middle one of three routines lost its subject, it and the innermost go, and the
        // outermost resumes without sitting out their wait.
        Unwind(depth);
        return true;
    }
    return false;
}

bool RoutineRun::IsDue(bool endOfFrame) {
    if (m_stopped) return false;
    if (DropOrphans()) return true;
    if (m_wait.kind == Wait::Kind::EndOfFrame)
        return endOfFrame && World::Current().scheduler.EndOfFramePasses() > m_waitingSince;
    if (endOfFrame || Time::FrameCount() == m_waitingSince) return false;
    return m_wait.kind == Wait::Kind::Condition ? m_wait.condition() : Time::SinceStart() >= m_deadline;
}

void RoutineRun::Resume() {
    m_executing = true;
    m_waiting = false;
    while (!m_stopped && !m_waiting && !m_stack.empty()) {
        // The handle is copied, as awaiting a routine grows the stack during resume and may move
        // its elements.
        const Routine::Frame frame = m_stack.back().m_frame;
        frame.resume();
        if (frame.done()) m_stack.pop_back();
    }
    m_executing = false;
    if (m_stopped || m_stack.empty()) Stop();
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
    if (endOfFrame) ++m_endOfFramePasses;
    // Runs added during the pass are left for the next; Launch has already taken them to their
    // first wait.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        RoutineRun& run = *m_runs[i];
        if (run.IsDue(endOfFrame)) run.Resume();
    }
    std::erase_if(m_runs, [](const auto& run) { return !run->IsRunning(); });
}

void Scheduler::AddCall(Component& owner, float delay, std::function<void()> call, Component::RoutineName name) {
    m_calls.push_back({owner, name, DeadlineAfter(delay), Time::FrameCount(), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, const Component::RoutineName* name) {
    for (Call& call : m_calls)
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
}

void Scheduler::MakeDueCalls() {
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        Call& call = m_calls[i];
        if (!call.owner || call.frame == Time::FrameCount() || Time::SinceStart() < call.deadline) continue;
        call.owner = nullptr;
        // Moved out before it runs, since a call that adds another may reallocate m_calls.
        std::exchange(call.call, {})();
    }
    std::erase_if(m_calls, [](const Call& call) { return !call.owner; });
}

} // namespace Quorvel
