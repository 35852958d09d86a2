#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// Sweeps its object, a streak of light, across a table's button every few seconds.
class GlowSelectTableBtnsScript : public Component {
public:
    /// Local positions, which hold while the dialog flies and grows.
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    float glowDelay = 3;
    float glowDuration = 0.5f;
    /// Added to the wait for the first sweep.
    float startDelay = 0;
    bool fadeEnabled = false;
    bool twoWayEnabled = false;

private:
    void OnEnable() override;

    void Sweep(Vec2 to);
    Routine GlowCoroutine();
};

} // namespace Quorvel::Casino::Roulette
