/*
 * Fades a game's screen in and out, and passes the way back to the lobby on to the game manager.
 */
#include "core/flow/game_controller.h"

#include "core/flow/game_manager.h"
#include "core/flow/screen_slide.h"
#include "core/services/the.h"

namespace Quorvel::Casino {

void GameController::OnBackToLobby() {
    The::GameManager().OpenLobby();
}

Routine GameController::FadeInCoroutine() {
    return Fade(0, 1);
}

Routine GameController::FadeOutCoroutine() {
    return Fade(1, 0);
}

// One eased value drives both the background's alpha and the sliding parts, so they stay in step;
// fading out runs from 1 to 0.
Routine GameController::Fade(float from, float to) {
    co_await Over(m_screenFadeDuration, [this, from, to](float u) {
        const float shown = SmoothStep(from, to, u);
        m_background->SetAlpha(shown);
        PlaceSlidingParts(m_topBar.Get(), m_content.Get(), m_bottomBar.Get(), shown);
    });
}

} // namespace Quorvel::Casino
