#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// The operating system's folders, clock, locale and browser.
namespace Quorvel::Platform {

/// `HOME`, or the user's home folder as the system names it.
std::filesystem::path HomeFolder();
/// The game's folder under `XDG_DATA_HOME`, which may not exist yet.
std::filesystem::path UserDataFolder();
/// The folder of the running program.
const std::filesystem::path& ProgramFolder();
/// "../share/games/quorvel-casino", seen from the running program: a folder of the game's own, apart from the saves.
const std::filesystem::path& ShippedFolder();

int UtcOffsetSeconds(std::int64_t utcSeconds);
/// Milliseconds since the computer started, asleep or not; a change of its clock moves them not.
std::int64_t SinceBootMilliseconds();
/// A number that names this start of the computer, or 0 where the system names none.
std::int64_t BootId();
/// Two letters; "en" if the system names none.
std::string PreferredLanguage();
/// Whether a network interface other than the loopback is up and has an address.
bool HasNetwork();
bool OpenInBrowser(const std::string& url);
void SetScreenSaverAllowed(bool allowed);

} // namespace Quorvel::Platform
