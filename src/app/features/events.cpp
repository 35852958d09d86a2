#include "app/features.h"

namespace Quorvel::Casino {

void InstallEvents(LobbyParts&) {}

} // namespace Quorvel::Casino
