#pragma once

#include "core/flow/run_state.h"
#include "core/time/time_client.h"

#include <optional>

namespace Quorvel::Casino {

/// The clock of the daily, weekly and seasonal timers. A timer waits for `IsReady`, then reads `nowTicks`.
class NetworkTools : public TimeClient {
public:
    NetworkTools();

    /// The game's time, an instant (see `Ticks`) that never runs back (see `BelievedClock`); 0 until the first answer.
    static inline std::int64_t nowTicks = 0;
    static inline bool timeSet = false;
    static inline const bool runStateKept = RunState::Keep(nowTicks, timeSet);

    static bool IsClockValid() { return timeSet && nowTicks > MIN_TIME_TICKS; }
    /// Use this, not the device's own report: without a time service the game needs no network.
    static bool IsOnline();
    static bool IsReady() { return IsOnline() && IsClockValid(); }

private:
    bool& TimeServerAvailableFlag() const override;
    std::int64_t Believe(std::int64_t answer) override;
    void OnAnswerTaken() override;
    /// By the computer's time since it started, which counts a sleep, where it is known.
    std::int64_t RunOn(std::int64_t ticks) const override;

    /// The computer's start and its time since then when the game's time was last `m_reached`, taken at the last
    /// answer; no start is 0.
    struct Since {
        std::int64_t boot = 0;
        std::int64_t bootTicks = 0;
        std::int64_t reached = 0;
    };
    /// The time since `since` by the computer's time since it started, if the computer has not started again since.
    static std::optional<std::int64_t> HonestSince(const Since& since);

    Since m_since;
    /// Where the general record is not at hand, how far the clock lies behind the game's time, and ahead of it.
    std::int64_t m_behind = 0;
    std::int64_t m_ahead = 0;
    bool m_stepped = false;
};

} // namespace Quorvel::Casino
