#include "app/features.h"
#include "engine/scene/scene.h"
#include "events/scene/event_panels_scene.h"

namespace Quorvel::Casino {

void InstallEvents(LobbyParts& lobby) {
    lobby.push_back(BuildEventPanels);
    Scenes::Register("SceneLeaderboards", BuildLeaderboardsScene);
}

} // namespace Quorvel::Casino
