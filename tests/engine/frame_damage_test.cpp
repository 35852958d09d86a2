/*
 * Checks that Compare names the parts of the target to draw again and leaves out what can stay. A
 * test describes a frame as squares in pixels, Make turns them into the vertices and batches that
 * Compare takes, and Covers looks up single pixels in the regions that come back. Compare measures
 * a frame against the one from the call before, so the order of calls matters: the starting frame
 * goes in first, then the changed one. Optional callbacks say which quads draw nothing and which
 * part of a quad is opaque.
 */
#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Quorvel {
namespace {

using Platform::Batch;
using Platform::GpuVertex;
using Platform::Viewport;

constexpr Platform::PixelSize TARGET{200, 100};
constexpr Viewport VIEW{0, 0, 200, 100};

/// A frame of upright squares, each given by its centre and half side in pixels, its texture and its alpha.
struct Square {
    float x, y, half;
    Platform::TextureId texture = 1;
    std::uint8_t alpha = 255;
};

struct Frame {
    std::vector<GpuVertex> vertices;
    std::vector<Batch> batches;
};

// Turns pixels into the -1 to 1 range of the view: 15 of 200 becomes 15 / 200 * 2 - 1 = -0.85.
// VIEW is used here even where a test hands Compare another view.
Frame Make(const std::vector<Square>& squares) {
    Frame frame;
    for (const Square& square : squares) {
        const auto share = [](float pixels, int length) { return pixels / float(length) * 2 - 1; };
        const float left = share(square.x - square.half, VIEW.width), right = share(square.x + square.half, VIEW.width);
        const float bottom = share(square.y - square.half, VIEW.height),
                    top = share(square.y + square.half, VIEW.height);
        const std::array<std::uint8_t, 4> color{square.alpha, square.alpha, square.alpha, square.alpha};
        // The corners go round from the left bottom, so 0 and 2 are opposite, which the opaque
        // callback further down relies on.
        for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}})
            frame.vertices.push_back({x, y, 0, 0, color});
        // Only neighbours share a batch, which keeps the drawing order: textures 1, 2, 1, 1 give
        // three batches of 1, 1 and 2 quads.
        if (frame.batches.empty() || frame.batches.back().texture != square.texture)
            frame.batches.push_back({square.texture, Batch::Pass::Blended, Batch::ANY_STENCIL, 0});
        ++frame.batches.back().quads;
    }
    return frame;
}

// Regions are half open: one at x 15 with width 10 covers pixels 15 to 24, not 25.
bool Covers(const std::vector<Viewport>& regions, int x, int y) {
    return std::ranges::any_of(regions, [&](const Viewport& region) {
        return x >= region.x && x < region.x + region.width && y >= region.y && y < region.y + region.height;
    });
}

