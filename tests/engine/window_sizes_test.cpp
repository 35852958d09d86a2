#include "engine/render/display.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/image.h"
#include "platform/png.h"
#include "support/engine_fixture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace {

/// Sizes that the window is asked to take, one each time the graphics driver next asks X for the window's size, before
/// it answers: the driver asks as it first uses the back buffer after a swap, and a desktop may resize the window at
/// any moment. A size may be taken back right after the driver has it, as when a player drags a corner out and back
/// again. Where the window manager gives the window its size before the driver's answer, the driver takes it.
struct ResizeWhenAsked {
    struct Size {
        int width = 0;
        int height = 0;
        bool takenBack = false;
    };
    ::Window window = 0;
    std::deque<Size> sizes;
    int asked = 0; // Sizes asked for.
    int taken = 0; // Of those, given to the window before the driver had its answer.
};
ResizeWhenAsked g_resizeWhenAsked;

template <typename Function>
Function* FromX(const char* name) {
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

} // namespace

// The graphics driver finds this before X's own.
extern "C" Status XGetGeometry(::Display* display, Drawable drawable, ::Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
    static auto* const real = FromX<decltype(XGetGeometry)>("XGetGeometry");
    ResizeWhenAsked& resize = g_resizeWhenAsked;
    if (drawable == resize.window && !resize.sizes.empty()) {
        const auto [toWidth, toHeight, takenBack] = resize.sizes.front();
        resize.sizes.pop_front();
        ++resize.asked;
        static auto* const resizeWindow = FromX<decltype(XResizeWindow)>("XResizeWindow");
        if (!real(display, drawable, root, x, y, width, height, border, depth)) return 0;
        const unsigned before[2] = {*width, *height};
        resizeWindow(display, drawable, unsigned(toWidth), unsigned(toHeight));
        // The window manager gives the window its size, unless the game holds the display meanwhile.
        bool given = false;
        for (int wait = 0; wait < 100 && !given; ++wait) {
            given = real(display, drawable, root, x, y, width, height, border, depth) && int(*width) == toWidth &&
                    int(*height) == toHeight;
            if (!given) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        resize.taken += given;
        if (takenBack && given) {
            // The driver has the size it asked for; the window is back at its size before it by the time anyone
            // else looks.
            resizeWindow(display, drawable, before[0], before[1]);
            for (int wait = 0; wait < 200; ++wait) {
                unsigned now[2] = {};
                if (real(display, drawable, root, x, y, &now[0], &now[1], border, depth) && now[0] == before[0] &&
                    now[1] == before[1])
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            *width = unsigned(toWidth), *height = unsigned(toHeight);
            return 1;
        }
    }
    return real(display, drawable, root, x, y, width, height, border, depth);
}

namespace Quorvel {
namespace {

constexpr Vec2 SCREEN{960, 540};

Sprite Paint(int side, const std::function<std::uint32_t(int x, int y)>& rgbAt) {
    Bitmap bitmap(side, side, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c) bitmap.At(x, y)[c] = std::uint8_t(rgbAt(x, y) >> (16 - 8 * c));
    return SpriteData::Make(std::move(bitmap));
}

Bitmap ReadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Platform::DecodePng(std::string(std::istreambuf_iterator<char>(file), {}), 8192).value_or(Bitmap{});
}

/// A window resized as a player and the desktop resize one. The window check runs it, with a window manager for the
/// window to ask, on a screen of its own: elsewhere the window may be covered or kept at its size.
class WindowSizesTest : public EngineTest {
protected:
    WindowSizesTest() : EngineTest(SCREEN) {
        // A picture with detail everywhere, so that a frame shown shifted or cut differs in most of its pixels.
        Image& back = m_canvas.AddChild("Back").SetSize({1920, 1080}).Add<Image>(Paint(256, [](int x, int y) {
            return (x + y / 2) / 16 % 2 ? 0x3050c0u : 0xc08020u;
        }));
        back.SetColor(Color::Hex(0xffffff));
        m_canvas.AddChild("Pattern").SetSize({1300, 800}).At({0, -40}).Add<Image>(Paint(128, [](int x, int y) {
            return std::uint32_t((x * y) % 256 << 8 | 0x200040);
        }));
        Image& light =
            m_canvas.AddChild("Light").SetSize({500, 300}).Add<Image>(Paint(64, [](int, int) { return 0x0000ffu; }));
        light.SetBlend(Blend::Additive);
        m_light = &light.Owner();
    }

    struct Shown {
        std::string step;
        Bitmap picture;
        Vec2 light;
    };

    /// Draws and presents frames for that long, taking the window's events as the game does.
    void Play(Display& display, float seconds) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
             std::chrono::steady_clock::now() < end;) {
            display.PollEvents();
            m_engine->Draw(display.BeginFrame());
            display.EndFrame();
            display.Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    /// The frame drawn offscreen in a picture of that size, letterboxed as the window does, bars and all.
    Bitmap DrawnOffscreen(int width, int height) {
        Display display(SCREEN, Display::Mode::Offscreen, Vec2(float(width), float(height)));
        const auto path = m_dataFolder / "offscreen.png";
        for (int frame = 0; frame < 100; ++frame) {
            m_engine->Draw(display.BeginFrame());
            display.EndFrame();
            EXPECT_TRUE(display.SavePng(path));
            display.Present();
            if (!display.DrewStandIns()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const Bitmap view = ReadPng(path);
        Bitmap whole(width, height, 0);
        // The view's rows from the top: it lies centred, with any odd pixel of the bars below it.
        const int left = (width - view.width) / 2, top = height - view.height - (height - view.height) / 2;
        for (int y = 0; y < view.height; ++y) std::copy_n(view.At(0, y), 4 * view.width, whole.At(left, top + y));
        for (std::size_t alpha = 3; alpha < whole.bytes.size(); alpha += 4) whole.bytes[alpha] = 255;
        return whole;
    }

    Object& m_canvas = Build();
    Object* m_light = nullptr;
};

TEST_F(WindowSizesTest, AWindowOfAnySizeShowsWhatIsDrawnOffscreenAtThatSize) {
    if (!std::getenv("DISPLAY") || !std::getenv("QUORVEL_WINDOW_SIZES"))
        GTEST_SKIP() << "the window check runs this on a virtual screen of its own";
    std::optional<Display> window(std::in_place, SCREEN, Display::Mode::Window);
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    int firstWidth = 0, firstHeight = 0;
    SDL_GetWindowSize(sdl, &firstWidth, &firstHeight);
    const auto size = [sdl](int width, int height) { return [=] { SDL_SetWindowSize(sdl, width, height); }; };
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"as it opened", [] {}},
        {"lower than at first", size(firstWidth, firstHeight - 140)},
        {"narrower and lower", size(firstWidth - 300, firstHeight - 200)},
        {"as small as it goes", size(320, 180)},
        {"at its first size", size(firstWidth, firstHeight)},
        {"a pixel wider", size(firstWidth + 1, firstHeight)},
        {"a pixel higher", size(firstWidth + 1, firstHeight + 1)},
        {"larger both ways", size(1800, 1000)},
        {"wider and lower", size(1600, firstHeight - 200)},
        {"larger than the screen", size(2400, 1400)},
        {"dragged larger in many steps",
         [&] {
             for (int step = 0; step <= 30; ++step) {
                 SDL_SetWindowSize(sdl, 400 + 40 * step, 300 + 20 * step);
                 Play(*window, 0.02f);
             }
         }},
        {"dragged smaller in many steps",
         [&] {
             for (int step = 30; step >= 0; --step) {
                 SDL_SetWindowSize(sdl, 500 + 30 * step, 250 + 25 * step);
                 Play(*window, 0.02f);
             }
         }},
        {"maximised", [sdl] { SDL_MaximizeWindow(sdl); }},
        {"restored", [sdl] { SDL_RestoreWindow(sdl); }},
        {"fullscreen", [sdl] { SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP); }},
        {"windowed again", [sdl] { SDL_SetWindowFullscreen(sdl, 0); }},
        {"at its first size again", size(firstWidth, firstHeight)},
    };
    // After each change of size the frame is drawn whole, and then where the light moved.
    std::vector<Shown> shown;
    for (const auto& [step, change] : steps) {
        change();
        Play(*window, 1);
        const Vec2 light{float(shown.size() % 2) * 300 - 150, float(shown.size() % 3) * 100 - 100};
        m_light->At(light);
        Play(*window, 0.2f);
        const auto path = m_dataFolder / "shown.png";
        ASSERT_TRUE(window->SaveScreenPng(path)) << "the screen cannot be read";
        shown.push_back({step, ReadPng(path), light});
    }
    window.reset();

    std::set<std::pair<int, int>> sizes;
    for (const auto& [step, picture, light] : shown) {
        sizes.emplace(picture.width, picture.height);
        m_light->At(light);
        const Bitmap drawn = DrawnOffscreen(picture.width, picture.height);
        long seen = 0, off = 0;
        for (std::size_t at = 0; at < picture.bytes.size(); at += 4) {
            if (picture.bytes[at + 3] == 0) continue; // Off the screen.
            ++seen;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(picture.bytes[at + c]) - int(drawn.bytes[at + c])) > 1) {
                    ++off;
                    break;
                }
        }
        EXPECT_GT(seen, 0) << step;
        EXPECT_EQ(off, 0) << step << ", " << picture.width << "x" << picture.height << ": "
                          << double(off) * 100 / double(std::max(seen, 1L)) << " % of the pixels seen are off";
    }
    // The desktop gave the window every kind of size asked for.
    EXPECT_GE(sizes.size(), std::size(steps) - 4);
    std::string seenSizes;
    for (const auto& [width, height] : sizes) seenSizes += " " + std::to_string(width) + "x" + std::to_string(height);
    const bool whole = std::ranges::any_of(
        m_lines, [](const std::string& line) { return line.find("whole frames") != std::string::npos; });
    std::printf("Sizes shown:%s; presented %s\n", seenSizes.c_str(), whole ? "whole after a refusal" : "in parts");
}

