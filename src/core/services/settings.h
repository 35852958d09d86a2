#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvel::Casino {

/// The addresses and keys of "data/settings.json". An empty address means that there is no such service.
namespace Settings {

/// Where the time service is, without a path: "https://time.example". If empty, the device's clock answers.
inline constexpr const char* TIME_SERVICE = "timeService";

/// Empty for a name that the file lacks.
const std::string& Get(const std::string& name);
/// Overrides a value for the rest of the run.
void Set(const std::string& name, std::string value);

} // namespace Settings

/// Who made the game.
struct QvlGameSettings {
    std::string projectName = "Quorvel Casino";
    std::string developerName = "Quorvel Games";
    std::string developmentYear;
    std::vector<std::string> developers;
};

/// The dates of a release, in ticks.
struct QuorvelSettings {
    std::int64_t ReleaseDate = 0;
    std::int64_t QADate = 0;
};

} // namespace Quorvel::Casino
