#include "app/features.h"
#include "avatar_legacy/scene/avatar_legacy_scene.h"

namespace Quorvel::Casino {

void InstallAvatarLegacy(LobbyParts&) {
    // Nothing in the game leads to the earlier avatar editor; the driver opens it by name.
    Scenes::Register("SceneAvatarLegacy", Legacy::BuildAvatarLegacyScene);
}

} // namespace Quorvel::Casino
