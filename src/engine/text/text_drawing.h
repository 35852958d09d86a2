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

/// Sets a letter on a bent line: it turns and moves the point `foot`, in ems from the line's middle along its
/// baseline, onto a circle of curvature `bend` (in 1 / em) that touches the baseline there. The identity at 0.
Affine BentPlacement(float foot, float bend);

/// Draws shadow, outline and letters, aligned in the rectangle as the style says.
void DrawText(Painter& painter, const Affine& toWorld, const Rect& rect, const StyledText& text);

} // namespace Quorvel
