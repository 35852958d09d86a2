/*
 * Puts a symbol into a cell and runs its fade and its light sweep. Both routines add up frame time
 * and clamp the progress, so a long frame still ends on the target. The symbol data is kept by
 * pointer and must outlive its use here.
 */
#include "slots/reels/reel_element.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {

void ReelElement::Initialize(const Slots::ReelElementData& data, Sprite sprite) {
    m_data = &data;
    m_image->SetSprite(std::move(sprite));
    if (m_image->GetColor().a != 1) m_image->SetColor(WHITE);
}

Routine ReelElement::FadeCoroutine(float from, float to) {
    for (float t = 0; t < k_FadeDuration;) {
        t += Time::Delta();
        // 4 * t reaches 1 at 0.25 seconds, so the factor must change together with k_FadeDuration.
        m_image->SetColor(WHITE.WithAlpha(Lerp(from, to, std::min(1.f, 4 * t))));
        if (t < k_FadeDuration) co_await NextFrame();
    }
}

Routine ReelElement::LightSweepCoroutine() {
    m_lightwseep->SetActive(true);
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        m_lightwseep->SetAnchoredX(-200 + 400 * std::min(1.f, t));
        co_await NextFrame();
    }
    m_lightwseep->SetAnchoredX(-200).SetActive(false);
}

} // namespace Quorvel::Casino
