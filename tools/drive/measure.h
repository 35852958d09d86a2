#pragma once

#include <string>

namespace Quorvel::Drive {

class Session;

/// Draws the screen as it stands, every picture on it at its own size, as the frames that led to it would have shown
/// it in play.
void DrawSettled(Session& session);

/// Plays and draws for that long, and prints a table row: the median and 99th percentile of logic with batching, the
/// median whole frame, the most draw calls, and resident memory.
void Measure(Session& session, const std::string& name, double seconds);

/// In a window, plays at the game's own pace for that long with nothing pressed, and prints a table row: the cores
/// that the whole process kept busy, its CPU time over the time that passed, the frames it played a second and the rate
/// that the game asks for.
void MeasureCores(Session& session, const std::string& name, double seconds);

} // namespace Quorvel::Drive
