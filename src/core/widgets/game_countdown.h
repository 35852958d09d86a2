#pragma once

#include "core/time/network_tools.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Quorvel::Casino {

/// A countdown on the screen: the time left until an instant of the game's time (`NetworkTools::nowTicks`), read
/// afresh at each look. So whatever moves the game's time, a sleep above all, moves it at once, and a reward that it
/// waits for is due as soon as the game's time reaches it. Frame time never moves it; a countdown that
/// did would stand still through a sleep, as the frames do.
class GameCountdown {
public:
    enum class Tick { Nothing, NewSecond, Ended };

    /// Runs until `seconds` from the game's time now; 0 or less stops it. Set before the game's time is known, it
    /// waits at `seconds` and runs from the first look at which the time is known.
    void Set(double seconds) {
        m_end = 0;
        m_pending = seconds > 0 ? seconds : 0;
        Anchor();
        m_shown = WholeSecondsLeft();
    }
    /// Runs until that instant of the game's time; 0 stops it.
    void SetEnd(std::int64_t end) {
        m_end = end;
        m_pending = 0;
        m_shown = WholeSecondsLeft();
    }
    void Stop() { SetEnd(0); }

    bool IsRunning() const { return m_end != 0 || m_pending > 0; }
    /// Seconds left, 0 once it has run out or when it is stopped.
    double Left() const {
        if (m_end == 0) return m_pending;
        return m_end > Now() ? double(m_end - Now()) / PER_SECOND : 0;
    }

    /// Call it every frame: `NewSecond` when the whole seconds left have changed since the last look, `Ended` once,
    /// in the first look after the game's time has reached its end, which also stops it.
    Tick Advance() {
        Anchor();
        if (!IsRunning()) return Tick::Nothing;
        if (Left() <= 0) {
            Stop();
            return Tick::Ended;
        }
        const std::int64_t shown = WholeSecondsLeft();
        if (shown == m_shown) return Tick::Nothing;
        m_shown = shown;
        return Tick::NewSecond;
    }

private:
    static constexpr double PER_SECOND = double(Ticks::PER_SECOND);

    static std::int64_t Now() { return NetworkTools::nowTicks; }
    std::int64_t WholeSecondsLeft() const { return std::int64_t(Left()); }
    void Anchor() {
        if (m_pending <= 0 || !NetworkTools::IsClockValid()) return;
        m_end = Now() + std::llround(m_pending * PER_SECOND);
        m_pending = 0;
    }

    std::int64_t m_end = 0;
    /// The seconds of a countdown set before the game's time was known.
    double m_pending = 0;
    std::int64_t m_shown = 0;
};

/// The game's time that has passed between two looks, for a countdown that is kept as the seconds it has left (and
/// saved so, to go on after a restart) rather than as an instant. A sleep reaches it with the game's time, as every
/// step that the game's time takes does. Until the clock can be used, the frame time stands in for it.
class GameTimeStep {
public:
    /// The seconds since the last call, or `frameSeconds` in the first call and while the clock cannot be used.
    double Take(float frameSeconds) {
        if (!NetworkTools::IsClockValid()) {
            m_last = 0;
            return frameSeconds;
        }
        const std::int64_t last = std::exchange(m_last, NetworkTools::nowTicks);
        return last != 0 ? double(m_last - last) / double(Ticks::PER_SECOND) : frameSeconds;
    }
    /// The next call starts afresh, as after a pause.
    void Reset() { m_last = 0; }

private:
    std::int64_t m_last = 0;
};

} // namespace Quorvel::Casino
