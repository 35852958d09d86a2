#include "app/features.h"
#include "lobby/scene/settings_scene.h"

namespace Quorvel::Casino {

void InstallLobby() {
    // The shop is first: the others look for its controller while they are built.
    LobbyParts parts;
    for (const auto install : {InstallShop, InstallEvents, InstallChallenges, InstallPrizes, InstallSlots, InstallPoker,
                               InstallBlackjack, InstallAvatar, InstallAvatarLegacy})
        install(parts);
    Scenes::Register("SceneLobby", [parts](Scene& scene) { BuildLobbyScene(scene, parts); });
    Scenes::Register("SceneSettings", BuildSettingsScene);
}

} // namespace Quorvel::Casino
