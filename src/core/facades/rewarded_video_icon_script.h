#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// The button of a rewarded video. With no adverts, nothing listens for its message.
class RewardedVideoIconScript : public Component {
public:
    WIRED(Object, game);

    void PressedRewardedVideoIcon() {
        if (game->MessageArgument("RewardedVideo")) game->Send("RewardedVideo");
    }
};

} // namespace Quorvel::Casino
