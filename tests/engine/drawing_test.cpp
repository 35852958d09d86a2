#include "engine/device/device.h"
#include "engine/render/display.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite_data.h"
#include "engine/text/text_drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scratch_image.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <thread>

namespace Quorvel {
namespace {

constexpr Vec2 SCREEN{960, 540};
constexpr std::uint32_t NOTHING = 0, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, FULL = 0xffffff;

Sprite Paint(int side, const std::function<std::uint32_t(int x, int y)>& rgbAt, Slice borders = {}) {
    Bitmap bitmap(side, side, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c) bitmap.At(x, y)[c] = std::uint8_t(rgbAt(x, y) >> (16 - 8 * c));
    return SpriteData::Make(std::move(bitmap), borders);
}

Sprite Plain(int side, std::uint32_t rgb) {
    return Paint(side, [rgb](int, int) { return rgb; });
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(SCREEN) {}

    static Image& AddImage(Object& parent, Vec2 size, Sprite sprite = {}, std::uint32_t rgb = FULL) {
        Image& image = parent.AddChild("Image").SetSize(size).Add<Image>(std::move(sprite));
        image.SetColor(Color::Hex(rgb));
        return image;
    }

    void Draw() {
        m_engine->Draw(m_display->BeginFrame());
        m_display->EndFrame();
        const auto path = m_dataFolder / "frame.png";
        ASSERT_TRUE(m_display->SavePng(path));
        m_display->Present();
        m_frame = Load(path);
    }

    static Bitmap Load(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return Platform::DecodePng(std::string(std::istreambuf_iterator<char>(file), {}), 4096).value();
    }

    /// The colour drawn at a point of the canvas.
    std::uint32_t At(Vec2 point) const {
        const std::uint8_t* pixel = m_frame.At(int((SCREEN.x + point.x) / 2), int((SCREEN.y - point.y) / 2));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// Draws until no picture is left out or stands in for another size of itself.
    void DrawSettled() {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < end;) {
            Draw();
            if (!m_display->DrewStandIns()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "pictures are still being made";
    }

    void Expect(std::initializer_list<std::pair<Vec2, std::uint32_t>> points) {
        Draw();
        for (const auto& [point, rgb] : points) EXPECT_EQ(At(point), rgb) << "at " << point.x << ", " << point.y;
    }

    std::optional<Display> m_display{std::in_place, SCREEN, Display::Mode::Offscreen};
    Object& m_canvas = Build();
    Bitmap m_frame;
};

TEST_F(DrawingTest, ClipsNestAndCutTurnedPicturesInOneDrawCall) {
    Object& outer = m_canvas.AddChild("Outer").SetSize({400, 400});
    outer.Add<Mask>();
    Object& inner = outer.AddChild("Inner").SetSize({400, 200}).At({100, 0});
    inner.Add<Mask>();
    const Sprite halves = Paint(64, [](int, int y) { return y < 32 ? RED : BLUE; });
    AddImage(inner, {900, 900}, halves).Owner().SetRotation(45);
    Object& apart = outer.AddChild("Apart").SetSize({100, 100}).At({-400, 0});
    apart.Add<Mask>();
    AddImage(apart, {900, 900});
    Expect({{{-95, 95}, RED},
            {{195, -95}, BLUE},
            {{205, 0}, NOTHING},
            {{-105, 0}, NOTHING},
            {{0, 105}, NOTHING},
            {{-400, 0}, NOTHING},
            {{-300, 0}, NOTHING}});
    EXPECT_EQ(m_display->DrawCalls(), 1);
}

TEST_F(DrawingTest, MasksNestInvertAndLeaveNothingBehind) {
    Object& disc = AddImage(m_canvas, {400, 400}, "kit/circle").Owner();
    disc.Add<Mask>(Mask::Shape::Graphic);
    Object& strip = AddImage(disc, {900, 100}).Owner();
    strip.Add<Mask>(Mask::Shape::Graphic);
    AddImage(strip, {900, 900}, {}, RED);
    AddImage(strip, {900, 900}, {}, GREEN).SetMaskInverted(true);
    Image& later = AddImage(m_canvas, {20, 20});
    later.Owner().Add<Mask>(Mask::Shape::Graphic);
    later.SetAlpha(0);
    AddImage(later.Owner(), {900, 900}, {}, BLUE);
    AddImage(m_canvas, {20, 20}).Owner().At({500, 0});
    Expect({{{100, 0}, RED},
            {{0, 100}, GREEN},
            {{180, 180}, NOTHING},
            {{300, 0}, NOTHING},
            {{0, 0}, BLUE},
            {{500, 0}, FULL}});
}

TEST_F(DrawingTest, BordersKeepTheirSizeUntilTheyDoNotFit) {
    const auto framed = [](int x, int y) { return y < 40 ? RED : x < 20 ? GREEN : BLUE; };
    Object& panel = AddImage(m_canvas, {800, 400}, Paint(100, framed, {20, 40, 20, 0})).Owner();
    Expect({{{0, 165}, RED}, {{0, 140}, BLUE}, {{-385, 0}, GREEN}, {{-360, 0}, BLUE}});
    panel.SetSize({800, 20});
    Expect({{{0, -6}, RED}, {{0, 14}, NOTHING}, {{0, -14}, NOTHING}});
}

TEST_F(DrawingTest, FitsKeepProportions) {
    Image& image = AddImage(m_canvas, {400, 100}, Paint(80, [](int, int y) { return y < 20 ? RED : BLUE; }));
    image.SetFit(Image::Fit::Contain);
    Expect({{{45, 45}, RED}, {{55, 0}, NOTHING}});
    image.SetFit(Image::Fit::Cover);
    Expect({{{195, 45}, BLUE}, {{0, 55}, NOTHING}});
    image.SetFit(Image::Fit::Tile);
    Expect({{{195, 20}, RED}, {{195, 45}, BLUE}, {{0, 55}, NOTHING}});
}

TEST_F(DrawingTest, FillsShowTheirShare) {
    using Fill = Image::Fill;
    // Which of eight points show, clockwise from just right of the top.
    const std::tuple<Fill, float, std::string> cases[] = {
        {Fill::FromLeft, 0.25f, ".....##."},          {Fill::FromRight, 0.5f, "####...."},
        {Fill::FromTop, 0.25f, "#......#"},           {Fill::FromBottom, 0.75f, ".######."},
        {Fill::Clockwise, 0.125f, "#......."},        {Fill::Clockwise, 0.5f, "####...."},
        {Fill::Clockwise, 0.875f, "#######."},        {Fill::CounterClockwise, 0.375f, ".....###"},
        {Fill::CounterClockwise, 0.625f, "...#####"}, {Fill::Clockwise, 0, "........"},
    };
    Image& image = AddImage(m_canvas, {400, 400}, Paint(32, [](int, int) { return RED; }, {8, 8, 8, 8}));
    for (const auto& [fill, amount, expected] : cases) {
        image.SetFill(fill);
        image.SetFillAmount(amount);
        Draw();
        std::string shown;
        for (float angle = 67.5f; shown.size() < 8; angle -= 45) shown += At(Direction(angle) * 180.f) ? '#' : '.';
        EXPECT_EQ(shown, expected) << int(fill) << " at " << amount;
    }
}

TEST_F(DrawingTest, BlendsAndAddsLight) {
    AddImage(m_canvas, {1920, 1080}, Plain(700, RED));
    Image& light = AddImage(m_canvas, {100, 100}, {}, GREEN);
    light.SetBlend(Blend::Additive);
    Image& veil = AddImage(m_canvas, {1400, 1400}, Plain(700, BLUE));
    veil.Owner().At({900, 0}).SetAlpha(0.2f);
    Expect({{{0, 0}, 0xffff00}, {{300, 0}, 0xcc0033}});
}

TEST_F(DrawingTest, AnOpaquePictureOverTheWholeScreenHidesWhatWasDrawnBefore) {
    AddImage(m_canvas, {80, 80}, Plain(8, GREEN)).Owner().At({-900, 0});
    Object& holder = m_canvas.AddChild("Holder").SetSize({1920, 1080});
    Mask& clip = holder.Add<Mask>();
    clip.SetEnabled(false);
    Image& cover = AddImage(holder, {1920, 1080}, Plain(700, RED));
    AddImage(m_canvas, {100, 100}, {}, BLUE).Owner().At({300, 0});
    Expect({{{0, 0}, RED}, {{-900, 0}, RED}, {{300, 0}, BLUE}});
    EXPECT_EQ(m_display->DrawCalls(), 2);

    // Short of the screen, clipped, translucent or turned, it hides nothing.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> cases{
        {"moved", [&](bool on) { cover.Owner().At({on ? 100.f : 0.f, 0}); }},
        {"clipped",
         [&](bool on) {
             clip.SetEnabled(on);
             holder.SetSize({on ? 1800.f : 1920.f, 1080});
         }},
        {"translucent", [&](bool on) { cover.SetAlpha(on ? 0.99f : 1.f); }},
        {"turned", [&](bool on) { cover.Owner().SetRotation(on ? 1.f : 0.f); }},
    };
    for (const auto& [name, change] : cases) {
        change(true);
        Draw();
        EXPECT_EQ(m_display->DrawCalls(), 3) << name;
        change(false);
    }
    cover.Owner().At({100, 0});
    Expect({{{-900, 0}, GREEN}});
}

// A picture opaque but for its rim hides what lies under its middle there, and is drawn over by what comes after it.
TEST_F(DrawingTest, AnOpaqueMiddleHidesWhatLiesUnderIt) {
    AddImage(m_canvas, {1920, 1080}, Plain(700, GREEN));
    Image& light = AddImage(m_canvas, {1200, 200}, {}, BLUE);
    light.SetBlend(Blend::Additive);
    Bitmap card(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::min({x, y, 63 - x, 63 - y}) >= 8) card.At(x, y)[0] = card.At(x, y)[3] = 255;
    AddImage(m_canvas, {640, 640}, SpriteData::Make(std::move(card)));
    Image& veil = AddImage(m_canvas, {100, 100}, {}, BLUE);
    veil.Owner().At({200, 0});
    veil.SetAlpha(0.2f);
    Expect({{{0, 0}, RED}, {{200, 0}, 0xcc0033}, {{290, 0}, 0x00ffff}, {{-500, 0}, 0x00ffff}, {{0, 400}, GREEN}});
    // Drawn again only where the veil was and is.
    veil.Owner().At({-150, 100});
    Expect({{{0, 0}, RED}, {{200, 0}, RED}, {{-150, 100}, 0xcc0033}, {{-500, 0}, 0x00ffff}});
}

// Each frame is drawn over the last only where its quads differ, and must come out as if drawn whole.
TEST_F(DrawingTest, AFrameDrawnWhereItChangedEqualsOneDrawnWhole) {
    AddImage(m_canvas, {1920, 1080}, Paint(64, [](int x, int y) { return (x + y) % 7 ? BLUE : GREEN; }));
    AddImage(m_canvas, {1920, 1080}, {}, NOTHING).SetAlpha(0.35f);
    const Sprite disc =
        Paint(64, [](int x, int y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 ? FULL : 0; });
    Image& masked = AddImage(m_canvas, {300, 300}, disc);
    masked.Owner().At({-500, 100}).Add<Mask>(Mask::Shape::Graphic);
    Image& stripe = AddImage(masked.Owner(), {900, 90}, {}, RED);
    Image& mover = AddImage(m_canvas, {150, 120}, Paint(16, [](int x, int) { return x % 4 < 2 ? RED : FULL; }));
    mover.Owner().SetRotation(30);
    Image& fader = AddImage(m_canvas, {200, 200}, {}, GREEN);
    fader.Owner().At({400, 200});
    Image& light = AddImage(m_canvas, {260, 60}, {}, BLUE);
    light.SetBlend(Blend::Additive);
    light.Owner().At({380, 210});
    Image& newcomer = AddImage(m_canvas, {80, 80}, Plain(8, RED));
    newcomer.Owner().At({600, -300}).SetActive(false);
    // A glowing frame whose middle is clear, a picture clear all over, and one faded to nothing.
    Bitmap edge(64, 64), clear(16, 16);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::min({x, y, 63 - x, 63 - y}) < 8) std::fill_n(edge.At(x, y), 4, 255);
    Image& frame = AddImage(m_canvas, {500, 300}, SpriteData::Make(std::move(edge), {16, 16, 16, 16}), GREEN);
    frame.Owner().At({-200, -250});
    Image& nothing = AddImage(m_canvas, {120, 120}, SpriteData::Make(std::move(clear)));
    nothing.Owner().At({-750, -350});
    Image& ghost = AddImage(m_canvas, {90, 90}, Plain(8, BLUE));
    ghost.Owner().At({750, 350});
    ghost.SetAlpha(0);
    // A picture under an opaque one, and one over it.
    Image& hidden = AddImage(m_canvas, {60, 60}, Plain(8, GREEN));
    hidden.Owner().At({700, -100});
    AddImage(m_canvas, {200, 200}, Plain(64, BLUE)).Owner().At({700, -100});
    Image& above = AddImage(m_canvas, {40, 40}, Plain(8, RED));
    above.Owner().At({660, -60});

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing changes", [] {}},
        {"a sprite moves", [&] { mover.Owner().At({37.5f, -21.25f}); }},
        {"one fades", [&] { fader.SetAlpha(0.45f); }},
        {"one appears", [&] { newcomer.Owner().SetActive(true); }},
        {"a mask's content moves", [&] { stripe.Owner().At({0, 40}); }},
        {"in several places",
         [&] {
             mover.Owner().SetRotation(-10);
             light.SetAlpha(0.5f);
             newcomer.Owner().At({-700, -400});
         }},
        {"a frame with a clear middle pulses", [&] { frame.SetAlpha(0.6f); }},
        {"a clear picture moves over others", [&] { nothing.Owner().At({-200, -250}); }},
        {"one faded to nothing shows", [&] { ghost.SetAlpha(0.7f); }},
        {"one under an opaque picture moves out of it", [&] { hidden.Owner().At({780, -90}); }},
        {"one under and one over an opaque picture move",
         [&] {
             hidden.Owner().At({690, -110});
             above.Owner().At({740, -140});
         }},
    };
    for (const auto& [name, change] : cases) {
        m_display.emplace(SCREEN, Display::Mode::Offscreen);
        DrawSettled();
        change();
        Draw();
        const Bitmap partial = m_frame;
        m_display.emplace(SCREEN, Display::Mode::Offscreen);
        DrawSettled();
        EXPECT_TRUE(partial.bytes == m_frame.bytes) << name;
    }
}

// Random scenes of masks, lights, glows, opaque middles and pictures drawn into, changed over several frames by
// moves, turns, fades, reordering and toggling: each frame drawn over the last where it changed must come out as the
// same frame drawn whole. Each scene is played twice from its seed, once each way.
TEST_F(DrawingTest, RandomScenesDrawnWhereTheyChangedEqualThemDrawnWhole) {
    Bitmap card(64, 64), glow(64, 64), clear(16, 16);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (std::min({x, y, 63 - x, 63 - y}) >= 6) card.At(x, y)[1] = card.At(x, y)[3] = 255;
            const float reach = std::max(0.f, 1 - std::hypot(float(x) - 31.5f, float(y) - 31.5f) / 32);
            std::fill_n(glow.At(x, y), 4, std::uint8_t(255 * reach * reach));
        }
    const Sprite pictures[] = {
        Plain(8, BLUE),
        Paint(32, [](int x, int y) { return (x / 4 + y / 4) % 2 ? RED : 0xffe080; }),
        SpriteData::Make(std::move(card)),
        SpriteData::Make(std::move(glow)),
        Paint(64, [](int x, int y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 ? GREEN : 0; }),
        SpriteData::Make(std::move(clear)),
        Sprite{},
    };
    const Sprite& disc = pictures[4];

