#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Quorvel::Casino::Prizes {

/// The patterns that every ring plays, each in a slow and a fast kind. A kind of ring numbers its own patterns on
/// from `SHARED_STYLES`.
struct LightStyles {
    enum SharedStyle { None, Basic, Basic_Fast, Random, Random_Fast, Circle, Circle_Fast, SHARED_STYLES };
};

/// The bulbs around one wheel, and the pattern that they play. A pattern only fades the lit overlays.
struct LightRing {
    /// The lit overlay of each bulb, in ring order.
    std::vector<Ref<Object>> bulbs;
    int next = 0;
    int current = 0;
    int step = 0;
    bool animating = false;
    bool noUpdate = true;
    std::string tag;

    /// How a pattern first lays the ring: all dark, every other bulb, a random half, or all lit.
    enum class Look { Dark, Alternate, Scatter, Lit };

    void SetAll(float alpha) const;
    void Fade(int bulb, float seconds) const;
    void CompleteFades() const;
    void Lay(Look look) const;

    // One pass of each pattern that both kinds of ring play; the bulbs that go dark fade over `fade` seconds.
    /// Every other bulb lit, the lit half swapping at each pass.
    void Alternate(float fade);
    /// A random half lit.
    void Scatter(float fade) const;
    /// The next bulb round the ring lit and the one before it fading. False once the lap is over.
    bool Chase(float fade);
};

} // namespace Quorvel::Casino::Prizes
