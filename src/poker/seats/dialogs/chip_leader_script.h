#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Poker {

/// The banner for a player who has taken the lead. Band and text cross the screen in opposite directions.
class ChipLeaderScript : public Component {
public:
    WIRED(Object, bg);
    WIRED(Object, info);

    /// Switches its object on for as long as it takes.
    void PlayAnimation();

private:
    Routine PlayAnimationCoroutine();
};

} // namespace Quorvel::Casino::Poker
