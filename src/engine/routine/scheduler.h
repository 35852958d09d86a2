#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

/// One started routine with the routines it is waiting inside of.
class RoutineRun {
public:
    RoutineRun(Routine routine, Component::RoutineName name);
    ~RoutineRun() { Unwind(0); }

    const Component::RoutineName& Name() const { return m_name; }
    bool IsRunning() const { return !m_stopped; }
    void Stop();
    /// Runs up to the next wait.
    void Resume();
    /// Whether the wait is over, in the pass of the frame that is or is not its end.
    bool IsDue(bool endOfFrame);

    void Enter(Routine inner);
    void Suspend(Wait wait);

private:
    void Unwind(std::size_t depth);
    bool DropOrphans();

    std::vector<Routine> m_stack;
    Component::RoutineName m_name;
    Wait m_wait;
    double m_deadline = 0;
    std::int64_t m_waitingSince = 0;
    bool m_waiting = false;
    bool m_executing = false;
    bool m_stopped = false;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    void Add(std::shared_ptr<RoutineRun> run) { m_runs.push_back(std::move(run)); }
    void ResumeRoutines(bool endOfFrame);
    std::int64_t EndOfFramePasses() const { return m_endOfFramePasses; }

    void AddCall(Component& owner, float delay, std::function<void()> call, Component::RoutineName name);
    /// With no name, all of the owner's.
    void CancelCalls(const Component& owner, const Component::RoutineName* name);
    void MakeDueCalls();

private:
    struct Call {
        Ref<Component> owner;
        Component::RoutineName name;
        double deadline;
        std::int64_t frame;
        std::function<void()> call;
    };

    std::vector<std::shared_ptr<RoutineRun>> m_runs;
    std::vector<Call> m_calls;
    std::int64_t m_endOfFramePasses = 0;
};

} // namespace Quorvel
