#pragma once

#include "core/flow/run_state.h"
#include "core/time/time_client.h"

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

    /// Where the general record is not at hand, how far the clock lies behind the game's time.
    std::int64_t m_behind = 0;
    bool m_stepped = false;
};

} // namespace Quorvel::Casino
