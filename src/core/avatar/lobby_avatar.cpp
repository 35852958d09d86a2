/*
 * Redraws the portrait from the player's whole record at start and on each call, keeping no copy
 * here.
 */
#include "core/avatar/lobby_avatar.h"

#include "core/avatar/avatar_view.h"
#include "core/services/the.h"

namespace Quorvel::Casino {

void LobbyAvatar::OnAvatarSetupChanged() {
    Owner().Get<AvatarView>().Show(AvatarLook::FromRecord(The::Data()));
}

void LobbyAvatar::Start() {
    OnAvatarSetupChanged();
}

} // namespace Quorvel::Casino
