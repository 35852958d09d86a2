#include "engine/render/display.h"

#include "engine/base/console.h"
#include "engine/render/frame_damage.h"
#include "engine/render/painter.h"
#include "engine/render/quad_list.h"
#include "engine/render/sprite_data.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"

#include <chrono>

namespace Quorvel {
namespace {

constexpr std::string_view ICON = "icon_app";
// A refusal of parts within this many frames of a change of the window's size, or while it changes, is the race of
// a resize with the driver, and is answered by a swap; this many in a row, with no parts shown between, are not.
constexpr int RESIZING_FRAMES = 5;
constexpr int MOST_REFUSALS_IN_A_ROW = 3;
// A window's size that has stayed the same this long is the one the player left it at.
constexpr auto SETTLING = std::chrono::milliseconds(250);
// A window's screen is this many pixels high whatever the window's own size, as the start's screen was.
constexpr float WINDOW_SCREEN_HEIGHT = 1080;

Vec2 ScreenOfRoom(Platform::PixelSize room) {
    const Vec2 fit = Screen::Fit({float(room.width), float(room.height)});
    return {std::round(WINDOW_SCREEN_HEIGHT * fit.x / fit.y), WINDOW_SCREEN_HEIGHT};
}

bool SameShape(Vec2 a, Vec2 b) {
    // Within a pixel of the width at that height.
    return std::abs(a.x / a.y - b.x / b.y) * a.y < 1;
}

Display::Event::Kind Translate(Platform::WindowEvent::Kind kind) {
    using From = Platform::WindowEvent::Kind;
    using To = Display::Event::Kind;
    switch (kind) {
    case From::PointerDown: return To::PointerDown;
    case From::PointerMove: return To::PointerMove;
    case From::PointerUp: return To::PointerUp;
    case From::KeyBack: return To::KeyBack;
    case From::KeyS: return To::KeyS;
    case From::KeyL: return To::KeyL;
    case From::Minimised: return To::Minimised;
    case From::Restored: return To::Restored;
    case From::Close: break;
    }
    return To::Close;
}

} // namespace

struct Display::State {
    State(Vec2 screen, Mode mode, Vec2 room)
        : size{int(screen.x), int(screen.y)}, offscreen(mode == Mode::Offscreen),
          window(std::string(Application::PRODUCT_NAME), size, offscreen) {
        if (offscreen && room.x >= 1 && room.y >= 1) size = {int(room.x), int(room.y)};
        SetPixels(screen.x >= 1 && screen.y >= 1 ? screen : ScreenOfRoom(Room()));
        settledRoom = Room();
    }

    void SetPixels(Vec2 screen) {
        pixels = screen;
        worldSize = pixels * (Screen::WORLD_HEIGHT / pixels.y);
    }

    Platform::PixelSize Room() const { return offscreen ? size : window.DrawableSize(); }

    Platform::Viewport Letterbox() const {
        const Platform::PixelSize room = Room();
        const float scale = std::min(float(room.width) / worldSize.x, float(room.height) / worldSize.y);
        const int width = std::max(1, int(std::lround(worldSize.x * scale)));
        const int height = std::max(1, int(std::lround(worldSize.y * scale)));
        return {(room.width - width) / 2, (room.height - height) / 2, width, height};
    }

    Platform::PixelSize size;
    bool offscreen;
    Vec2 pixels;
    Vec2 worldSize;
    Platform::Window window;
    Platform::Gpu gpu;
    TextureCache textures{gpu};
    QuadList quads;
    Painter painter{textures, quads};
    Platform::Viewport viewport;
    FrameDamage damage;
    // The window's back buffer keeps each frame when only its changed parts are shown; otherwise frames are kept in a
    // picture of their own that is copied to the window whole.
    bool keepsBackBuffer = !offscreen && window.ShowsParts();
    // The size of the window's back buffer, as the graphics driver took it after the last swap; it keeps it until
    // the next swap.
    Platform::PixelSize backBuffer = window.DrawableSize();
    // Frames ended since the window's size last changed, and refusals of parts since parts were last shown.
    int framesAtSize = 0;
    int refusalsInARow = 0;
    Platform::PixelSize drawnRoom;           // Of the last frame.
    std::vector<Platform::Viewport> unshown; // Drawn since the window was last shown.
    int drawCalls = 0;
    bool whereChanged = true;
    // The window's size when it last changed, and when that was.
    Platform::PixelSize settledRoom;
    std::chrono::steady_clock::time_point roomSince = std::chrono::steady_clock::now();

