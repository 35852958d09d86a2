/*
 * Answers the game's questions about its machine from one of two sources: the simulation while
 * `Simulated` holds one, otherwise the platform layer. The choice is made afresh on each call, so
 * a simulation set or cleared midway takes effect at the next one. Simulated clocks are a starting
 * value plus frame time. Shipped files come from the platform's folder either way.
 */
#include "engine/device/device.h"

#include "engine/base/console.h"
#include "engine/scene/time.h"
#include "platform/system.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Quorvel::Device {

std::optional<Simulation>& Simulated() {
    static std::optional<Simulation> simulation;
    return simulation;
}

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = Simulated() ? Simulated()->dataFolder : Platform::UserDataFolder();
    std::error_code ignored; // Whoever writes there reports the failure.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path ShippedPath(std::string_view relative) {
    return Platform::ShippedFolder() / relative;
}

std::optional<std::string> ReadShipped(std::string_view relative) {
    const std::filesystem::path path = ShippedPath(relative);
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // A folder can open as a stream on some systems, so the kind of the path is checked too.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty string, which callers can tell from the nothing of a file that
    // is not there.
    return std::move(bytes).str();
}

namespace {

/// Whether the one folder is the other or lies in it, their links followed as far as they exist.
bool LiesIn(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const auto tidy = [](const std::filesystem::path& path) {
        std::error_code error;
        std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
        real = (error ? path : real).lexically_normal();
        // A trailing slash leaves an empty last name, so `saves/` is cut to `saves` and both
        // spellings compare alike.
        return real.has_filename() ? real : real.parent_path();
    };
    // From `/a/b`, the path `/a/b/c` gives `c` and `/a/b` itself gives `.`, so both count as
    // inside. `/a/d` gives `../d`, and paths with no common root give an empty one; neither
    // counts.
    const std::filesystem::path rest = tidy(inner).lexically_relative(tidy(outer));
    return !rest.empty() && *rest.begin() != "..";
}

} // namespace

std::optional<std::string> SavesAmongGameFiles() {
    if (Simulated()) return std::nullopt;
    const std::filesystem::path saves = Platform::UserDataFolder();
    const std::filesystem::path& files = Platform::ShippedFolder();
    const std::filesystem::path& program = Platform::ProgramFolder();
    if (LiesIn(saves, files))
        return "the folder for its saves, " + saves.string() + ", lies in the folder of its own files, " +
               files.string() + ", and would be removed with the game";
    if (LiesIn(files, saves) || LiesIn(program, saves))
        return "its own files lie in the folder for its saves, " + saves.string() + ", and would be removed with them";
    return std::nullopt;
}

std::int64_t UtcMilliseconds() {
    using namespace std::chrono;
    // Rounded, not cut: 0.0167 seconds of frame time add 17 milliseconds.
    if (Simulated()) return Simulated()->utcMillisecondsAtStart + std::llround(Time::SinceStart() * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int UtcOffsetSeconds(std::int64_t utcMilliseconds) {
    return Simulated() && Simulated()->zone.empty() ? 0 : Platform::UtcOffsetSeconds(utcMilliseconds / 1000);
}

std::int64_t SinceBootMilliseconds() {
    if (Simulated()) return Simulated()->sinceBootMillisecondsAtStart + std::llround(Time::SinceStart() * 1000);
    return Platform::SinceBootMilliseconds();
}

std::int64_t BootId() {
    return Simulated() ? Simulated()->bootId : Platform::BootId();
}

std::string SystemLanguage() {
    return Simulated() ? Simulated()->language : Platform::PreferredLanguage();
}

bool IsReachable() {
    if (Simulated()) return Simulated()->reachable;
    // Callers may ask every frame, and listing the interfaces is not free.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point nextLook;
    static bool reachable = false;
    // At most one look a second, so the answer may be that old. A lost network shows only at the
    // next look.
    if (const auto now = Clock::now(); now >= nextLook) {
        reachable = Platform::HasNetwork();
        nextLook = now + std::chrono::seconds(1);
    }
    return reachable;
}

void OpenUrl(const std::string& url) {
    // Checked ahead of the simulation, so that a refused address does not reach `lastOpenedUrl`
    // either.
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:"))
        Console::Warning("Not a web or mail address: \"{}\"", url);
    else if (Simulated())
        Simulated()->lastOpenedUrl = url;
    else if (!Platform::OpenInBrowser(url))
        Console::Warning("Nothing could open {}", url);
}

void SetKeepAwake(bool awake) {
    if (!Simulated()) Platform::SetScreenSaverAllowed(!awake);
}

} // namespace Quorvel::Device
