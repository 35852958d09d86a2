#include "app/features.h"

namespace Quorvel::Casino {

void InstallPrizes(LobbyParts&) {}

} // namespace Quorvel::Casino
