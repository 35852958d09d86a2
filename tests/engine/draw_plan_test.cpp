#include "platform/draw_plan.h"

#include <gtest/gtest.h>
#include <random>

namespace Quorvel::Platform {
namespace {

/// The quads that show at a pixel when a region is drawn whole: all that reach it, less those under the last one
/// whose opaque middle covers it, which masks are still drawn by.
std::vector<std::uint32_t> ShownAt(std::span<const PlannedQuad> quads, int x, int y) {
    const auto holds = [x, y](const PixelBox& box) { return box.x0 <= x && x < box.x1 && box.y0 <= y && y < box.y1; };
    std::size_t from = 0;
    for (std::size_t quad = 0; quad < quads.size(); ++quad)
        if (holds(quads[quad].core)) from = quad;
    std::vector<std::uint32_t> shown;
    for (std::uint32_t quad = 0; quad < quads.size(); ++quad)
        if (holds(quads[quad].box) && (quad >= from || quads[quad].stencilOnly)) shown.push_back(quad);
    return shown;
}

TEST(DrawPlan, EveryPixelIsDrawnOnceWithAllThatShowThere) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        std::vector<PlannedQuad> quads;
        for (int index = 0; index < 40; ++index) {
            PlannedQuad quad;
            quad.box = {between(-20, 300), between(-20, 200), 0, 0};
            quad.box.x1 = quad.box.x0 + between(1, 200), quad.box.y1 = quad.box.y0 + between(1, 150);
            if (between(0, 2) > 0) {
                const int inset = between(1, 30);
                quad.core = {quad.box.x0 + inset, quad.box.y0 + inset, quad.box.x1 - inset, quad.box.y1 - inset};
            }
            quad.stencilOnly = between(0, 9) == 0;
            if (quad.stencilOnly) quad.core = {};
            quads.push_back(quad);
        }
        const std::vector<PixelBox> regions{{0, 0, 160, 120}, {170, 10, 320, 200}, {40, 130, 150, 210}};
        const std::vector<PlannedPart> parts = PlanParts(quads, regions);
        EXPECT_GT(parts.size(), regions.size()) << "seed " << seed << ": no region was split";

        for (const PixelBox& region : regions)
            for (int y = region.y0; y < region.y1; ++y)
                for (int x = region.x0; x < region.x1; ++x) {
                    const PlannedPart* in = nullptr;
                    int count = 0;
                    for (const PlannedPart& part : parts)
                        if (part.area.x0 <= x && x < part.area.x1 && part.area.y0 <= y && y < part.area.y1)
                            in = &part, ++count;
                    ASSERT_EQ(count, 1) << "seed " << seed << " at " << x << ", " << y;
                    // What the part draws there, as a pixel of it sees it.
                    std::vector<std::uint32_t> drawn;
                    for (const std::uint32_t quad : in->quads) {
                        const PixelBox& box = quads[quad].box;
                        if (box.x0 <= x && x < box.x1 && box.y0 <= y && y < box.y1) drawn.push_back(quad);
                    }
                    const std::vector<std::uint32_t> expected = ShownAt(quads, x, y);
                    // The part may keep a quad that a middle hides, but never lose one that shows.
                    ASSERT_TRUE(std::ranges::includes(drawn, expected)) << "seed " << seed << " at " << x << ", " << y;
                    if (in->base >= 0) {
                        ASSERT_TRUE(quads[std::size_t(in->base)].core.Holds(in->area));
                        ASSERT_TRUE(std::ranges::all_of(drawn, [&](std::uint32_t quad) {
                            return std::int64_t(quad) >= in->base || quads[quad].stencilOnly;
                        })) << "something under the opaque base is drawn";
                    }
                }
    }
}

TEST(DrawPlan, WhatAnOpaqueMiddleHidesIsLeftOut) {
    // A backdrop, a card with an opaque face over it, a glint on the card and a mask shape under all of it.
    const std::vector<PlannedQuad> quads{
        {{0, 0, 400, 300}, {0, 0, 400, 300}, false},
        {{0, 0, 400, 300}, {}, true},
        {{100, 50, 300, 250}, {110, 60, 290, 240}, false},
        {{150, 100, 250, 200}, {}, false},
    };
    const std::vector<PixelBox> regions{{80, 30, 320, 270}};
    const std::vector<PlannedPart> parts = PlanParts(quads, regions);
    const auto middle = std::ranges::find_if(parts, [](const PlannedPart& part) { return part.base == 2; });
    ASSERT_NE(middle, parts.end());
    EXPECT_EQ(middle->area.x0, 110);
    EXPECT_EQ(middle->area.y1, 240);
    EXPECT_EQ(middle->quads, (std::vector<std::uint32_t>{1, 2, 3}));
    long area = 0;
    for (const PlannedPart& part : parts) area += part.area.Area();
    EXPECT_EQ(area, regions[0].Area());
}

} // namespace
} // namespace Quorvel::Platform
