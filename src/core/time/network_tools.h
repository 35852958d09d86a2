#pragma once

#include "core/flow/run_state.h"
#include "core/time/time_client.h"

namespace Quorvel::Casino {

/// The clock of the daily, weekly and seasonal timers. A timer waits for `IsReady`, then reads `nowTicks`.
class NetworkTools : public TimeClient {
public:
    NetworkTools();

    /// Local time (see `Ticks`); 0 until the first answer.
    static inline std::int64_t nowTicks = 0;
    static inline bool timeSet = false;
    static inline const bool runStateKept = RunState::Keep(nowTicks, timeSet);

    static bool IsClockValid() { return timeSet && nowTicks > MIN_TIME_TICKS; }
    /// Use this, not the device's own report: without a time service the game needs no network.
    static bool IsOnline();
    static bool IsReady() { return IsOnline() && IsClockValid(); }

private:
    bool& TimeServerAvailableFlag() const override;
    void OnAnswerTaken() override;
};

} // namespace Quorvel::Casino
