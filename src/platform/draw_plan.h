#pragma once

#include "platform/gpu.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel::Platform {

/// What the plan needs to know of a quad that is drawn.
struct PlannedQuad {
    PixelBox box;             // Every pixel it can touch.
    PixelBox core;            // Pixels it covers with wholly opaque colour, whatever lies below: often none.
    bool stencilOnly = false; // Draws only into the stencil buffer, for the quads after it.
};

/// A part of a region and the quads that show in it, in order. Where `base` is one of them, it covers the part with
/// opaque colour and is drawn first of those that show, without blending, and nothing drawn before it can be seen.
struct PlannedPart {
    PixelBox area;
    std::vector<std::uint32_t> quads;
    std::int64_t base = -1;
};

/// Splits each region into parts around the opaque middles of its quads, so that what they hide is not drawn and
/// they are not blended where they need not be. Every pixel of the regions lies in exactly one part and comes out as
/// if each region were drawn whole with every quad that reaches into it.
/// At most `mostParts` are made.
std::vector<PlannedPart> PlanParts(std::span<const PlannedQuad> quads, std::span<const PixelBox> regions,
                                   std::size_t mostParts = 96);

} // namespace Quorvel::Platform
