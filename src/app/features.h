#pragma once

#include "lobby/scene/lobby_scene.h"

// Each registers its feature's scenes and adds what the lobby shows of it.
namespace Quorvel::Casino {

void InstallEvents(LobbyParts& lobby);
void InstallShop(LobbyParts& lobby);
void InstallChallenges(LobbyParts& lobby);
void InstallPrizes(LobbyParts& lobby);
void InstallSlots(LobbyParts& lobby);
void InstallPoker(LobbyParts& lobby);
void InstallBlackjack(LobbyParts& lobby);
void InstallAvatar(LobbyParts& lobby);
void InstallAvatarLegacy(LobbyParts& lobby);

/// The lobby and its settings screen, with all of the above.
void InstallLobby();

} // namespace Quorvel::Casino
