#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Quorvel::Casino {

/// The base of poker, blackjack and the slots; the game manager drives them through it. Behind the lobby, the game's
/// scene is hidden but runs on.
class GameController : public Component {
public:
    WIRED(Canvas, m_canvas);
    WIRED(Object, m_background); // Fades.
    // These slide, and rest at anchored (0, 0). Each is optional.
    Ref<Object> m_topBar;
    Ref<Object> m_content;
    Ref<Object> m_bottomBar;
    float m_screenFadeDuration = 0.2f;

    /// Once, after the first fade-in.
    virtual void Initialize() = 0;
    /// Opens the lobby.
    virtual void OnBackToLobby();
    /// The player comes back from the lobby; ahead of the fade-in.
    virtual void OnReturnToGame() = 0;
    virtual Routine FadeInCoroutine();
    virtual Routine FadeOutCoroutine();

private:
    Routine Fade(float from, float to);
};

} // namespace Quorvel::Casino