    struct Shown {
        std::vector<Object*> objects;
        std::vector<Image*> images;
        Sprite painted; // Drawn into between frames, as a scratch card is.
    };
    const auto build = [&](Object& holder, unsigned seed) {
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        Shown shown;
        const auto add = [&](Object& parent) {
            const int kind = between(0, 9);
            const Vec2 size{float(between(40, kind == 2 ? 900 : 500)), float(between(40, kind == 2 ? 700 : 400))};
            Image& image = kind == 9 ? AddImage(parent, size, shown.painted)
                                     : AddImage(parent, size, pictures[std::size_t(kind % 7)],
                                                std::array{FULL, RED, GREEN, BLUE, 0x806040u}[between(0, 4)]);
            image.Owner().At({float(between(-900, 900)), float(between(-500, 500))});
            if (kind == 7 || (kind == 3 && between(0, 1))) image.SetBlend(Blend::Additive);
            if (kind == 8) image.SetAlpha(float(between(2, 9)) / 10);
            if (between(0, 4) == 0) image.Owner().SetRotation(float(between(-60, 60)));
            shown.objects.push_back(&image.Owner());
            shown.images.push_back(&image);
            return &image;
        };
        Bitmap paint(32, 32, 255);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                paint.At(x, y)[0] = std::uint8_t(8 * x), paint.At(x, y)[2] = std::uint8_t(8 * y);
        shown.painted = SpriteData::Make(std::move(paint));
        shown.painted.Data()->revision = 1;
        AddImage(holder, {1920, 1080}, pictures[1]).SetAlpha(0.8f);
        for (int i = 0; i < 18; ++i) {
            Image* image = add(holder);
            if (between(0, 4) > 0) continue;
            // A mask, by shape or by rectangle, over what is put in it, some of it shown where the mask is not.
            image->SetSprite(disc);
            image->Owner().Add<Mask>(between(0, 1) ? Mask::Shape::Graphic : Mask::Shape::Rectangle);
            for (int inside = between(1, 3); inside > 0; --inside) {
                Image* child = add(image->Owner());
                child->SetMaskInverted(between(0, 3) == 0);
                child->Owner().At(child->Owner().AnchoredPosition() * 0.3f);
            }
        }
        return shown;
    };
    // What happens between two frames: a few of these at once.
    const auto change = [](Shown& shown, std::mt19937& random) {
        const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        for (int count = between(1, 4); count > 0; --count) {
            const std::size_t at = std::size_t(between(0, int(shown.objects.size()) - 1));
            Object& object = *shown.objects[at];
            switch (between(0, 6)) {
            case 0:
                object.At(object.AnchoredPosition() + Vec2{float(between(-90, 90)), float(between(-60, 60))});
                break;
            case 1: object.SetRotation(float(between(-4, 4) * 15)); break;
            case 2: shown.images[at]->SetAlpha(std::array{0.f, 0.25f, 0.6f, 1.f}[between(0, 3)]); break;
            case 3: object.SetSiblingIndex(between(0, object.Parent()->ChildCount() - 1)); break;
            case 4: object.SetActive(!object.IsActiveSelf()); break;
            case 5: object.SetSize(object.Size() * (between(0, 1) ? 1.25f : 0.8f)); break;
            case 6: {
                SpriteData& data = *shown.painted.Data();
                const int x0 = between(0, 24), y0 = between(0, 24), tone = between(0, 255);
                for (int y = y0; y < y0 + 8; ++y)
                    for (int x = x0; x < x0 + 8; ++x) data.pixels.At(x, y)[1] = std::uint8_t(tone);
                ++data.revision;
                break;
            }
            }
        }
    };

