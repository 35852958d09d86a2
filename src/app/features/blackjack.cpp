#include "app/features.h"

namespace Quorvel::Casino {

void InstallBlackjack(LobbyParts&) {}

} // namespace Quorvel::Casino
