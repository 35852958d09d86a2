#pragma once

#include <cstdint>

namespace Quorvel::Casino {

/// What the game believes of the time, from one reading of the clock to the next and from one start to the next.
///
/// The game's time never runs back, not even by the clock's jitter. Within one start of the computer the honest
/// time is known (the computer's time since it started, which counts a sleep and which no setting of its clock
/// moves), and the game's time runs on by it alone: whatever the clock steps to, forward or back, a reward claimed
/// since the computer started waits its whole period of that time, and no longer. The clock's steps are only noted,
/// as how far it lies `behind` the game's time or `ahead` of it.
///
/// Across a restart of the computer the honest time is unknown, and the clock is the only measure. The game's time
/// first goes on to the clock's last word of the start before (what it lay `ahead`), then takes the step from it: a
/// reading earlier than that is a clock put back, and the game keeps its time and notes how far the clock lies
/// behind; a later reading first pays off what the clock lay behind, as a clock coming back to the time the game had
/// reached is being put right, and only a step beyond it moves the game's time on, which is the clock's word.
struct BelievedClock {
    /// Offsets this small are the clock's own jitter, and count as none.
    static constexpr std::int64_t JITTER = 10'000'000; // One second.

    /// The game's time; 0 before the first reading.
    std::int64_t reached = 0;
    /// How far the clock's last reading lay behind it.
    std::int64_t behind = 0;
    /// How far the clock's last reading lay ahead of it, within one start of the computer.
    std::int64_t ahead = 0;

    /// The clock reads `reading` now, after a time that nothing measured: the first reading after the computer
    /// started again, where the last one was `reached - behind + ahead`.
    void Take(std::int64_t reading);
    /// The clock reads `reading` now, `honestSince` after the last reading by the computer's time since it started.
    void Take(std::int64_t reading, std::int64_t honestSince);
};

} // namespace Quorvel::Casino
