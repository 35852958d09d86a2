#include "app/features.h"
#include "lobby/scene/settings_scene.h"

namespace Quorvel::Casino {

void InstallLobby() {
    // Components start in this order, and the shop reads what the events' piggy bank sets at its start.
    LobbyParts parts;
    for (const auto install : {InstallEvents, InstallShop, InstallChallenges, InstallPrizes, InstallSlots, InstallPoker,
                               InstallBlackjack, InstallAvatar})
        install(parts);
    Scenes::Register("SceneLobby", [parts](Scene& scene) { BuildLobbyScene(scene, parts); });
    Scenes::Register("SceneSettings", BuildSettingsScene);
}

} // namespace Quorvel::Casino
