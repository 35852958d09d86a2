#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Small rules of the result dialogs and the countdowns.
namespace Quorvel::Casino::Prizes {

/// How far the amount and its chip sit from the middle of the floating label, so that the pair stays centred.
float ContentOffset(std::int64_t amount);

/// The text of `Format::GetTime` for a countdown, or nothing at the very end of a wait while `editWindow` is open
/// (a wait that has just begun again must not flash its last second).
std::string CountdownText(const std::string& time, bool moreThanAnHour, bool editWindow);

/// The tickets' countdown as hours, minutes and seconds, from the text of `Format::GetTime`. The labels read zeros
/// at the very end of a wait and while `editWindow` is open.
std::array<std::string, 3> SplitCountdown(const std::string& time, bool moreThanAnHour, bool editWindow);

} // namespace Quorvel::Casino::Prizes
