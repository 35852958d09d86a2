#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// What the game asks of the machine it runs on.
namespace Quorvel::Device {

/// Where saves live. It exists when this returns, unless it cannot be made.
std::filesystem::path DataFolder();
/// A shipped file, such as "data/settings.json".
std::filesystem::path ShippedPath(std::string_view relative);
std::optional<std::string> ReadShipped(std::string_view relative);
/// Where the saves' folder and the game's own files lie one in the other, so that removing the saves to start afresh
/// would remove the game, or removing the game the saves: what it is, in words. Nothing when they lie apart.
std::optional<std::string> SavesAmongGameFiles();

std::int64_t UtcMilliseconds();
/// Local time less UTC at that instant, in seconds.
int UtcOffsetSeconds(std::int64_t utcMilliseconds);
/// Milliseconds since the computer started, which no setting of its clock moves, and a number that names that start
/// (0 where there is none to name).
std::int64_t SinceBootMilliseconds();
std::int64_t BootId();
/// Two letters, such as "de".
std::string SystemLanguage();
bool IsReachable();
void OpenUrl(const std::string& url);
void SetKeepAwake(bool awake);

/// Stands in for the real machine under the driver and in tests.
struct Simulation {
    std::filesystem::path dataFolder;
    /// The clock at frame time 0; it advances with the frames.
    std::int64_t utcMillisecondsAtStart = 1784116800000;
    std::string language = "en";
    /// UTC when empty; otherwise the process's own zone, which whoever names one here has put in its environment.
    std::string zone = {};
    /// The computer's time since it started, at frame time 0; it advances with the frames.
    std::int64_t sinceBootMillisecondsAtStart = 0;
    std::int64_t bootId = 1;
    bool reachable = true;
    std::string lastOpenedUrl = {};
};
/// The simulation in force, if any, which may be changed at any time.
std::optional<Simulation>& Simulated();

} // namespace Quorvel::Device
