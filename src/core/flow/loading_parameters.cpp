#include "core/flow/loading_parameters.h"

#include <utility>

namespace Quorvel::Casino {

std::optional<std::int64_t> LoadingParameters::TakeTotal() {
    if (total == -1) return {};
    return std::exchange(total, -1);
}

void LoadingParameters::SetPlayersAvatar(std::string name, std::span<const int> assets, std::span<const int> colors,
                                         std::span<const int> layers) {
    avatarName = std::move(name);
    avatarAssets.assign(assets.begin(), assets.end());
    avatarColors.assign(colors.begin(), colors.end());
    avatarLayers.assign(layers.begin(), layers.end());
}

void LoadingParameters::Reset() {
    sceneName = activeGameSlot = {};
    sceneId = activeGameCasino = activeGameNumberOfPlayers = 0;
    activeGame = -1;
    activeGameEuropeanTable = true;
    total = -1;
    backToTableFlag = false;
    SetPlayersAvatar({}, {}, {}, {});
}

} // namespace Quorvel::Casino
