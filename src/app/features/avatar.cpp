#include "app/features.h"

namespace Quorvel::Casino {

void InstallAvatar(LobbyParts&) {}

} // namespace Quorvel::Casino
