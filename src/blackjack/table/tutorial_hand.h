#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino::Blackjack {

/// The hand that shows how to drag the cut card.
class TutorialHandBlackjack : public Component {
public:
    void StartAnimation(Vec2 start, Vec2 end);
    void Stop();

private:
    Routine LoopCoroutine(Vec2 start, Vec2 end);
    bool on = false;
};

} // namespace Quorvel::Casino::Blackjack
