#pragma once

#include "engine/base/math.h"

namespace Quorvel {

/// Where a picture lies in a texture. It holds until the end of the frame.
struct Patch {
    unsigned texture = 0;
    Vec2 origin{0, 0}; // The texture coordinates of the picture's bottom left corner.
    Vec2 span{0, 0};   // From there to its top right corner.
    bool opaque = false;
};

} // namespace Quorvel
