#include "app/features.h"

namespace Quorvel::Casino {

void InstallSlots(LobbyParts&) {}

} // namespace Quorvel::Casino