    constexpr int FRAMES = 8;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::vector<Bitmap> ways[2];
        for (const bool whereChanged : {true, false}) {
            Object& holder = m_canvas.AddChild("Scene");
            Shown shown = build(holder, seed);
            m_display.emplace(SCREEN, Display::Mode::Offscreen);
            m_display->DrawWhereChanged(whereChanged);
            DrawSettled();
            std::mt19937 random(seed * 7919);
            for (int frame = 0; frame < FRAMES; ++frame) {
                change(shown, random);
                Draw();
                ways[whereChanged].push_back(m_frame);
            }
            holder.SetActive(false);
        }
        for (int frame = 0; frame < FRAMES; ++frame) {
            const Bitmap &partial = ways[1][std::size_t(frame)], &whole = ways[0][std::size_t(frame)];
            std::size_t differ = 0, first = SIZE_MAX;
            for (std::size_t at = 0; at < whole.bytes.size(); ++at)
                if (partial.bytes[at] != whole.bytes[at]) ++differ, first = std::min(first, at);
            EXPECT_EQ(differ, 0u) << "seed " << seed << ", frame " << frame << ": first at " << first / 4 % whole.width
                                  << ", " << first / 4 / whole.width;
            if (differ) break;
        }
    }
}

TEST_F(DrawingTest, AWindowShowsWhatIsDrawnOffscreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no display to open a window on";
    // Large pictures over each other, clear and opaque in parts, turned and lit, as a screen has them.
    AddImage(m_canvas, {1920, 1080},
             Paint(256, [](int x, int y) { return (x + y / 2) / 16 % 2 ? 0x3050c0 : 0xc08020; }));
    AddImage(m_canvas, {1920, 1080}, {}, NOTHING).SetAlpha(0.5f);
    Bitmap glow(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float reach = std::max(0.f, 1 - std::hypot(float(x) - 64, float(y) - 64) / 64);
            std::fill_n(glow.At(x, y), 4, std::uint8_t(255 * reach));
        }
    AddImage(m_canvas, {900, 900}, SpriteData::Make(std::move(glow)), 0xffc060).Owner().SetRotation(20);
    AddImage(m_canvas, {1300, 800}, Paint(128, [](int x, int y) { return (x * y) % 256 << 8 | 0x200040; }))
        .Owner()
        .At({0, -40});
    Image& light = AddImage(m_canvas, {700, 300}, Plain(64, BLUE));
    light.SetBlend(Blend::Additive);
    light.Owner().At({500, 300});
    // Shown whole, and then where a light moved. A desktop too small for the window it asks for fits it to less;
    // the window is then asked for again at the size it got, so that the frame drawn offscreen can be as large.
    Vec2 pixels = SCREEN;
    Bitmap shown;
    for (int asked = 1;; ++asked) {
        light.Owner().At({500, 300});
        m_display.emplace(pixels, Display::Mode::Window);
        DrawSettled();
        light.Owner().At({440, 260});
        Draw();
        const auto path = m_dataFolder / "shown.png";
        ASSERT_TRUE(m_display->SaveShownPng(path));
        shown = Load(path);
        const Vec2 got{float(shown.width), float(shown.height)};
        if (got == pixels) break;
        ASSERT_LT(asked, 3) << "a window asked for " << pixels.x << "x" << pixels.y << " shows " << got.x << "x"
                            << got.y;
        pixels = got;
    }
    m_display.emplace(pixels, Display::Mode::Offscreen);
    DrawSettled();
    const Bitmap& offscreen = m_frame;
    ASSERT_EQ(shown.width, offscreen.width);
    ASSERT_EQ(shown.height, offscreen.height);
    int most = 0;
    for (std::size_t at = 0; at < shown.bytes.size(); ++at)
        most = std::max(most, std::abs(int(shown.bytes[at]) - int(offscreen.bytes[at])));
    EXPECT_LE(most, 1);
}

