#pragma once

namespace Quorvel::Drive {

class Session;

/// Taps, drags and presses keys at random, checking every `Invariant` and that the screen never goes dead. Returns
/// false if it made the game quit before that much time had passed.
bool RunMonkey(Session& session, double seconds);

} // namespace Quorvel::Drive
