#include "app/features.h"
#include "lobby/shop/scene/shop_scene.h"

namespace Quorvel::Casino {

void InstallShop(LobbyParts& lobby) {
    lobby.push_back(BuildShop);
}

} // namespace Quorvel::Casino
