#include "app/features.h"

namespace Quorvel::Casino {

void InstallChallenges(LobbyParts&) {}

} // namespace Quorvel::Casino