TEST_F(DrawingTest, ShrunkPicturesNeitherShimmerNorBleed) {
    AddImage(m_canvas, {74, 74}, Paint(256, [](int x, int) { return x % 2 ? FULL : NOTHING; }));
    AddImage(m_canvas, {200, 200}, Plain(4, RED)).Owner().At({300, 0});
    Expect({{{201, 99}, RED}, {{399, -99}, RED}});
    for (float x = -34; x < 34; x += 2) EXPECT_EQ(At({x, 0}), 0x808080u);
}

TEST_F(DrawingTest, PicturesOutlastAFullAtlasAndANewDisplay) {
    AddImage(m_canvas, {100, 100}, Plain(16, GREEN)).Owner().At({-800, 0});
    m_canvas.AddChild("Label").At({800, 0}).Add<Label>("I", TextStyle{.size = 200, .color = WHITE});
    Object& pile = m_canvas.AddChild("Pile");
    for (int i = 0; i < 40; ++i) AddImage(pile, {1000, 1000}, Plain(600, i == 39 ? RED : BLUE));
    const auto expectAll = [this](std::uint32_t middle) {
        Expect({{{-800, 0}, GREEN}, {{800, 0}, FULL}, {{0, 0}, middle}});
    };
    expectAll(RED);
    EXPECT_GT(m_display->DrawCalls(), 1);
    pile.SetActive(false);
    expectAll(NOTHING);
    EXPECT_EQ(m_display->DrawCalls(), 1);
    m_display.emplace(SCREEN, Display::Mode::Offscreen);
    expectAll(NOTHING);
}

