#pragma once

#include "core/flow/run_state.h"
#include "core/time/time_client.h"

namespace Quorvel::Casino {

/// The roulette scene's own client. It only notes in the roulette record whether the service answers.
class NetworkToolsRoulette : public TimeClient {
public:
    NetworkToolsRoulette();

    static inline std::int64_t nowTicks = 0;
    static inline bool timeSet = false;
    static inline const bool runStateKept = RunState::Keep(nowTicks, timeSet);

private:
    bool& TimeServerAvailableFlag() const override;
    void OnTimeServerUnavailable() override;
};

} // namespace Quorvel::Casino
