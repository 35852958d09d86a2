#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Shows on the `AvatarView` of its object what the player wears: when it starts, and when told that the look has
/// been put on or saved. Edits that are neither stay off the portrait.
class LobbyAvatar : public Component {
public:
    void OnAvatarSetupChanged();

private:
    void Start() override;
};

} // namespace Quorvel::Casino
