/*
 * Registers the poker scene's builder by name; the lobby gets no part.
 */
#include "app/features.h"
#include "engine/scene/scene.h"
#include "poker/table/scene/poker_scene.h"

namespace Quorvel::Casino {

void InstallPoker(LobbyParts&) {
    Scenes::Register("ScenePoker", BuildPokerScene);
}

} // namespace Quorvel::Casino
