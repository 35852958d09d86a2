#pragma once

namespace Quorvel::Casino {

struct LobbyMounts;

/// Fills the shop's tab, and puts the `ShopController` and the `IAPurchaser` on the lobby's object. The lobby's other
/// parts find them there, so this one comes first.
void BuildShop(const LobbyMounts& mounts);

} // namespace Quorvel::Casino
