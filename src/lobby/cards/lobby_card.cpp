/*
 * Switches a card between open and locked, and flips it between its two sides. Lock and side are
 * read from which objects are active, while `rotateCardFlag` marks a running flip.
 */
#include "lobby/cards/lobby_card.h"

#include "engine/tween/tween.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

// Changing the lock does not touch the glow, so call this after `SetLocked`.
void LobbyCard::SetGlow(bool active) {
    glow->SetActive(active && !IsLocked());
}

void LobbyCard::SetOverlay(bool active) {
    if (overlay) overlay->SetActive(active);
}

bool LobbyCard::IsLocked() const {
    return frontSideBgLocked->IsActiveSelf();
}

void LobbyCard::SetLocked(bool locked) {
    frontSideBg->SetActive(!locked);
    frontSideBgLocked->SetActive(locked);
}

bool LobbyCard::IsFrontUp() const {
    return frontSide->IsActiveSelf();
}

// Both sides are active during a flip, and a new one waits for it: two at once would switch both sides off.
void LobbyCard::PressedBtnInfo() {
    if (IsFrontUp() && !rotateCardFlag) StartRoutine(ShowBackSideCoroutine());
}

void LobbyCard::PressedBtnCloseInfo() {
    if (backSide->IsActiveSelf()) RestartRoutine(m_closing, ShowFrontSideCoroutine());
}

Routine LobbyCard::ShowFrontSideCoroutine() {
    co_await Until([this] { return !rotateCardFlag; });
    // The flip runs as a routine of its own, so another press that restarts `m_closing` cannot cut
    // it short and leave `rotateCardFlag` set.
    if (backSide->IsActiveSelf()) StartRoutine(FlipCoroutine(false));
}

Routine LobbyCard::FlipCoroutine(bool toBack) {
    Object& shown = toBack ? *backSide : *frontSide;
    Object& hidden = toBack ? *frontSide : *backSide;
    rotateCardFlag = true;
    game->PlaySoundClick();
    shown.SetAlpha(0).SetActive(true);
    co_await EndOfFrame();

    // With 0.2 s in all, the card is edge-on after 0.1 s, where swapping the alphas goes unseen.
    co_await TweenFlip(Owner(), {0, -90}, CHANGE_SIDE_DURATION / 2).SetEase(Ease::Linear);
    hidden.SetAlpha(0);
    shown.SetAlpha(1);
    co_await TweenFlip(Owner(), {0, 0}, CHANGE_SIDE_DURATION / 2).SetEase(Ease::Linear);
    hidden.SetActive(false);
    rotateCardFlag = false;
}

} // namespace Quorvel::Casino
