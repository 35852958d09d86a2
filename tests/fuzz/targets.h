#pragma once

#include <array>
#include <string_view>

/// Readers of what comes from outside the game, each fed one input of any bytes. Every promise that a reader makes
/// is checked, and a broken one ends the program, which is how a fuzzer notices it.
namespace Quorvel::Casino::Fuzz {

void PlayerSave(std::string_view input);
void PreferencesSave(std::string_view input);
void RouletteSave(std::string_view input);
void AvatarConditionsFile(std::string_view input);
void TimeAnswer(std::string_view input);

struct Target {
    /// Also the name of its folder of seeds, tests/fuzz/corpus/<name>.
    std::string_view name;
    void (*read)(std::string_view input);
};

inline constexpr std::array TARGETS{
    Target{"player_save", PlayerSave},     Target{"preferences_save", PreferencesSave},
    Target{"roulette_save", RouletteSave}, Target{"avatar_conditions_file", AvatarConditionsFile},
    Target{"time_answer", TimeAnswer},
};

/// Keeps the readers' warnings off the terminal; an error, which is a fault of the game, still ends the program.
void QuietConsole();

} // namespace Quorvel::Casino::Fuzz
