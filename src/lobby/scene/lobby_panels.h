#pragma once

#include "engine/scene/object.h"

// The parts of the lobby's scene. Each sets the lobby's references to what it builds.
namespace Quorvel::Casino {

class LobbyController;

namespace Lobby {

inline constexpr float TOP_BAR_HEIGHT = 220;
inline constexpr float BOTTOM_BAR_HEIGHT = 240;

/// Returns the face of the royal pass button.
Object& BuildTopBar(Object& canvas, LobbyController& lobby);
void BuildBottomBar(Object& canvas, LobbyController& lobby);
void BuildOfflinePanel(Object& canvas, LobbyController& lobby);
void BuildCasinoCard(Object& place, LobbyController& lobby, int gameId, int casinoId);

} // namespace Lobby
} // namespace Quorvel::Casino
