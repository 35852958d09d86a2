#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/wired.h"

// One of the items of the shop's strip, which is never shown.
namespace Quorvel::Casino {

/// One day's prize. It passes the finger's doings on to `game`.
class DailyRewardItemScript : public Component {
public:
    WIRED(Object, game);
    int id = 0;

    void StartHighlight() { game->Send("StartHighlightDailyRewardItem", id); }
    void StopHighlight() { game->Send("StopHighlightDailyRewardItem", id); }
    void PressedItem() { game->Send("PressedDailyRewardItem", id); }
};

} // namespace Quorvel::Casino
