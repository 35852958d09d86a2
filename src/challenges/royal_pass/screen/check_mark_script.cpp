/*
 * Reveals or conceals a mark by scaling its mask between 0.01 and 1.
 */
#include "challenges/royal_pass/screen/check_mark_script.h"

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

void CheckMarkScript::SetCheckMark(bool show, bool instant) {
    const float scale = show ? MASK_SCALE_MAX : MASK_SCALE_MIN;
    // An unfinished tween would otherwise go on changing the scale set here.
    Tweens::Kill(*mask);
    if (instant)
        mask->SetScale(scale);
    else
        TweenScale(*mask, scale, DURATION);
}

} // namespace Quorvel::Casino
