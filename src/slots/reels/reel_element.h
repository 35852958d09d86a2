#pragma once

#include "engine/ui/image.h"
#include "slots/rules/machine_data.h"

namespace Quorvel::Casino {

/// One cell of a reel: a symbol's picture, which fades, is swept by light and hides while its win animation plays.
class ReelElement : public Component {
public:
    static constexpr float k_FadeDuration = 0.25f;

    WIRED(Object, m_lightwseep);
    WIRED(Image, m_image);

    /// Shows the symbol; a faded picture becomes opaque again.
    void Initialize(const Slots::ReelElementData& data, Sprite sprite);
    const Slots::ReelElementData* Data() const { return m_data; }

    void FadeIn() { RestartRoutine(&ReelElement::FadeCoroutine, 0.25f, 1.f); }
    void FadeOut() { RestartRoutine(&ReelElement::FadeCoroutine, 1.f, 0.25f); }
    void LightSweep() { RestartRoutine(&ReelElement::LightSweepCoroutine); }
    void HideInstant() { m_image->SetEnabled(false); }
    void ShowInstant() { m_image->SetEnabled(true); }

private:
    Routine FadeCoroutine(float from, float to);
    Routine LightSweepCoroutine();

    const Slots::ReelElementData* m_data = nullptr;
};

} // namespace Quorvel::Casino
