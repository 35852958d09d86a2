#include "core/flow/run_state.h"

#include <vector>

namespace Quorvel::Casino {

namespace {

// Built on first use, so that owners may register while statics are still being initialised.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

bool RunState::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void RunState::Begin() {
    for (const auto& reset : Resets()) reset();
}

} // namespace Quorvel::Casino