TEST(FrameDamageTest, DrawsOnlyWhereTheQuadsDiffer) {
    // A backdrop, then small squares, the first of them from a picture of its own.
    const std::vector<Square> before{{100, 50, 100}, {20, 20, 5, 2}, {60, 20, 5}, {180, 80, 5}};
    const auto changing = [&](const std::function<void(std::vector<Square>&)>& change) {
        std::vector<Square> after = before;
        change(after);
        return after;
    };
    struct Case {
        const char* name;
        std::vector<Square> after;
        std::vector<Platform::TextureId> changed;
        std::vector<std::pair<int, int>> drawn, kept; // Pixels that must be drawn again, and some that need not be.
        std::size_t regions;
    };
    // A moved square needs both its places: going from x 20 to 30 it leaves 15 to 25 and enters 25
    // to 35, hence the probes at 16 and 34. An added or removed square shifts the index of those
    // after it, yet the one at 180, 80 must still be matched with itself.
    const Case cases[] = {
        {"nothing changes", before, {}, {}, {{20, 20}, {100, 50}}, 0},
        {"a square moves", changing([](auto& s) { s[1].x = 30; }), {}, {{16, 20}, {34, 20}}, {{60, 20}, {20, 50}}, 1},
        {"one fades", changing([](auto& s) { s[2].alpha = 128; }), {}, {{60, 20}}, {{20, 20}, {180, 80}}, 1},
        {"one appears",
         changing([](auto& s) { s.insert(s.begin() + 3, {120, 40, 5}); }),
         {},
         {{120, 40}},
         {{60, 20}, {180, 80}},
         1},
        {"one goes", changing([](auto& s) { s.erase(s.begin() + 2); }), {}, {{60, 20}}, {{20, 20}, {180, 80}}, 1},
        {"two far apart",
         changing([](auto& s) { s[1].y = 25, s[3].y = 75; }),
         {},
         {{20, 25}, {180, 75}},
         {{100, 50}, {60, 20}},
         2},
        {"its picture is written", before, {2}, {{20, 20}}, {{60, 20}, {180, 80}}, 1},
        {"the backdrop's picture is written", before, {1}, {{0, 0}, {199, 99}}, {}, 1},
    };
    for (const Case& test : cases) {
        FrameDamage damage;
        const Frame first = Make(before), next = Make(test.after);
        // With nothing stored yet, the first frame comes back as one region; the call also stores
        // what the next one is compared with.
        EXPECT_EQ(damage.Compare(TARGET, VIEW, first.vertices, first.batches, {}).size(), 1u) << test.name;
        const auto regions = damage.Compare(TARGET, VIEW, next.vertices, next.batches, test.changed);
        EXPECT_EQ(regions.size(), test.regions) << test.name;
        for (const auto& [x, y] : test.drawn)
            EXPECT_TRUE(Covers(regions, x, y)) << test.name << " at " << x << "," << y;
        for (const auto& [x, y] : test.kept)
            EXPECT_FALSE(Covers(regions, x, y)) << test.name << " at " << x << "," << y;
    }
}

TEST(FrameDamageTest, DrawsWholeWhenThereIsNothingToKeep) {
    const Frame frame = Make({{20, 20, 5}});
    // Whole means the target and not the view: with a view that starts at x 10, the region must
    // still start at 0.
    const auto isWhole = [](const std::vector<Viewport>& regions, Platform::PixelSize target = TARGET) {
        return regions.size() == 1 && regions[0].x == 0 && regions[0].y == 0 && regions[0].width == target.width &&
               regions[0].height == target.height;
    };
    FrameDamage damage;
    EXPECT_TRUE(isWhole(damage.Compare(TARGET, VIEW, frame.vertices, frame.batches, {})));
    EXPECT_TRUE(damage.Compare(TARGET, VIEW, frame.vertices, frame.batches, {}).empty());
    EXPECT_TRUE(isWhole(damage.Compare(TARGET, {10, 0, 180, 100}, frame.vertices, frame.batches, {})));
    EXPECT_TRUE(isWhole(damage.Compare({220, 100}, {10, 0, 180, 100}, frame.vertices, frame.batches, {}), {220, 100}));
    damage.Forget();
    EXPECT_TRUE(isWhole(damage.Compare({220, 100}, {10, 0, 180, 100}, frame.vertices, frame.batches, {}), {220, 100}));

    // Many small changes all over come to more than half the target.
    std::vector<Square> scattered, moved;
    // Each square is 18 wide and moves by 2, so its old and new place take 20 * 18 = 360 pixels,
    // and all 40 take 14400 of the target's 20000.
    for (int i = 0; i < 40; ++i) {
        scattered.push_back({float(i % 8) * 25 + 10, float(i / 8) * 20 + 10, 9});
        moved.push_back({float(i % 8) * 25 + 12, float(i / 8) * 20 + 10, 9});
    }
    const Frame a = Make(scattered), b = Make(moved);
    FrameDamage again;
    again.Compare(TARGET, VIEW, a.vertices, a.batches, {});
    EXPECT_TRUE(isWhole(again.Compare(TARGET, VIEW, b.vertices, b.batches, {})));
}

