#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

/// Two bars that cross in turn, one to the right and one to the left, fading in and out.
class CrossPromoGlowScript : public Component {
public:
    WIRED(Object, glowTop);
    WIRED(Object, glowBottom);
    float posLeftX = 0;
    float posRightX = 0;
    float DURATION = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitGlow();
    Routine GlowAnimation();
    Tween Cross(Object& bar, float toX);

    Tween m_crossing;
};

} // namespace Quorvel::Casino