// A tiny picture drawn for the first time may borrow another of its own sizes, never the next picture's.
TEST_F(DrawingTest, ATinyPictureNeverBorrowsItsNeighbour) {
    Sprite lock("item/lock"), ticket("item/lucky_ticket");
    ASSERT_EQ(ticket.Data()->id, lock.Data()->id + 1) << "the two must stand next to each other in the catalogue";
    AddImage(m_canvas, {400, 400}, ticket).Owner().At({-300, 0});
    DrawSettled();
    const std::uint32_t green = At({-300, 0});
    ASSERT_GT(green >> 8 & 0xff, green >> 16 & 0xff);
    AddImage(m_canvas, {12, 12}, lock).Owner().At({300, 0});
    Draw();
    const std::uint32_t gold = At({300, 0});
    EXPECT_GE(gold >> 16 & 0xff, gold >> 8 & 0xff) << std::hex << gold;
}

// A frame decodes only small pictures itself: a large one first drawn with its new sprite is left out, and drawn once
// the other thread has made it, while a small one drawn beside it shows at once.
TEST_F(DrawingTest, ALargePictureIsLeftOutUntilItIsDecoded) {
    AddImage(m_canvas, {960, 540}, "venue/backdrop_0");
    AddImage(m_canvas, {100, 100}, "kit/circle", RED).Owner().At({300, 0});
    Draw();
    EXPECT_TRUE(m_display->DrewStandIns());
    EXPECT_EQ(At({0, 0}), NOTHING);
    EXPECT_EQ(At({300, 0}), RED);
    DrawSettled();
    EXPECT_NE(At({0, 0}), NOTHING);
    EXPECT_EQ(At({300, 0}), RED);
}

