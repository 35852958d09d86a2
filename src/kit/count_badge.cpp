/*
 * Keeps a badge's number and visibility in step with a count, animating only when the count
 * crosses 0.
 */
#include "kit/count_badge.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void CountBadge::SetCount(int count) {
    constexpr float SECONDS = 0.25f;
    const bool wasShown = std::exchange(m_count, std::max(0, count)) > 0;
    // At 0 the old number is left in place, so it is what shrinks away.
    if (count > 0) label->SetText(std::to_string(count));
    // Going from 3 to 5 only rewrites the text and ends here.
    if (wasShown == (count > 0)) return;

    // A shrink still running would work against the pop-up and end by deactivating the badge.
    Tweens::Kill(Owner());
    if (count > 0)
        TweenScale(Owner().SetActive(true), 1, SECONDS).SetEase(Ease::OutBack);
    else
        TweenScale(Owner(), 0, SECONDS).SetEase(Ease::InBack).OnComplete(*this, [this] { Owner().SetActive(false); });
}

} // namespace Quorvel::Casino
