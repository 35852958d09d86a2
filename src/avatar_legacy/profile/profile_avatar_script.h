#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {
class AvatarView;
}

namespace Quorvel::Casino::Legacy {

/// A small profile card: the selected preset's avatar in its layer order, the name, and a badge with the number of
/// new items.
class ProfileAvatarScript : public Component {
public:
    WIRED(Label, avatarName);
    WIRED(AvatarView, layers);
    WIRED(Object, iconNotification);
    WIRED(Label, iconNotificationValue);

    void LoadProfileAvatar();
    void SetName();
    void SetSavedAssets();
    void SetNotifications();
    void SetLayers();

private:
    void Start() override { LoadProfileAvatar(); }
    Routine ShowNotificationIconCoroutine(int count);
    Routine HideNotificationIconCoroutine();
};

} // namespace Quorvel::Casino::Legacy
