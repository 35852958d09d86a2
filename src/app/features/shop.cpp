/*
 * Hands over the shop's date bounds and queues its builder as a lobby part, without registering a
 * scene.
 */
#include "app/features.h"
#include "core/time/date_bounds.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/scene/shop_scene.h"

namespace Quorvel::Casino {

void InstallShop(LobbyParts& lobby) {
    DateBounds::Add(&ShopRules::BoundDates);
    lobby.push_back(BuildShop);
}

} // namespace Quorvel::Casino
