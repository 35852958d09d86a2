/*
 * Plans which quads to draw in which rectangle, so that what an opaque middle hides is left out.
 * PlanParts lists the quads that reach into each region, and Split cuts an area around its most
 * worthwhile middle, then goes on into the middle and the strips around it. Areas not cut further
 * join one list shared by all regions, whose length also limits cutting. Lists of quads stay in
 * drawing order throughout, as "below" means earlier in the list.
 */
#include "platform/draw_plan.h"

namespace Quorvel::Platform {
namespace {

// A split costs a few more draw calls, worth it only where it saves many pixels.
constexpr long SMALLEST_MIDDLE = 32 * 32;
constexpr long LEAST_SAVED = 64 * 64;
constexpr int DEEPEST = 6;

// Ends are exclusive: a box with x1 = 10 does not touch an area with x0 = 10.
bool Touches(const PixelBox& box, const PixelBox& area) {
    return box.x1 > area.x0 && box.x0 < area.x1 && box.y1 > area.y0 && box.y0 < area.y1;
}

class Planner {
public:
    Planner(std::span<const PlannedQuad> quads, std::vector<PlannedPart>& parts, std::size_t mostParts)
        : m_quads(quads), m_parts(parts), m_mostParts(mostParts) {}

    void Split(const PixelBox& area, std::vector<std::uint32_t> shown, std::int64_t base, int depth) {
        // With `mostParts` below 5 nothing is cut, and each region stays one part.
        if (depth < DEEPEST && m_parts.size() + 5 <= m_mostParts) {
            // The quad whose opaque middle saves the most: what it hides, and its own blending.
            std::size_t best = SIZE_MAX;
            // One less than the minimum, so that saving exactly 4096 is enough.
            long bestSaved = LEAST_SAVED - 1;
            PixelBox middle;
            for (std::size_t index = 0; index < shown.size(); ++index) {
                const PlannedQuad& quad = m_quads[shown[index]];
                // The base already fills this whole area unblended, so cutting around it again
                // would gain nothing.
                if (quad.stencilOnly || std::int64_t(shown[index]) == base) continue;
                const PixelBox inner = quad.core.Within(area);
                if (inner.Area() < SMALLEST_MIDDLE) continue;
                // Half the middle's area stands for the blending spared. A middle of 100 by 100
                // over one quad that fills it scores 5000 + 10000.
                long saved = inner.Area() / 2;
                for (std::size_t below = 0; below < index; ++below)
                    if (!m_quads[shown[below]].stencilOnly) saved += m_quads[shown[below]].box.Within(inner).Area();
                if (saved > bestSaved) best = index, bestSaved = saved, middle = inner;
            }
            if (best != SIZE_MAX) {
                // The stencil is still made by what lies below, as the quads above may be masked by it.
                std::vector<std::uint32_t> inside;
                for (std::size_t index = 0; index < shown.size(); ++index) {
                    const PlannedQuad& quad = m_quads[shown[index]];
                    if ((index < best && !quad.stencilOnly) || !Touches(quad.box, middle)) continue;
                    inside.push_back(shown[index]);
                }
                // The chosen quad becomes the base of the middle only; the strips keep the old
                // base, which covers them too.
                Split(middle, std::move(inside), shown[best], depth + 1);
                // The first two strips take the full width and the others just the middle's
                // height, so no corner is drawn twice.
                const PixelBox strips[] = {{area.x0, middle.y1, area.x1, area.y1},
                                           {area.x0, area.y0, area.x1, middle.y0},
                                           {area.x0, middle.y0, middle.x0, middle.y1},
                                           {middle.x1, middle.y0, area.x1, middle.y1}};
                for (const PixelBox& strip : strips)
                    if (!strip.Empty()) Split(strip, Reaching(shown, strip), base, depth + 1);
                return;
            }
        }
        // Kept even when no quad shows in it, so that the parts still cover the region.
        m_parts.push_back({area, std::move(shown), base});
    }

    std::vector<std::uint32_t> Reaching(const std::vector<std::uint32_t>& shown, const PixelBox& area) const {
        std::vector<std::uint32_t> reaching;
        for (const std::uint32_t quad : shown)
            if (Touches(m_quads[quad].box, area)) reaching.push_back(quad);
        return reaching;
    }

private:
    std::span<const PlannedQuad> m_quads;
    std::vector<PlannedPart>& m_parts;
    std::size_t m_mostParts;
};

} // namespace

std::vector<PlannedPart> PlanParts(std::span<const PlannedQuad> quads, std::span<const PixelBox> regions,
                                   std::size_t mostParts) {
    std::vector<PlannedPart> parts;
    Planner planner(quads, parts, mostParts);
    for (const PixelBox& region : regions) {
        std::vector<std::uint32_t> shown;
        for (std::uint32_t quad = 0; quad < quads.size(); ++quad)
            if (Touches(quads[quad].box, region)) shown.push_back(quad);
        planner.Split(region, std::move(shown), -1, 0);
    }
    return parts;
}

} // namespace Quorvel::Platform