// A frame that waits for its pictures draws each at its own size in the first frame that shows it, however far the
// other thread has got: the same frame as once every picture is made. Held, the other thread makes nothing, and a
// frame that does not wait leaves the new picture out, or lets another size of it stand in.
// Held, the other thread makes nothing, as on a machine too busy to give it a moment. A frame that does not wait then
// makes each picture itself before long, also when more are left out than the frame keeps decoded at once: a picture
// waits once, not again for each step of its making that another picture's pushed out.
TEST_F(DrawingTest, APictureTheOtherThreadDoesNotMakeIsMadeByTheFrameBeforeLong) {
    m_display->HoldPictureDecoder(true);
    constexpr int FACES = 12; // 1 MB each decoded, past what a frame keeps decoded.
    for (int face = 0; face < FACES; ++face)
        AddImage(m_canvas, {100, 100}, Sprite("avatar/face_" + std::to_string(face + 1)))
            .Owner()
            .At({-880.f + 160.f * float(face), 0});
    int frames = 1;
    for (Draw(); m_display->DrewStandIns() && frames < 120; ++frames) Draw();
    EXPECT_LE(frames, 40) << "frames until every face is drawn";
    EXPECT_NE(At({-880, 0}), NOTHING);
    EXPECT_NE(At({880, 0}), NOTHING);
    m_display->HoldPictureDecoder(false);
}

int PixelsOff(const Bitmap& a, const Bitmap& b) {
    if (a.bytes.size() != b.bytes.size()) return -1;
    int off = 0;
    for (std::size_t at = 0; at < a.bytes.size(); at += 4)
        off += !std::equal(a.bytes.begin() + long(at), a.bytes.begin() + long(at) + 4, b.bytes.begin() + long(at));
    return off;
}

