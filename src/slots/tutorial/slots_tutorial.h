#pragma once

#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Walks the player through the machine: it darkens the screen around one control at a time, lights it, points at
/// it, shows a tip and waits a while or for the control to be used. The controller sets the flags.
class SlotsTutorial : public Component {
public:
    static constexpr float k_overlayAlpha = 0.65f;

    float m_fadeDuration = 1;
    Template m_tipMessageTemplate;
    Template m_arrowTemplate;
    WIRED(Object, m_betControls);
    WIRED(Object, m_maxBet);
    WIRED(Object, m_spin);
    WIRED(Object, m_winstreak);
    WIRED(Object, m_win);
    Sprite m_betControlsSprite, m_maxBetSprite, m_spinSprite, m_winstreakSprite, m_winSprite;
    /// The canvas order that the slot screen is drawn at; the tutorial draws above it.
    int m_baseOrder = 0;

    bool IsActive = false;
    bool MaxButtonPressed = false;
    bool SpinButtonPressed = false;
    bool SpinFinished = false;
    /// When the last step is over.
    Signal<> onEnded;

    void BeginTutorial();

private:
    /// One stop of the walk: the control it lights and how, what it says, and what ends it.
    struct Step {
        Ref<Object> target;
        Sprite glow;
        /// The darkness keeps a hole in the control's shape; otherwise the control is lifted above it.
        bool transparent = false;
        bool sliced = false;
        const char* tip = nullptr;
        /// The tip fades in before the arrow shows and out before the step ends, rather than beside them.
        bool tipHolds = false;
        /// The flag that ends the step; without one it lasts ten seconds.
        bool SlotsTutorial::* until = nullptr;
        /// The step waits for the tutorial's spin to end, and its control is drawn beside the spin meanwhile.
        bool afterSpin = false;
    };

    Routine TutorialCoroutine();
    Routine StepCoroutine(Step step);
    Routine OverlayFadeInCoroutine(Ref<Object> target, bool isTransparent, float duration);
    Routine OverlayFadeOutCoroutine(Ref<Object> target, float duration);
    Routine ShowGlowCoroutine(Ref<Object> target, Sprite sprite, bool isTransparent, float duration, bool sliced);
    Routine HideGlowCoroutine(Ref<Object> target, float duration);
    Routine FadeTipMessage(float from, float to, float duration);
    void SetTip(const char* text);
    void ShowArrow(Object& target);
    void HideArrow();

    Ref<Object> m_tipMessageInstance;
    Ref<Object> m_arrowInstance;
    Ref<Object> m_inputOverlay;
};

} // namespace Quorvel::Casino
