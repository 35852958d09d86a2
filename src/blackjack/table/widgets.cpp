/*
 * Drives the table's small controls through tweens and restartable routines. The polled widgets
 * compare a stored flag with the current state in Update and act only on a change, while the
 * others start their animation when called. Selector moves and icon morphs go through
 * RestartRoutine, so a new request replaces the one under way. Sounds go through the shared helper
 * and are skipped while there is none.
 */
#include "blackjack/table/widgets.h"

#include "blackjack/table/helper.h"
#include "core/util/format.h"
#include "kit/elements.h"

namespace Quorvel::Casino::Blackjack {
namespace {

void PlayButtonSound() {
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Button);
}

} // namespace

void CustomButtonBlackjack::Update() {
    const bool held = button && button->IsHeld();
    // Only a change gets past here. The face moves by a relative offset, so repeating it every
    // frame would make it drift; one step down and one step up cancel out.
    if (held == down) return;
    down = held;
    if (content) content->SetAnchoredY(content->AnchoredPosition().y + (down ? -contentOffset : contentOffset));
    if (down) PlayButtonSound();
}

void CustomButtonBlackjack::SetButtonFlash(float rate) {
    flashRate = rate;
    if (content && rate > 0) TweenAlpha(*content, 0.55f, rate).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ButtonShineBlackjack::Awake() {
    light = shine;
    // Half of both widths puts the light's centre where the edges just touch: a button 200 wide
    // and a light 40 wide give 120.
    const float edge = (Owner().Size().x + shine->Size().x) / 2;
    from = {-edge, shine->LocalPosition().y};
    to = {edge, from.y};
    duration = animationSpeed;
    ease = Ease::Linear;
    firstWait = initialDelay;
    rest = delay;
    hold = [button = Ref<Button>(Owner().Find<Button>()),
            custom = Ref<CustomButtonBlackjack>(Owner().Find<CustomButtonBlackjack>())] {
        return (button && !button->IsInteractable()) || (custom && custom->IsDown());
    };
    ShineSweep::Awake();
}

// A click and SetActive both end up here, so a change made by code also plays the sound and raises
// onChanged.
void SwitchBlackjack::Toggle() {
    isOn = !isOn;
    PlayButtonSound();
    TweenAnchoredMoveX(*knob, isOn ? travel : -travel, animationSpeed).SetEase(Ease::Linear);
    onChanged.Raise(isOn);
}

void RadioButtonGroupBlackjack::Select(int index) {
    if (index == selected || index < 0 || index >= int(buttons.size())) return;
    // The first choice, made from -1, is silent.
    if (selected != -1) PlayButtonSound();
    selected = index;
    RestartRoutine(&RadioButtonGroupBlackjack::MoveSelector, index);
}

Routine RadioButtonGroupBlackjack::MoveSelector(int index) {
    co_await TweenScale(*selector, 0, animationSpeed / 2).SetEase(Ease::Linear);
    // The selector changes parent while its scale is 0, so the jump between buttons is not seen.
    selector->SetParent(*buttons[std::size_t(index)], false);
    selector->SetAsFirstSibling().At({0, 0});
    co_await TweenScale(*selector, 1, animationSpeed / 2).SetEase(Ease::Linear);
}

void ButtonNotificationBlackjack::ShowNotification(bool showBubble) {
    if (icon) {
        Tweens::Kill(*icon);
        icon->SetAlpha(0);
        // The default repeat of 2 asks for 3 loops; the count is odd for any whole repeat.
        TweenAlpha(*icon, 1, iconFlashSpeed).SetEase(Ease::Linear).SetLoops(iconFlashRepeat * 2 - 1, LoopType::Yoyo);
    }
    if (!showBubble) return;
    Label& text = AddBubble(*noticeParent, "Notice", messageTranslationID, {0, 0}, {360, 100}, Edge::TOP);
    Object& notice = *text.Owner().Parent();
    notice.SetWorldPosition(Owner().ToWorld({0, -Owner().Size().y / 2 - 60}));
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Bubble);
    notice.SetScale(0);
    TweenScale(notice, 1, bubbleDisplaySpeed).SetEase(Ease::OutBack);
    Invoke(bubbleDisplayLength, [&notice] { notice.Destroy(); });
}

void ButtonNotificationBlackjack::HideNotification() {
    if (!icon) return;
    Tweens::Kill(*icon);
    TweenAlpha(*icon, 0, iconFlashSpeed).SetEase(Ease::Linear);
}

void CustomIAPButtonBlackjack::Update() {
    if (updated) return;
    const std::string price = Format::GetPrice(PRICE);
    if (priceText) priceText->SetText(price);
    // The callback is taken out before it is called, so one request reports the price once.
    if (const auto callback = std::exchange(priceCallback, {})) callback(price);
    updated = true;
}

void MultihandAnimatedBtn::ChangeBtn(Type current, Type next) {
    RestartRoutine(&MultihandAnimatedBtn::Morph, current, next);
}

Routine MultihandAnimatedBtn::Morph(Type current, Type next) {
    playing = true;
    // The starting look is set outright, so a morph that replaces a half-finished one doesn't
    // inherit its state.
    const Look& from = looks[std::size_t(current)];
    const Look& to = looks[std::size_t(next)];
    for (std::size_t face = 0; face < faces.size(); ++face)
        if (faces[face]) faces[face]->SetAlpha(face == std::size_t(current) ? 1 : 0);
    iconMain->SetRotation(from.rotation);
    mask->SetSize({mask->Size().x, from.height});
    icon->SetColor(from.color);
    Owner().SetAlpha(1);
    for (std::size_t face = 0; face < faces.size(); ++face)
        if (faces[face]) TweenAlpha(*faces[face], face == std::size_t(next) ? 1.f : 0.f, DURATION_CHANGE);
    // Always forward: a turn may pass 360 degrees.
    float turn = to.rotation - from.rotation;
    while (turn < 0) turn += 90;
    // A difference of -45 has become 45 by now, and so has one of -135.
    TweenRotationBy(*iconMain, turn, DURATION_CHANGE);
    TweenHeight(*mask, to.height, DURATION_CHANGE);
    TweenColor(*icon, to.color, DURATION_CHANGE);
    // The tweens above are not awaited; this wait of equal length lets them play before the copy
    // is hidden.
    co_await Seconds(DURATION_CHANGE);
    Owner().SetAlpha(0);
    playing = false;
}

} // namespace Quorvel::Casino::Blackjack