TEST_F(DrawingTest, AFrameThatWaitsShowsEachPictureAtItsOwnSizeAtOnce) {
    Image& backdrop = AddImage(m_canvas, {960, 540}, "venue/backdrop_0");
    AddImage(m_canvas, {100, 100}, "kit/circle", RED).Owner().At({300, 0});
    const auto setSize = [&backdrop](float share) { backdrop.Owner().SetSize(Vec2{960, 540} * share); };
    const std::vector<float> shares{1, 0.4f};
    std::vector<Bitmap> settled;
    for (const float share : shares) {
        setSize(share);
        DrawSettled();
        settled.push_back(m_frame);
    }
    ASSERT_GT(PixelsOff(settled[0], settled[1]), 0);

    m_display.emplace(SCREEN, Display::Mode::Offscreen);
    m_display->HoldPictureDecoder(true);
    for (std::size_t at = 0; at < shares.size(); ++at) {
        setSize(shares[at]);
        m_display->WaitForPictures(false);
        Draw();
        EXPECT_TRUE(m_display->DrewStandIns()) << "at " << shares[at];
        EXPECT_GT(PixelsOff(m_frame, settled[at]), 0) << "at " << shares[at];
        m_display->WaitForPictures(true);
        Draw();
        EXPECT_FALSE(m_display->DrewStandIns()) << "at " << shares[at];
        EXPECT_EQ(PixelsOff(m_frame, settled[at]), 0) << "at " << shares[at];
    }
    m_display->HoldPictureDecoder(false);
}

TEST_F(DrawingTest, CapitalsAreCentredAndOutlined) {
    for (const Font font : {Font::Bold, Font::Slab}) {
        const TextStyle style{
            .size = 400, .color = WHITE, .font = font, .outline = 0.05f, .outlineColor = Color::Hex(RED)};
        Object& label = m_canvas.AddChild("Label");
        label.Add<Label>("I", style);
        for (const float up : {1.f, -1.f})
            Expect({{{0, up * 137}, FULL}, {{0, up * 148}, RED}, {{0, up * 168}, NOTHING}});
        label.SetActive(false);
    }
}

TEST_F(DrawingTest, ABentLineRaisesAndTurnsItsOuterLetters) {
    // Three capitals far apart: bent along a circle, the outer ones stand higher than the middle one and lean in.
    const auto lowest = [this](float x) {
        for (float y = -260; y < 260; y += 2)
            if (At({x, y}) == FULL) return y;
        return 999.f;
    };
    Object& label = m_canvas.AddChild("Label");
    Label& text = label.Add<Label>("I   I   I", TextStyle{.size = 160, .color = WHITE, .font = Font::Bold});
    Draw();
    const float straight = lowest(0);
    const float side = text.PreferredSize().x / 2 - 20;
    EXPECT_NEAR(lowest(-side), straight, 2);
    EXPECT_NEAR(lowest(side), straight, 2);
    for (const float bend : {1 / 300.f, -1 / 300.f}) {
        TextStyle bent = text.Style();
        bent.bend = bend;
        text.SetStyle(bent);
        Draw();
        EXPECT_NEAR(lowest(0), straight, 2) << "the middle stays put";
        for (const float x : {-side, side}) {
            const float rise = lowest(std::sin(x * bend) / bend) - straight;
            EXPECT_GT(rise * bend, 20 / 300.f) << "the ends go the way of the bend, at " << x;
        }
    }
    // The foot of a letter a quarter of the circle away lies a radius across and a radius up, turned upright to it.
    const Affine quarter = BentPlacement(std::numbers::pi_v<float> * 50, 1 / 100.f);
    EXPECT_NEAR(quarter.Point({std::numbers::pi_v<float> * 50, 0}).x, 100, 0.01f);
    EXPECT_NEAR(quarter.Point({std::numbers::pi_v<float> * 50, 0}).y, 100, 0.01f);
    EXPECT_NEAR(quarter.x.y, 1, 1e-5f);
}

TEST_F(DrawingTest, ScratchingClearsAStrokeUntilRestored) {
    auto& foil = m_canvas.AddChild("Foil").SetSize({400, 400}).Add<ScratchImage>(Plain(32, RED));
    const Rect upper{{-200, 0}, {200, 200}}, lower{{-200, -200}, {200, 0}};
    foil.Stamp({-900, 100}, {900, 100}, 50);
    foil.Stamp({900, 900}, {900, 900}, 50);
    EXPECT_NEAR(foil.ClearedShare(upper), 0.5f, 0.01f);
    EXPECT_EQ(foil.ClearedShare(lower), 0);
    Expect({{{0, 100}, NOTHING}, {{0, -100}, RED}, {{0, 170}, RED}});
    foil.Stamp({0, -100}, {0, -100}, 30);
    Expect({{{0, 100}, NOTHING}, {{0, -100}, NOTHING}, {{50, -100}, RED}});
    foil.Restore();
    EXPECT_EQ(foil.ClearedShare(upper), 0);
    Expect({{{0, 100}, RED}, {{0, -100}, RED}});
}

