/*
 * Answers questions about the machine and the user's session, mostly with a fallback value in
 * place of an error. UserDataFolder builds on HomeFolder, and ShippedFolder on ProgramFolder. The
 * program's folders and the boot number are worked out at the first call and kept for the run.
 */
#include "platform/system.h"

#include <SDL.h>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

namespace Quorvel::Platform {
namespace {

// Both UserDataFolder and ShippedFolder end in this name, so changing it makes the game look
// elsewhere for files already on disk.
constexpr const char* FOLDER_NAME = "quorvel-casino";

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::filesystem::path UserDataFolder() {
    // By the XDG rules a relative path is to be ignored.
    const char* base = std::getenv("XDG_DATA_HOME");
    return (base && *base == '/' ? std::filesystem::path(base) : HomeFolder() / ".local/share") / FOLDER_NAME;
}

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        const SdlMemory<char> base(SDL_GetBasePath(), SDL_free);
        return std::filesystem::path(base ? base.get() : ".").lexically_normal();
    }();
    return folder;
}

const std::filesystem::path& ShippedFolder() {
    // From /opt/game/bin/ this gives /opt/game/share/games/quorvel-casino. The path is shortened
    // as text, without following links or asking whether it exists.
    static const std::filesystem::path folder = (ProgramFolder() / "../share/games" / FOLDER_NAME).lexically_normal();
    return folder;
}

int UtcOffsetSeconds(std::int64_t utcSeconds) {
    const std::time_t instant = utcSeconds;
    std::tm local{};
    // localtime_r, unlike localtime, need not read the time zone setting itself.
    tzset();
    // The offset is that of the given instant, summer time included: in Berlin 7200 for a day in
    // July, 3600 in January.
    return localtime_r(&instant, &local) ? int(local.tm_gmtoff) : 0;
}

std::int64_t SinceBootMilliseconds() {
    timespec now{};
    // 12 s and 345,678,901 ns give 12345.
    return clock_gettime(CLOCK_BOOTTIME, &now) == 0 ? std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000 : 0;
}

std::int64_t BootId() {
    // The same for the whole run, which is asked every frame.
    static const std::int64_t boot = [] {
        std::ifstream file("/proc/sys/kernel/random/boot_id");
        std::string id;
        if (!std::getline(file, id) || id.empty()) return std::int64_t(0);
        // FNV-1a, kept positive.
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char letter : id) hash = (hash ^ letter) * 1099511628211ull;
        // The shift clears the sign bit, and the lowest bit is set so that no real boot gets 0,
        // the value for none. A hash of 8 becomes 4, then 5.
        return std::int64_t(hash >> 1) | 1;
    }();
    return boot;
}

std::string PreferredLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list ends with an entry whose language is null. Three-letter codes are passed over, so
    // "fil" followed by "de" gives "de".
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        if (SDL_strlen(locale->language) == 2) return locale->language;
    return "en";
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Owning the list from here on frees it at either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool live = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (live && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SetScreenSaverAllowed(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace Quorvel::Platform
