/*
 * Stores copies of a player's avatar data and puts the shared static parameters back to their
 * starting values.
 */
#include "core/flow/loading_parameters.h"

#include <utility>

namespace Quorvel::Casino {

void LoadingParameters::SetPlayersAvatar(std::string name, std::span<const int> assets, std::span<const int> colors,
                                         std::span<const int> layers) {
    avatarName = std::move(name);
    avatarAssets.assign(assets.begin(), assets.end());
    avatarColors.assign(colors.begin(), colors.end());
    avatarLayers.assign(layers.begin(), layers.end());
}

// These values must match the initializers in the header, for instance -1 for activeGame; the
// empty spans leave the three avatar lists empty.
void LoadingParameters::Reset() {
    sceneName = activeGameSlot = {};
    sceneId = activeGameCasino = activeGameNumberOfPlayers = 0;
    activeGame = -1;
    activeGameEuropeanTable = true;
    backToTableFlag = false;
    SetPlayersAvatar({}, {}, {}, {});
}

} // namespace Quorvel::Casino
