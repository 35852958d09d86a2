#pragma once

#include "drive/commands.h"

namespace Quorvel::Drive {

class Session;

/// Taps, drags and presses keys at random, checking every `Invariant` and that the screen never goes dead, and
/// reports the time spent in each scene. A rough monkey also moves the clock on, takes the network away and gives it
/// back, restarts and kills the game, and watches that memory stays flat; it takes a way out of a screen only one time
/// in ten, so as to stay where it was sent. The step is repeated, for the time that is
/// left, after the game quit or was restarted or killed in the middle of it.
Outcome RunMonkey(Session& session, double seconds, bool rough);

} // namespace Quorvel::Drive
