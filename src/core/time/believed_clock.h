#pragma once

#include <cstdint>

namespace Quorvel::Casino {

/// What the game believes of the time, from one reading of the clock to the next and from one start to the next.
///
/// The game's time never runs back. A reading earlier than the last one is a clock put back: the game keeps its time
/// and notes how far the clock now lies `behind` it. A later reading first pays that off, as the clock coming back to
/// the time the game had reached is being put right, and only a step beyond it moves the game's time on, which is the
/// clock's word. So a step back, and putting the clock right, move no countdown, and none is ever longer than its
/// period. Where the honest time between two readings is known (the computer has not restarted between two starts),
/// the game's time runs on by it, so a clock that was ahead and has come back counts the time the game lies closed;
/// where it is not, a clock that was ahead pays the time it was ahead off the time the game lies closed.
struct BelievedClock {
    /// Steps this small are the clock's own jitter, and are followed as they come.
    static constexpr std::int64_t JITTER = 10'000'000; // One second.

    /// The game's time; 0 before the first reading.
    std::int64_t reached = 0;
    /// How far the clock's last reading lay behind it.
    std::int64_t behind = 0;

    /// The clock reads `reading` now, where it read `reached - behind` when last taken (or advanced with it since).
    void Take(std::int64_t reading);
    /// The same, where the honest time since that reading is known, from a clock that no setting moves: the game's
    /// time runs on by it, and the rest of the step is the clock's own, put right or put forward.
    void Take(std::int64_t reading, std::int64_t honestSince);
};

} // namespace Quorvel::Casino
