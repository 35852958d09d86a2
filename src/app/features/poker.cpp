#include "app/features.h"

namespace Quorvel::Casino {

void InstallPoker(LobbyParts&) {}

} // namespace Quorvel::Casino
