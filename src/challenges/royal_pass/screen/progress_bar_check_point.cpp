/*
 * Labels one step's point with the progress it needs and switches between its white and black
 * looks.
 */
#include "challenges/royal_pass/screen/progress_bar_check_point.h"

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

void ProgressBarCheckPoint::UpdateCheckPoint(std::array<int, 2> value) {
    const int checkPoint = RoyalPassDefs::GetRewardProgressValue(value[0]);
    checkPointPositionValue = float(checkPoint);
    // Equality counts as reached: a point worth 10 turns black at progress 10.
    const bool reached = checkPoint <= value[1];
    white->SetActive(!reached);
    black->SetActive(reached);
    for (const Ref<Label>& label : text) label->SetText(std::to_string(checkPoint));
}

} // namespace Quorvel::Casino
