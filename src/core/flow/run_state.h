#pragma once

#include <functional>
#include <tuple>

namespace Quorvel::Casino {

/// What lives for one run of the game outside every scene: the lobby's hand-over, the clocks' readings, and flags or
/// choices that outlast one screen. Each owner keeps its own values and registers here how a run begins; the game
/// manager's start makes all of it afresh, so a start in the same process begins exactly like a new one.
class RunState {
public:
    /// Registers a reset for every start from now on. Returns true, so that it can initialise a static.
    static bool Add(std::function<void()> reset);

    /// Registers values to go back, at every start, to what they hold at registration: their first values when it
    /// initialises a static beside them.
    template <class... T>
    static bool Keep(T&... values) {
        return Add([&values..., first = std::make_tuple(values...)] { std::tie(values...) = first; });
    }

    /// Back to the values that a run begins with.
    static void Begin();
};

} // namespace Quorvel::Casino
