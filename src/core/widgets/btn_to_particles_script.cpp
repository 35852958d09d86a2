/*
 * Toggles the button: a press either shows it whole or runs a routine that closes the mask while
 * the pointer travels across. The animate flag is up only while the mask closes, not while the
 * last particles linger.
 */
#include "core/widgets/btn_to_particles_script.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void BtnToParticlesScript::PressedBtn() {
    if (animate) return;
    // The last hiding may still be waiting out its linger, and would switch off the particles of a
    // new one.
    StopRoutine(&BtnToParticlesScript::HideBtnCoroutine);
    if (btn->IsActiveSelf())
        StartRoutine(&BtnToParticlesScript::HideBtnCoroutine);
    else
        ShowBtn();
}

void BtnToParticlesScript::ShowBtn() {
    partSystem->Owner().SetActive(false);
    pointer->SetWorldPosition(posA->WorldPosition());
    btn->SetActive(true);
    mask->SetSize(btn->Size());
}

Routine BtnToParticlesScript::HideBtnCoroutine() {
    constexpr float PARTICLES_LINGER = 5;
    animate = true;
    partSystem->Owner().SetActive(true);
    partSystem->Play();
    TweenWorldMoveX(*pointer, posB->WorldPosition().x, duration);
    co_await TweenWidth(*mask, 0, duration).OnComplete(*this, [this] {
        animate = false;
        partSystem->Stop();
        btn->SetActive(false);
    });
    co_await Seconds(PARTICLES_LINGER);
    partSystem->Owner().SetActive(false);
}

} // namespace Quorvel::Casino
