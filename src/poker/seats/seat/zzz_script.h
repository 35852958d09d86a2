#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Poker {

/// The snore of a player who is away: its object's children light up in turn, hold and fade, over and over.
class ZzzScript : public Component {
public:
    void StartAnimation();
    void StopAnimation() { StopRoutine(&ZzzScript::ZzzAnimationCoroutine); }

private:
    Routine ZzzAnimationCoroutine();
};

} // namespace Quorvel::Casino::Poker
