#pragma once

#include <array>
#include <string>

namespace Quorvel::Casino::Lobby {

/// A tab or a casino: the name of its object, and the word from which its text key and sprite names are made.
struct Named {
    const char* object;
    const char* word;

    std::string Key() const { return std::string("lobby_") + word; }
    std::string GamePicture() const { return std::string("lobby/game_") + word; }
    std::string VenuePicture() const { return std::string("lobby/venue_") + word; }
};

inline constexpr std::array<Named, 5> TABS{
    {{"Shop", "shop"}, {"Roulette", "roulette"}, {"Poker", "poker"}, {"Blackjack", "blackjack"}, {"Slots", "slots"}}};
inline constexpr std::array<Named, 5> CASINOS{{{"MonteCarlo", "monte_carlo"},
                                               {"Kuwait", "kuwait"},
                                               {"London", "london"},
                                               {"LasVegas", "las_vegas"},
                                               {"Offline", "offline"}}};

constexpr const Named& NamedGame(int gameId) {
    return TABS[gameId + 1];
}

} // namespace Quorvel::Casino::Lobby
