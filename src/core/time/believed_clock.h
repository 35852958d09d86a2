#pragma once

#include <cstdint>

namespace Quorvel::Casino {

/// What the game believes of the time, from one reading of the clock to the next and from one start to the next.
///
/// The game's time never runs back. A reading earlier than the last one is a clock put back: the game keeps its time
/// and notes how far the clock now lies `behind` it. A later reading first pays that off, as the clock coming back to
/// the time the game had reached is being put right, and only a step beyond it moves the game's time on, which is the
/// clock's word. So a step back, and putting the clock right, move no countdown; a clock that was ahead and has come
/// back costs at most the time it was ahead, counted off the time the game lies closed, and never a countdown longer
/// than its period.
struct BelievedClock {
    /// Steps this small are the clock's own jitter, and are followed as they come.
    static constexpr std::int64_t JITTER = 10'000'000; // One second.

    /// The game's time; 0 before the first reading.
    std::int64_t reached = 0;
    /// How far the clock's last reading lay behind it.
    std::int64_t behind = 0;

    /// The clock reads `reading` now, where it read `reached - behind` when last taken (or advanced with it since).
    void Take(std::int64_t reading);
};

} // namespace Quorvel::Casino