// A window resized again in the moment between the swap that gives the back buffer a new size and the driver taking
// that size has a buffer of another size than the frame is drawn for: smaller, X refuses the parts cut for it; larger,
// nothing refuses them and the window shows the frame shifted. Either way the buffer's own size tells, the race is
// answered by a swap, and the window goes on showing the whole frame and then only the parts that change, however
// often the race comes in a row.
TEST_F(WindowSizesTest, AWindowResizedAsTheDriverTakesItsSizeGoesOnShowingParts) {
    if (!std::getenv("DISPLAY") || !std::getenv("QUORVEL_WINDOW_SIZES"))
        GTEST_SKIP() << "the window check runs this on a virtual screen of its own";
    Display window(SCREEN, Display::Mode::Window);
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11);
    g_resizeWhenAsked.window = info.info.x11.window;
    Play(window, 1);

    const auto count = [this](std::string_view words) {
        return std::ranges::count_if(m_lines,
                                     [words](const std::string& line) { return line.find(words) != line.npos; });
    };
    struct Case {
        std::string what;
        std::pair<int, int> resized;
        std::vector<ResizeWhenAsked::Size> thenAsTheDriverAsks;
    };
    const Case cases[] = {
        {"grown, then lowered", {1400, 800}, {{1400, 700}}},
        {"grown, then made narrower", {1500, 850}, {{1100, 850}}},
        {"lowered, then made smaller still", {1200, 500}, {{800, 400}}},
        {"twice", {1400, 800}, {{1300, 700}, {1200, 600}}},
        {"three times with no parts shown between", {1600, 900}, {{1500, 800}, {1400, 700}, {1300, 600}}},
        {"lowered, then grown and back", {1300, 700}, {{1500, 850, true}}},
        {"made narrower, then higher and back", {1100, 750}, {{1100, 900, true}}},
        {"lowered, then grown and back twice", {1200, 650}, {{1400, 800, true}, {1300, 900, true}}},
    };
    for (int light = 0; const auto& [what, resized, asked] : cases) {
        SCOPED_TRACE(what);
        m_lines.clear();
        g_resizeWhenAsked.asked = g_resizeWhenAsked.taken = 0;
        SDL_SetWindowSize(sdl, resized.first, resized.second);
        g_resizeWhenAsked.sizes.assign(asked.begin(), asked.end());
        Play(window, 1);
        ASSERT_GE(g_resizeWhenAsked.asked, 1) << "the driver did not ask for the window's size";
        g_resizeWhenAsked.sizes.clear();
        std::printf("%s: %d of %d sizes asked for given before the driver had its answer\n", what.c_str(),
                    g_resizeWhenAsked.taken, g_resizeWhenAsked.asked);
        // Then only what changes is shown, and the window shows the frame whole.
        m_light->At({float(++light % 3) * 200 - 200, 0});
        Play(window, 0.3f);
        const auto path = m_dataFolder / "shown.png";
        EXPECT_TRUE(window.SaveShownPng(path));
        EXPECT_EQ(count("from now on"), 0);
        EXPECT_LE(count("while its size changed"), long(asked.size()));
        const std::optional<double> off = window.ShownOff();
        ASSERT_TRUE(off) << "the screen cannot be read";
        EXPECT_EQ(*off, 0);
        for (const std::string& line : m_lines)
            if (line.find("refused") != line.npos) std::printf("%s: %s\n", what.c_str(), line.c_str());
    }
}

} // namespace
} // namespace Quorvel