    /// The driver gives the back buffer the size the window has on the display when it first uses it after a swap,
    /// which may be another than the window's events have told by then, or will ever tell: resized out and back again
    /// in that moment, the window showed a larger buffer than the frame was drawn for, shifted, and nothing refused
    /// it. So the driver takes its size at the swap, while the window's size cannot change, and a frame is drawn
    /// only in a buffer of its size.
    void Swap() {
        if (!keepsBackBuffer) return window.Swap();
        backBuffer = window.SwapTakingSize([this] { gpu.TakeWindowSize(); });
    }
};

Display::Display(Vec2 pixels, Mode mode, Vec2 room) : m_state(std::make_unique<State>(pixels, mode, room)) {
    if (m_state->offscreen)
        m_state->gpu.DrawOffscreen(m_state->size);
    else if (Sprite::Exists(ICON))
        m_state->window.SetIcon(Sprite(ICON).Data()->ReadBaked());
}

Display::~Display() = default;

Vec2 Display::Pixels() const {
    return m_state->pixels;
}

void Display::Reshape(Vec2 pixels, Vec2 room) {
    State& state = *m_state;
    state.SetPixels(pixels);
    if (state.offscreen) {
        state.size = room.x >= 1 && room.y >= 1 ? Platform::PixelSize{int(room.x), int(room.y)}
                                                : Platform::PixelSize{int(pixels.x), int(pixels.y)};
        state.gpu.DrawOffscreen(state.size);
    }
    state.damage.Forget();
}

std::optional<Vec2> Display::TakeSettledShape() {
    State& state = *m_state;
    if (state.offscreen) return {};
    const Platform::PixelSize room = state.Room();
    const auto now = std::chrono::steady_clock::now();
    if (room.width != state.settledRoom.width || room.height != state.settledRoom.height) {
        state.settledRoom = room;
        state.roomSince = now;
        return {};
    }
    if (room.width < 1 || room.height < 1 || now - state.roomSince < SETTLING) return {};
    const Vec2 screen = ScreenOfRoom(room);
    if (SameShape(screen, state.pixels)) return {};
    Reshape(screen);
    return screen;
}

void Display::ResizeWindow(Vec2 size) {
    if (!m_state->offscreen) m_state->window.Resize({int(size.x), int(size.y)});
}

std::vector<Display::Event> Display::PollEvents() {
    std::vector<Event> events;
    while (const auto event = m_state->window.NextEvent()) {
        const Platform::Viewport view = m_state->Letterbox();
        const Vec2 share = (Vec2{event->x, event->y} - Vec2{view.x, view.y}) / Vec2{view.width, view.height};
        events.push_back({Translate(event->kind), (share - 0.5f) * m_state->worldSize});
    }
    return events;
}

void Display::WaitForEvent(float seconds) {
    m_state->window.WaitForEvent(seconds);
}

Painter& Display::BeginFrame() {
    m_state->viewport = m_state->Letterbox();
    m_state->quads.Begin(m_state->worldSize, float(m_state->viewport.height) / Screen::WORLD_HEIGHT);
    return m_state->painter;
}

void Display::EndFrame() {
    State& state = *m_state;
    // Frames are drawn into a picture that keeps them, and each only where it differs from the last.
    const Platform::PixelSize room = state.Room();
    const bool bufferFits = room.width == state.backBuffer.width && room.height == state.backBuffer.height;
    if (state.keepsBackBuffer && !bufferFits) {
        // Only a swap gives the back buffer the window's new size; the frame is then drawn in it whole, as the
        // target's size changed, or as the buffer had another size than the last frame was drawn for.
        state.Swap();
        state.damage.Forget();
    }
    const bool sameRoom = room.width == state.drawnRoom.width && room.height == state.drawnRoom.height;
    state.framesAtSize = sameRoom ? std::min(state.framesAtSize + 1, RESIZING_FRAMES) : 0;
    state.drawnRoom = room;
    if (state.keepsBackBuffer)
        state.gpu.DrawInWindow(room);
    else if (!state.offscreen)
        state.gpu.DrawKept(room);
    const std::vector<Platform::TextureId> written = state.gpu.TakeChangedTextures();
    std::vector<Platform::Viewport> regions{{0, 0, room.width, room.height}};
    if (!state.whereChanged)
        state.damage.Forget();
    else
        regions = state.damage.Compare(
            room, state.viewport, state.quads.Vertices(), state.quads.Batches(), written,
            [&gpu = state.gpu](const Platform::Batch& batch, const Platform::GpuVertex* corners) {
                return gpu.DrawsNothing(batch, corners);
            },
            [&gpu = state.gpu, viewport = state.viewport](const Platform::Batch& batch,
                                                          const Platform::GpuVertex* corners) {
                return gpu.OpaqueCore(batch, corners, viewport);
            });
    state.gpu.DrawFrame(state.viewport, state.quads.Vertices(), state.quads.Batches(), regions);
    state.unshown.insert(state.unshown.end(), regions.begin(), regions.end());
    m_state->drawCalls = int(m_state->quads.Batches().size());
    m_state->textures.EndFrame();
}

void Display::Present() {
    State& state = *m_state;
    if (state.offscreen) return state.gpu.Finish();
    // A window that shows the last picture already is left as it is.
    const bool exposed = state.window.TakeExposure();
    if (state.unshown.empty() && !exposed) return;
    const Platform::PixelSize room = state.drawnRoom;
    if (state.keepsBackBuffer) {
        std::vector<Platform::PixelRect> parts;
        if (exposed || state.unshown.size() > FrameDamage::MOST_RECTANGLES)
            parts.push_back({0, 0, room.width, room.height});
        else
            for (const Platform::Viewport& part : state.unshown)
                parts.push_back({part.x, part.y, part.width, part.height});
        state.unshown.clear();
        if (state.window.ShowParts(parts)) {
            state.refusalsInARow = 0;
            return;
        }
        const Platform::Viewport whole{0, 0, room.width, room.height};
        const Platform::PixelSize now = state.window.DrawableSize();
        const bool resizing = state.framesAtSize < RESIZING_FRAMES || state.window.SizeChanging() ||
                              now.width != state.backBuffer.width || now.height != state.backBuffer.height ||
                              room.width != state.backBuffer.width || room.height != state.backBuffer.height;
        if (resizing && ++state.refusalsInARow < MOST_REFUSALS_IN_A_ROW) {
            // Resized in the moment between a swap and the driver taking the new size, the back buffer has another
            // size than the parts were cut for. As after a resize, the frame is drawn whole and swapped in, which
            // gives the back buffer the window's size again, and the next frame is drawn whole in it.
            Console::Line("The window refused a part of a frame ({}) while its size changed; it shows that frame "
                          "whole and then the parts that change again",
                          state.window.LastRefusal());
            state.gpu.DrawFrame(state.viewport, state.quads.Vertices(), state.quads.Batches(), {&whole, 1});
            state.Swap();
            state.damage.Forget();
            return;
        }
        // The window would not take them, with no resize to blame or again and again. From now on, and already for
        // this frame, frames are kept in a picture of their own and swapped in whole.
        Console::Line("The window refused a part of a frame ({}); it shows whole frames from now on",
                      state.window.LastRefusal());
        state.window.StopShowingParts();
        state.keepsBackBuffer = false;
        state.gpu.DrawKept(room);
        state.gpu.DrawFrame(state.viewport, state.quads.Vertices(), state.quads.Batches(), {&whole, 1});
    }
    state.gpu.Show();
    state.window.Swap();
    state.unshown.clear();
}

bool Display::SavePng(const std::filesystem::path& path) {
    return Platform::WritePng(path, m_state->gpu.Read(m_state->viewport));
}

bool Display::SaveShownPng(const std::filesystem::path& path) {
    if (!m_state->keepsBackBuffer) return false;
    return Platform::WritePng(path, m_state->gpu.ReadWindow(m_state->viewport));
}

bool Display::SaveScreenPng(const std::filesystem::path& path) {
    if (m_state->offscreen) return false;
    m_state->gpu.Finish();
    const Platform::Bitmap shown = m_state->window.ReadShown();
    return shown.width > 0 && Platform::WritePng(path, shown);
}

std::optional<double> Display::ShownOff() {
    State& state = *m_state;
    if (state.offscreen) return {};
    state.gpu.Finish();
    const Platform::Bitmap shown = state.window.ReadShown();
    if (shown.width == 0) return {};
    const Platform::Viewport view = state.viewport;
    if (shown.width != state.drawnRoom.width || shown.height != state.drawnRoom.height) return 1;
    const Platform::Bitmap drawn = state.gpu.Read(view);
    long seen = 0, off = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint8_t* pixel = shown.At(x, y);
            if (pixel[3] == 0) continue; // Off the screen.
            ++seen;
            // Rows from the top in both pictures; the view lies `view.y` above the bottom of the window.
            const int row = view.y + view.height - shown.height + y;
            const bool inView = x >= view.x && x < view.x + view.width && row >= 0 && row < view.height;
            static constexpr std::uint8_t BLACK[4] = {0, 0, 0, 255};
            const std::uint8_t* expected = inView ? drawn.At(x - view.x, row) : BLACK;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(pixel[c]) - int(expected[c])) > 1) {
                    ++off;
                    break;
                }
        }
    if (seen == 0) return {};
    return double(off) / double(seen);
}

int Display::DrawCalls() const {
    return m_state->drawCalls;
}

void Display::DrawWhereChanged(bool on) {
    m_state->whereChanged = on;
}

bool Display::DrewStandIns() const {
    return m_state->textures.StandIns() > 0;
}

void Display::WaitForPictures(bool on) {
    m_state->textures.WaitForPictures(on);
}

void Display::HoldPictureDecoder(bool held) {
    m_state->textures.HoldDecoder(held);
}

} // namespace Quorvel
