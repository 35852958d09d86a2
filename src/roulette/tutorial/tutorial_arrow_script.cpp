/*
 * Starts one endless tween that hops the arrow 54 units from its place, upwards for `Down` and
 * downwards for `Up`, each half second.
 */
#include "roulette/tutorial/tutorial_arrow_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float JUMP_DURATION = 0.5f;
constexpr float JUMP_HEIGHT = 54;

} // namespace

void TutorialArrowScript::Start() {
    const float height = direction == Direction::Down ? JUMP_HEIGHT : -JUMP_HEIGHT;
    TweenLocalJump(Owner(), Owner().LocalPosition(), height, 1, JUMP_DURATION).SetLoops(-1);
}

} // namespace Quorvel::Casino::Roulette
