#include "app/features.h"

namespace Quorvel::Casino {

void InstallShop(LobbyParts&) {}

} // namespace Quorvel::Casino
