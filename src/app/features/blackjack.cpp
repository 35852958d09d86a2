/*
 * Registers the blackjack scene's builder by name and adds nothing to the lobby's parts.
 */
#include "app/features.h"
#include "blackjack/scene/blackjack_scene.h"
#include "engine/scene/scene.h"

namespace Quorvel::Casino {

void InstallBlackjack(LobbyParts&) {
    Scenes::Register("SceneBlackjack", BuildBlackjackScene);
}

} // namespace Quorvel::Casino
