/*
 * Clamps drag steps to a strip's ends, lets further steps move the lobby's slack, and picks the
 * shop layout for the items on offer.
 */
#include "lobby/rules/strips.h"

#include "lobby/rules/lobby_tabs_defs.h"

#include <algorithm>

namespace Quorvel::Casino::Lobby {

StripLimits GetLobbyLimits(int tab) {
    constexpr float REACH = SCREEN_WIDTH + SCREEN_WIDTH_SPACE;
    return {tab == LobbyTabsDefs::ID_SHOP ? 0 : REACH, tab == LobbyTabsDefs::TOTAL_SCREENS - 1 ? 0 : -REACH};
}

void DragAction(int tab, float step, StripLimits strip, float& stripShift, float& lobbyShift) {
    const StripLimits lobby = GetLobbyLimits(tab);
    const bool shop = tab == LobbyTabsDefs::ID_SHOP;
    if (step < 0) {
        // With the right limit at -340, a shift of -300 and a step of -100 stop at -340 and the
        // other 60 is dropped; the next step goes to the slack, if the tab leaves it room. On the
        // way back a negative slack must return to 0 before the strip moves.
        if (stripShift > strip.right && (shop || lobbyShift <= 0))
            stripShift = std::max(stripShift + step, strip.right);
        else if (lobbyShift > lobby.right)
            lobbyShift = std::max(lobbyShift + step, lobby.right);
    } else if (step > 0) {
        if (stripShift < strip.left && lobbyShift >= 0)
            stripShift = std::min(stripShift + step, strip.left);
        else if (lobbyShift < lobby.left)
            lobbyShift = std::min(lobbyShift + step, lobby.left);
    }
}

int ShopContainerFor(const ShopStripItems& items) {
    // Unless both the daily reward and the piggy bank are on offer, layout 0 is used whatever the
    // other two say.
    if (!items.dailyReward || !items.piggyBank) return 0;
    if (items.specialOffer) return items.firstPurchaseBonus ? 3 : 2;
    return items.firstPurchaseBonus ? 1 : 0;
}

} // namespace Quorvel::Casino::Lobby
