#pragma once

#include "engine/text/text_layout.h"

namespace Quorvel {

class Painter;

struct StyledText {
    const ShapedText& shaped;
    const TextLayout& layout;
    const TextStyle& style;
    Color color; // In place of the style's. Its alpha fades outline, shadow and sprites too.
    float groupAlpha;
};

/// Sets a letter on a bent line. The line's baseline becomes a circle of curvature `bend` that touches it at the
/// line's middle, its centre above for a positive bend; the point `foot` along the baseline, counted from the middle,
/// goes to the point as far along the circle, turned with it. Coordinates are relative to the middle, in any unit
/// whose inverse `bend` is in. The identity for 0.
Affine BentPlacement(float foot, float bend);

/// Draws shadow, outline and letters, aligned in the rectangle as the style says.
void DrawText(Painter& painter, const Affine& toWorld, const Rect& rect, const StyledText& text);

} // namespace Quorvel
