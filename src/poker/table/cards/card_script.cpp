/*
 * Moves, turns and lights one card. The owner object carries position, rotation and scale, while
 * the body inside it carries the flip and the lift, so a card can turn or rise during its flight.
 * Init stops whatever is running and sets a still card; the other methods animate from there. A
 * card aimed beside a seat remembers its offset, which lets FollowSeat correct it when the seat
 * moves.
 */
#include "poker/table/cards/card_script.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void CardScript::Aim(Vec2 at, const Object* beside) {
    m_aim = at;
    m_beside = beside;
    // With the seat at (100, 50) and the aim at (130, 90) the offset is (30, 40). If the seat
    // moves to (120, 50), the card belongs at (150, 90).
    if (beside) m_besideBy = at - beside->LocalPosition();
}

void CardScript::FollowSeat() {
    if (!m_beside) return;
    const Vec2 at = m_beside->LocalPosition() + m_besideBy;
    // A card in flight has its move shifted by the change in aim instead of jumping to the end.
    if (m_move.IsPlaying())
        m_move.Remap({1, 1}, at - m_aim, false);
    else
        Owner().At(at);
    // Updated last, because the shift above is measured from the old aim.
    m_aim = at;
}

void CardScript::Init(Layout::Pose pose, float scale, bool shown, bool dark, const Object* beside) {
    // Routines are stopped as well as tweens, since a flip or blink left waiting would start new
    // tweens on the fresh card.
    StopAllRoutines();
    for (Object* part : {&Owner(), body.Get(), cardLight.Get(), shadow.Get(), darkEffect.Get()}) Tweens::Kill(*part);
    // The shadow's arc in SetPosition runs on the card itself, not on one of its parts.
    Tweens::Kill(*this);
    Owner().At(pose.position).SetRotation(pose.rotation).SetScale(scale).SetAlpha(1);
    Aim(pose.position, beside);
    body->At({0, 0}).SetFlip({0, 0});
    shadow->At({0, CARD_SHADOW_DEFAULT_POSY}).SetAlpha(0);
    cardLight->SetAlpha(0);
    darkEffect->SetAlpha(dark ? 1 : 0);
    isShown = shown;
    picture->SetSprite(shown ? front : back);
}

void CardScript::SetPosition(Layout::Pose pose, float scale, float duration, const Object* beside) {
    // Kept so that FollowSeat can tell whether the card is still flying.
    m_move = TweenAnchoredMove(Owner(), pose.position, duration).SetEase(Ease::OutCubic);
    Aim(pose.position, beside);
    TweenRotation(Owner(), pose.rotation, duration).SetEase(Ease::OutCubic);
    TweenScale(Owner(), scale, duration).SetEase(Ease::OutCubic);
    // The sine goes from 0 to 1 and back, so the shadow is strongest halfway through the time and
    // gone on landing.
    TweenValue(*this, 0, PI, duration, [this](float arc) {
        shadow->SetAnchoredY(Lerp(CARD_SHADOW_DEFAULT_POSY, CARD_SHADOW_NEW_POSY, std::sin(arc)))
            .SetAlpha(std::sin(arc));
    }).SetEase(Ease::Linear);
}

void CardScript::ShowCard() {
    Flip(true, 0, DURATION_ROTATE_CARD_1);
}

void CardScript::HideCard() {
    // Waits for half the time and turns in the other half, so it ends after the same time as
    // ShowCard.
    Flip(false, DURATION_ROTATE_CARD_1 / 2, DURATION_ROTATE_CARD_1 / 2);
}

void CardScript::ShowCardWhileDealCard(float flightDuration, float turnDuration) {
    // Centres the turn in the flight: 0.6 s of flight and 0.4 s of turning give a wait of 0.1 s.
    // If the turn is the longer, the wait is negative and is skipped.
    Flip(true, (flightDuration - turnDuration) / 2, turnDuration);
}

void CardScript::Flip(bool shown, float delay, float duration) {
    // The side changes here at once, though the picture follows later. Asking for the side already
    // set does nothing, and asking for the other restarts the turn.
    if (std::exchange(isShown, shown) != shown) RestartRoutine(&CardScript::FlipCardCoroutine, delay, duration);
}

Routine CardScript::FlipCardCoroutine(float delay, float duration) {
    if (delay > 0) co_await Seconds(delay);
    // At 90 degrees the card is edge-on, which hides the change of picture.
    co_await TweenFlip(*body, {0, 90}, duration / 2);
    picture->SetSprite(isShown ? front : back);
    TweenFlip(*body, {0, 0}, duration / 2).SetEase(Ease::OutCubic);
}

void CardScript::ShowCardLight() {
    // A blink still running would go on changing the light.
    StopRoutine(&CardScript::BlinkCardLightCoroutine);
    TweenAlpha(*cardLight, 1, DURATION_CARD_LIGHT_SHOW);
}

void CardScript::HideCardLight() {
    StopRoutine(&CardScript::BlinkCardLightCoroutine);
    TweenAlpha(*cardLight, 0, DURATION_CARD_LIGHT_HIDE);
}

void CardScript::BlinkCardLight(bool initialDraw, int count) {
    RestartRoutine(&CardScript::BlinkCardLightCoroutine, initialDraw ? DURATION_CARD_LIGHT_INIT : DURATION_CARD_LIGHT,
                   count);
}

Routine CardScript::BlinkCardLightCoroutine(float period, int count) {
    for (int blink = 0; blink < count; ++blink) {
        co_await TweenAlpha(*cardLight, 1, period / 2);
        co_await TweenAlpha(*cardLight, 0, period / 2);
    }
    // The light stays on after the last blink; a count of 0 simply turns it on.
    TweenAlpha(*cardLight, 1, DURATION_CARD_LIGHT_SHOW);
}

void CardScript::ShowDarkEffect() {
    TweenAlpha(*darkEffect, 1, DURATION_DARK_EFFECT);
}

void CardScript::HideDarkEffect() {
    TweenAlpha(*darkEffect, 0, DURATION_DARK_EFFECT);
}

void CardScript::ShiftCardUp() {
    Shift(Layout::CARD_LIFT, 1);
}

void CardScript::ShiftCardDown() {
    Shift(0, 0);
}

void CardScript::Shift(float height, float shadowAlpha) {
    TweenAnchoredMoveY(*body, height, DURATION_CARD_LIGHT_SHOW).SetEase(Ease::OutCubic);
    TweenAlpha(*shadow, shadowAlpha, DURATION_CARD_LIGHT_SHOW);
}

} // namespace Quorvel::Casino::Poker