TEST_F(EngineTest, BadPicturesGiveEmptySprites) {
    const std::string coin = Device::ReadShipped("art/item/coin.png").value();
    EXPECT_TRUE(Sprite::FromPng(coin, 1024));
    EXPECT_FALSE(Sprite::FromPng(coin, 16));
    EXPECT_FALSE(Sprite::FromPng(coin.substr(0, coin.size() / 2), 1024));
    EXPECT_FALSE(Sprite::FromPng("<html>", 1024));
    EXPECT_FALSE(Sprite("no/such_picture"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

bool Soon(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10); !done();)
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

// Another size of a picture is made on the decoder's thread, exactly as a frame would make it, even when pictures
// decoded ahead fill the budget; and what no sprite holds any more is let go.
TEST_F(EngineTest, PicturesAreDecodedAndShrunkOnAnotherThread) {
    const auto soon = Soon;
    PictureDecoder decoder(1);
    std::optional<Sprite> panel{"kit/panel"};
    SpriteData* data = panel->Data(); // The catalogue of baked pictures keeps it.
    const Bitmap expected = Halved(Halved(data->Load()));
    SpriteData::TakeNewlyHeld();

    decoder.Ask(data->shared_from_this(), 0);
    ASSERT_TRUE(soon([&] { return decoder.HeldBytes() > 0; }));
    const std::size_t ahead = decoder.HeldBytes();
    decoder.Ask(data->shared_from_this(), 2);
    std::optional<Bitmap> made;
    ASSERT_TRUE(soon([&] { return (made = decoder.Take(*data, 2, false)).has_value(); }));
    EXPECT_EQ(made->width, expected.width);
    EXPECT_EQ(made->bytes, expected.bytes);
    EXPECT_EQ(decoder.HeldBytes(), ahead);

    decoder.Tidy();
    EXPECT_EQ(decoder.HeldBytes(), ahead);
    panel.reset();
    decoder.Tidy();
    EXPECT_EQ(decoder.HeldBytes(), 0u);
    EXPECT_FALSE(decoder.Take(*data, 0, true));
}

// A picture that waits at two sizes when its last sprite goes is let go all the same, or it would fill the budget and
// stall decoding ahead for good.
TEST_F(EngineTest, APictureMadeAtTwoSizesIsLetGoWithItsSprite) {
    PictureDecoder decoder(64 << 20);
    std::optional<Sprite> panel{"kit/panel"};
    SpriteData* data = panel->Data();
    const Bitmap whole = data->Load();
    SpriteData::TakeNewlyHeld();

    decoder.Ask(data->shared_from_this(), 0);
    decoder.Ask(data->shared_from_this(), 2);
    const std::size_t both = whole.bytes.size() + Halved(Halved(whole)).bytes.size();
    ASSERT_TRUE(Soon([&] { return decoder.HeldBytes() == both; }));
    decoder.Tidy();
    EXPECT_EQ(decoder.HeldBytes(), both);
    panel.reset();
    decoder.Tidy();
    EXPECT_EQ(decoder.HeldBytes(), 0u);
}

// Pictures that wait untaken make room for newer ones, oldest first, or the ones a sprite holds without drawing would
// fill the budget and stall decoding ahead for good; so does one that was wanted at once and then not drawn.
TEST_F(EngineTest, OldPicturesWaitingMakeRoomForNewerOnes) {
    for (const bool urgent : {false, true}) {
        PictureDecoder decoder(1);
        const Sprite first{"kit/panel"}, second{"item/coin"};
        SpriteData::TakeNewlyHeld();
        decoder.Ask(first.Data()->shared_from_this(), 0, urgent);
        ASSERT_TRUE(Soon([&] { return decoder.HeldBytes() > 0; }));
        decoder.Ask(second.Data()->shared_from_this(), 0);
        std::optional<Bitmap> made;
        ASSERT_TRUE(Soon([&] { return (made = decoder.Take(*second.Data(), 0, false)).has_value(); })) << urgent;
        EXPECT_EQ(made->bytes, second.Data()->Load().bytes);
        EXPECT_FALSE(decoder.Take(*first.Data(), 0, false));
        EXPECT_EQ(decoder.HeldBytes(), 0u);
    }
}

// A picture forgotten while the thread decodes it is not kept, even when another is forgotten before it is done: the
// frame has decoded it itself, so a kept copy would never be taken. Forgetting at different moments of the decode
// meets the thread at work on it.
TEST_F(EngineTest, APictureForgottenMidDecodeIsNotKept) {
    PictureDecoder decoder(64 << 20);
    const Sprite large{"roulette/spotlight"}, other{"kit/panel"}, marker{"item/coin"};
    SpriteData::TakeNewlyHeld();
    for (int wait = 0; wait < 24; ++wait) {
        decoder.Ask(large.Data()->shared_from_this(), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(500 * wait));
        std::optional<Bitmap> taken = decoder.Take(*large.Data(), 0, true);
        decoder.Take(*other.Data(), 0, true);
        // A new size goes first, so once it is made the thread has finished with the large picture.
        decoder.Ask(marker.Data()->shared_from_this(), 1);
        ASSERT_TRUE(Soon([&] { return decoder.Take(*marker.Data(), 1, false).has_value(); }));
        EXPECT_EQ(decoder.HeldBytes(), 0u) << "forgotten " << wait * 0.5 << " ms into the decode";
    }
}

} // namespace
} // namespace Quorvel
