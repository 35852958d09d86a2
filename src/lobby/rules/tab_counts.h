#pragma once

#include "lobby/rules/lobby_tabs_defs.h"

#include <algorithm>
#include <numeric>

namespace Quorvel::Casino::Lobby {

/// The numbers on the tabs' badges. The shop's is the sum of four: the happy slot's and the three deal cards'.
struct TabCounts {
    static constexpr int TOTAL_NOTIFICATION_COUNT = LobbyTabsDefs::TOTAL_SCREENS;
    static constexpr int TOTAL_NOTIFICATION_COUNT_SHOP = 4;

    std::array<int, TOTAL_NOTIFICATION_COUNT> notificationsCount{};
    std::array<int, TOTAL_NOTIFICATION_COUNT_SHOP> notificationsCountShop{};

    /// A `type` above 0 adds `value`, one below 0 takes it away, and 0 sets it.
    void Change(int tab, int idShop, int type, int value) {
        const bool shop = tab == LobbyTabsDefs::ID_SHOP;
        int& count = shop ? notificationsCountShop[idShop] : notificationsCount[tab];
        count = type == 0 ? value : std::max(0, count + (type > 0 ? value : -value));
        if (shop) notificationsCount[tab] = std::reduce(notificationsCountShop.begin(), notificationsCountShop.end());
    }
};

} // namespace Quorvel::Casino::Lobby
