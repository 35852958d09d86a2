/*
 * Turns a share, clamped to 0 to 1, into the width of the fill.
 */
#include "kit/progress_bar.h"

namespace Quorvel::Casino {

void ProgressBar::SetShare(float share) {
    m_share = Clamp01(share);
    const Vec2 size = Owner().Size();
    // Starts from the height rather than 0, so that the round ends are not squeezed: a bar of 200
    // by 20 at 0.5 gets 20 + 0.5 * 180 = 110. At 0 the fill is hidden instead.
    fill->Owner().SetActive(m_share > 0).SetWidth(Lerp(size.y, size.x, m_share));
}

} // namespace Quorvel::Casino
