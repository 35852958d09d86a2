/*
 * Copies the active game's choices from the player's record into the static `LoadingParameters`,
 * with extra fields for slots and poker. It takes `activeGame` as it stands, so the record must
 * name the game before the call.
 */
#include "lobby/hand_over.h"

#include "core/defs/slot_machines.h"
#include "core/flow/loading_parameters.h"
#include "core/flow/resource_manager.h"
#include "core/services/the.h"

namespace Quorvel::Casino::Lobby {

void SetLoadingParams() {
    const PlayerData& data = The::Data();
    const PlayerDataAvatar& avatar = The::PlayerManager().DataAvatar;
    const bool slots = data.activeGame == GamesDefs::ID_GAME_SLOTS;

    LoadingParameters::sceneName = ResourceManager::SceneName(GameType(data.activeGame));
    LoadingParameters::activeGame = data.activeGame;
    LoadingParameters::activeGameCasino = data.activeGameCasino;
    LoadingParameters::activeGameNumberOfPlayers = data.activeGameNumberOfPlayers;
    LoadingParameters::activeGameEuropeanTable = data.activeGameEuropeanTable;
    LoadingParameters::avatarName = avatar.avatarName;

    // For slots `activeGameCasino` is the machine's index; the clamp keeps it inside `MACHINES`,
    // so -1 gives machine 0.
    if (slots)
        LoadingParameters::activeGameSlot =
            MACHINES[std::size_t(std::clamp(data.activeGameCasino, 0, MACHINE_COUNT - 1))].theme;
    // Poker alone also gets the look of the selected avatar preset.
    if (data.activeGame == GamesDefs::ID_GAME_POKER)
        LoadingParameters::SetPlayersAvatar(avatar.avatarName, avatar.avatar[avatar.presetSelectedId],
                                            avatar.avatarSelectedColors[avatar.presetSelectedId], avatar.avatarLayers);
}

} // namespace Quorvel::Casino::Lobby
