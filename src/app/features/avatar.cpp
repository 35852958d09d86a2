/*
 * Registers the character customization scene by name; the lobby's parts are left alone.
 */
#include "app/features.h"
#include "avatar/scene/avatar_scene.h"

namespace Quorvel::Casino {

void InstallAvatar(LobbyParts&) {
    Scenes::Register("SceneCharacterCustomization", BuildCharacterCustomizationScene);
}

} // namespace Quorvel::Casino
