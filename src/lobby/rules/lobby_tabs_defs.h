#pragma once

#include <array>
#include <string_view>

namespace Quorvel::Casino {

/// The lobby's tabs, from left to right.
struct LobbyTabsDefs {
    static constexpr int ID_SHOP = 0;
    static constexpr int ID_ROULETTE = 1;
    static constexpr int ID_POKER = 2;
    static constexpr int ID_BLACKJACK = 3;
    static constexpr int ID_SLOTS = 4;
    static constexpr int TOTAL_SCREENS = 5;

    static constexpr int TabOfGame(int gameId) { return gameId + 1; }
    static constexpr int GameOfTab(int tab) { return tab - 1; }
};

/// The animations of the tabs' icons, by tab.
namespace LobbyAnimationsDefs {
inline constexpr std::array<std::string_view, 5> IDLE{"kufrik_idle", "ruleta_idle", "poker_idle", "bj_idle", "idle"};
inline constexpr std::array<std::string_view, 5> ANIMATION{"kufrik_jump", "ruleta_anim", "poker_anim", "bj_anim",
                                                           "animation"};
} // namespace LobbyAnimationsDefs

} // namespace Quorvel::Casino
