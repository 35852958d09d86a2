/*
 * Places the slider by the strip's share of its travel and fades the whole bar. Moved sets the
 * brightness at once and marks the bar active. After a drag, one Upkeep call drops that mark and
 * the next starts the slow fade to dim, so Upkeep has to be called repeatedly.
 */
#include "lobby/rows/row_scrollbar.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "lobby/rows/lobby_rows.h"

namespace Quorvel::Casino::Lobby {

void RowScrollbar::Reset(float share) {
    Owner().SetAlpha(0);
    Place(share, false);
}

void RowScrollbar::Moved(float share, bool tweened, bool visible) {
    m_alphaActive = true;
    Owner().SetAlpha(visible ? SCROLLBAR_ALPHA_MAX : 0);
    Place(share, tweened);
}

void RowScrollbar::Place(float share, bool tweened) {
    // Share 0.5 is the middle: a bar of 1000 with a slider of 200 gives x from -400 to 400.
    const float x = (share - 0.5f) * (Owner().Size().x - slider->Size().x);
    if (tweened)
        TweenLocalMoveX(*slider, x, LobbyRows::DURATION_MOVE_SHOP_ITEMS).SetEase(Ease::OutCubic);
    else
        slider->SetLocalX(x);
}

void RowScrollbar::Upkeep(bool onView, bool dragging) {
    constexpr float SHORT = 0.1f, LONG = 0.5f;
    if (m_fade.IsRunning()) return;
    const float wanted = !onView ? 0 : m_alphaActive ? SCROLLBAR_ALPHA_MAX : SCROLLBAR_ALPHA_MIN;
    if (Owner().Alpha() != wanted)
        m_fade = StartRoutine(FadeCoroutine(wanted, wanted == SCROLLBAR_ALPHA_MIN ? LONG : SHORT));
    else if (onView && !dragging)
        m_alphaActive = false;
}

Routine RowScrollbar::FadeCoroutine(float alpha, float seconds) {
    co_await TweenAlpha(Owner(), alpha, seconds);
    m_alphaActive = false;
}

} // namespace Quorvel::Casino::Lobby