TEST(FrameDamageTest, LeavesOutQuadsThatDrawNothingAndTheMiddleOfAPulsingFrame) {
    // A frame of squares around the middle of the backdrop, and a square from a picture that shows nothing.
    constexpr Platform::TextureId CLEAR = 3;
    std::vector<Square> before{{100, 50, 100}, {20, 50, 5, CLEAR}};
    // Squares 10 wide and 10 apart close into a ring without gaps, leaving x 55 to 145 and y 20 to
    // 80 free inside.
    for (float x = 50; x <= 150; x += 10) before.insert(before.end(), {{x, 15, 5}, {x, 85, 5}});
    for (float y = 25; y <= 75; y += 10) before.insert(before.end(), {{50, y, 5}, {150, y, 5}});
    std::vector<Square> pulsed = before;
    for (std::size_t i = 2; i < pulsed.size(); ++i) pulsed[i].alpha = 200;
    std::vector<Square> moved = before;
    moved[1].x = 180;
    const auto clear = [](const Batch& batch, const GpuVertex*) { return batch.texture == CLEAR; };

    FrameDamage damage;
    const Frame first = Make(before), second = Make(pulsed), third = Make(moved);
    damage.Compare(TARGET, VIEW, first.vertices, first.batches, {}, clear);
    const auto regions = damage.Compare(TARGET, VIEW, second.vertices, second.batches, {}, clear);
    for (const auto& [x, y] : {std::pair{50, 15}, {150, 85}, {50, 50}, {150, 50}, {100, 15}, {100, 85}})
        EXPECT_TRUE(Covers(regions, x, y)) << x << "," << y;
    // A single box round all the changes would take in the middle, so the ring has to come back as
    // several regions.
    EXPECT_FALSE(Covers(regions, 100, 50));
    EXPECT_LE(regions.size(), FrameDamage::MOST_RECTANGLES);
    // Stores the first frame again, so that the third differs from it only in the place of the
    // clear square.
    damage.Compare(TARGET, VIEW, first.vertices, first.batches, {}, clear);
    EXPECT_TRUE(damage.Compare(TARGET, VIEW, third.vertices, third.batches, {}, clear).empty());
    // Unless its picture was written since the last frame, when what it showed then is not known.
    const std::vector<Platform::TextureId> written{CLEAR};
    damage.Compare(TARGET, VIEW, first.vertices, first.batches, {}, clear);
    EXPECT_TRUE(Covers(damage.Compare(TARGET, VIEW, third.vertices, third.batches, written, clear), 20, 50));
}

