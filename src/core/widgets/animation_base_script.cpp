/*
 * Blinks images and buttons by switching between an on and an off look at a fixed interval. The
 * flag `on` holds the look last shown, and each blink step asks for its opposite. Buttons add a
 * pressed sprite, chosen each frame in LateUpdate, and with fadeTest they blink by fading two
 * overlay images instead of swapping sprites.
 */
#include "core/widgets/animation_base_script.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino {

void AnimationBaseScript::Awake() {
    if (changeTextColor) textComponent = Owner().FindInChildren<Label>();
}

void AnimationBaseScript::Start() {
    Image& image = Owner().Get<Image>();
    // Fills in only where no sprite is set, so a state shown before Start is kept.
    if (!image.GetSprite()) image.SetSprite(offDefault);
}

void AnimationBaseScript::SetTextColor(Color color) const {
    if (changeTextColor && textComponent) textComponent->SetColor(color);
}

void AnimationBaseScript::ShowState(bool state) {
    on = state;
    Owner().Get<Image>().SetSprite(on ? onDefault : offDefault);
}

void AnimationItemScript::startAnimation() {
    // A second call leaves the running blink and its rhythm alone.
    if (!IsRunning(&AnimationItemScript::startBlinking)) StartRoutine(&AnimationItemScript::startBlinking);
}

void AnimationItemScript::stopAnimation() {
    // Without a blink running, a look set by setOnState stays.
    if (!IsRunning(&AnimationItemScript::startBlinking)) return;
    StopRoutine(&AnimationItemScript::startBlinking);
    ShowState(false);
}

void AnimationItemScript::setOnState() {
    SetTextColor(TextColor(true));
    ShowState(true);
}

void AnimationItemScript::setOffState() {
    SetTextColor(TextColor(false));
    ShowState(false);
}

Routine AnimationItemScript::startBlinking() {
    while (true) {
        on ? setOffState() : setOnState();
        co_await Seconds(interval);
    }
}

void AnimationButtonScript::Start() {
    AnimationBaseScript::Start();
    if (!overlayImage || !overlayImagePressed) return;
    overlayImage->SetEnabled(true);
    overlayImagePressed->SetEnabled(false);
}

void AnimationButtonScript::LateUpdate() {
    const Sprite& pressed = m_spritesOn ? onPressed : offPressed;
    // The exchange keeps last frame's answer, so the frame of the release can be told from the
    // idle ones after it.
    const bool wasPressed = std::exchange(m_showsPressed, pressed && Owner().Get<Button>().IsHeld());
    // Writes the sprite while held and once more on release to restore the plain one; in other
    // frames the image is left to ShowState.
    if (m_showsPressed || wasPressed)
        Owner().Get<Image>().SetSprite(m_showsPressed ? pressed : m_spritesOn ? onDefault : offDefault);
}

void AnimationButtonScript::startAnimation() {
    stopAnimation();
    // The toggle count never equals -1, so this blink has no end of its own.
    startAnimation(-1);
}

void AnimationButtonScript::startAnimation(int count) {
    StartRoutine(&AnimationButtonScript::startBlinking, count);
}

void AnimationButtonScript::stopAnimation() {
    StopRoutine(&AnimationButtonScript::startBlinking);
    if (fadeTest)
        setNewOffState();
    else if (on)
        setOffState();
}

void AnimationButtonScript::stopAnimation(bool state) {
    if (fadeTest) return setNewOffState();
    StopRoutine(&AnimationButtonScript::startBlinking);
    SetState(state);
}

void AnimationButtonScript::SetState(bool state) {
    SetTextColor(TextColor(state != reverseColorBehaviour));
    // LateUpdate picks its sprites by m_spritesOn, so it must change together with the sprite
    // shown here.
    ShowState(m_spritesOn = state);
    if (fadeTest) StartRoutine(fade(state));
}

void AnimationButtonScript::ShowHeld(bool held) {
    overlayImage->SetEnabled(!held);
    overlayImagePressed->SetEnabled(held);
    if (!textComponent) return;
    Object& text = textComponent->Owner();
    // The shift is relative: press subtracts it and release adds it back. Calls must alternate, or
    // the text drifts.
    text.SetLocalPosition(text.LocalPosition() + Vec2{OnclickTextDeltaX, OnclickTextDeltaY} * (held ? -1.f : 1.f));
}

Routine AnimationButtonScript::startBlinking(int count) {
    for (int toggles = 0;; ++toggles) {
        if (fadeTest)
            StartRoutine(fade(!on));
        else
            SetState(!on);
        // The count is compared after the toggle, so a count of 3 stops the blink after the fourth
        // one.
        if (toggles == count) stopAnimation(true);
        co_await Seconds(interval);
    }
}

Routine AnimationButtonScript::fade(bool fadeIn) {
    constexpr float MAX_ALPHA = 0.9f;
    // Steps are frames, not seconds: the fade lasts about 0.3 s only if frames come at
    // FIXED_DELTA.
    const int steps = int(std::round(0.3f / Time::FIXED_DELTA));
    const bool endsLit = fadeIn != reverseColorBehaviour;
    const float startAlpha = overlayImage->Alpha();
    for (int step = 0; step <= steps; ++step) {
        const float u = float(step) / float(steps);
        // A fade in from 0.5 reaches 0.9 before the last step and holds there. A start above 0.9
        // raises the ceiling, so a fade in from 1 stays at 1 instead of dropping.
        const float alpha =
            std::clamp(startAlpha + (fadeIn ? u : -u) * MAX_ALPHA, 0.f, std::max(MAX_ALPHA, startAlpha));
        overlayImage->SetColor(WHITE.WithAlpha(alpha));
        overlayImagePressed->SetColor(WHITE.WithAlpha(alpha));
        SetTextColor(Lerp(TextColor(!endsLit), TextColor(endsLit), u));
        onPressed = overlayImagePressed->GetSprite();
        co_await EndOfFrame();
    }
    // Set only at the end, and startBlinking reads it to choose the next direction, so the
    // interval must outlast the fade for the two to alternate.
    on = fadeIn;
}

} // namespace Quorvel::Casino