TEST(FrameDamageTest, LeavesOutWhatAnOpaqueMiddleDrawnAfterItHides) {
    // Under a square of an opaque picture, one square wholly and one in part; one over it, and one over another.
    constexpr Platform::TextureId OPAQUE = 4;
    // The first opaque square spans x 27 to 93. It hides all of the square at 55 to 65 but only
    // pixels 90 to 92 of the one at 90 to 100, so 91 may be kept and 97 must be drawn.
    const std::vector<Square> before{{100, 50, 100}, {60, 50, 5, 2},        {95, 50, 5}, {60, 50, 33, OPAQUE},
                                     {50, 40, 5},    {150, 50, 33, OPAQUE}, {150, 50, 5}};
    // Gives a quad's opaque part in target pixels, undoing the sum in Make: -0.73 becomes 0.27 / 2
    // * 200 = 27. An empty box means that the quad hides nothing.
    const auto core = [](const Batch& batch, const GpuVertex* corners) {
        if (batch.texture != OPAQUE) return Platform::PixelBox{};
        const auto pixel = [](float share, int length) { return int(std::lround((share + 1) / 2 * float(length))); };
        return Platform::PixelBox{pixel(corners[0].x, VIEW.width), pixel(corners[0].y, VIEW.height),
                                  pixel(corners[2].x, VIEW.width), pixel(corners[2].y, VIEW.height)};
    };
    std::vector<Square> pulsed = before;
    for (const std::size_t i : {1, 2, 4, 6}) pulsed[i].alpha = 200;
    FrameDamage damage;
    const Frame first = Make(before), second = Make(pulsed);
    damage.Compare(TARGET, VIEW, first.vertices, first.batches, {}, {}, core);
    const auto regions = damage.Compare(TARGET, VIEW, second.vertices, second.batches, {}, {}, core);
    for (const auto& [x, y] : {std::pair{97, 50}, {50, 40}, {150, 50}})
        EXPECT_TRUE(Covers(regions, x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{60, 50}, {91, 50}, {100, 5}})
        EXPECT_FALSE(Covers(regions, x, y)) << x << "," << y;

    // Unless the opaque square moves, as all it covered may show then.
    std::vector<Square> moved = pulsed;
    // Its right edge goes from x 93 to 63, so the square at 55 to 65 is no longer wholly hidden.
    moved[3].x = 30;
    const Frame third = Make(moved);
    EXPECT_TRUE(Covers(damage.Compare(TARGET, VIEW, third.vertices, third.batches, {}, {}, core), 60, 50));

    // Nor is a mask's shape hidden, as what it masks may be drawn over the opaque square.
    Frame masked = Make(before), reshaped = Make(pulsed);
    // Neighbours in this list differ in texture, so batch 1 holds just the square at 60, 50. Both
    // frames get the pass, so that it is not itself a difference.
    for (Frame* frame : {&masked, &reshaped}) frame->batches[1].pass = Batch::Pass::RaiseStencil;
    damage.Compare(TARGET, VIEW, masked.vertices, masked.batches, {}, {}, core);
    EXPECT_TRUE(Covers(damage.Compare(TARGET, VIEW, reshaped.vertices, reshaped.batches, {}, {}, core), 60, 50));
}

// When nearly every quad moved the frame is drawn whole at once, but not where the moves are hidden under an opaque
// middle drawn after them or draw nothing.
TEST(FrameDamageTest, AFrameWhoseQuadsAllMovedIsDrawnWholeUnlessTheyShowNowhere) {
    constexpr Platform::TextureId CLEAR = 3, OPAQUE = 4;
    const auto clear = [](const Batch& batch, const GpuVertex*) { return batch.texture == CLEAR; };
    const auto core = [](const Batch& batch, const GpuVertex*) {
        return batch.texture == OPAQUE ? Platform::PixelBox{0, 0, TARGET.width, TARGET.height} : Platform::PixelBox{};
    };
    // The covering square goes in last, because a quad can only hide what was drawn before it.
    const auto scene = [](float shift, Platform::TextureId texture, bool covered) {
        std::vector<Square> squares{{100, 50, 100}};
        for (int i = 0; i < 200; ++i)
            squares.push_back({float(i % 20) * 10 + 5 + shift, float(i / 20) * 10 + 5, 4, texture});
        if (covered) squares.push_back({100, 50, 100, OPAQUE});
        return Make(squares);
    };
    const struct {
        const char* name;
        Platform::TextureId texture;
        bool covered;
        bool whole;
    } cases[] = {
        {"all move", 1, false, true}, {"under an opaque picture", 1, true, false}, {"clear", CLEAR, false, false}};
    for (const auto& test : cases) {
        FrameDamage damage;
        const Frame before = scene(0, test.texture, test.covered), after = scene(2, test.texture, test.covered);
        damage.Compare(TARGET, VIEW, before.vertices, before.batches, {}, clear, core);
        const auto regions = damage.Compare(TARGET, VIEW, after.vertices, after.batches, {}, clear, core);
        // No square touches row 50, as those next to it end at 49 or start at 51. The pixel is
        // covered only if the regions reach beyond the quads that moved.
        EXPECT_EQ(Covers(regions, 100, 50), test.whole) << test.name;
        if (!test.whole) EXPECT_TRUE(regions.empty()) << test.name;
    }
}

} // namespace
} // namespace Quorvel
