#include "platform/window.h"

#include <SDL.h>
#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvel::Platform {
namespace {

using Kind = WindowEvent::Kind;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// With no display SDL settles for a driver that shows nothing, which would look like a hang.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// A graphics driver that is unloaded with its last context leaks its global tables each time.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
        if (void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
}

PixelSize FitDesktop(PixelSize size) {
    constexpr float ROOM_FOR_FRAME = 0.9f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return size;
    const float room = std::min(float(desktop.w) / float(size.width), float(desktop.h) / float(size.height));
    const float scale = std::min(1.f, room * ROOM_FOR_FRAME);
    return {int(float(size.width) * scale), int(float(size.height) * scale)};
}

std::optional<Kind> KeyKind(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Kind::KeyBack;
    case SDLK_s: return Kind::KeyS;
    case SDLK_l: return Kind::KeyL;
    default: return {};
    }
}

} // namespace

struct Window::State {
    bool videoStarted = false;
    bool minimised = false;
    bool exposed = true;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Where the context is one of X's own with the extension that copies a part of the back buffer to the window.
    void* xDisplay = nullptr;
    unsigned long xDrawable = 0;
    void (*copyPart)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;

    void FindPartCopy() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        // Only X's own GL library answers for its contexts: with an EGL context it knows of none current, and
        // through EGL a name of X's would find nothing real.
        void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return;
        const auto currentDisplay = reinterpret_cast<void* (*)()>(dlsym(library, "glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(dlsym(library, "glXGetCurrentDrawable"));
        const auto extensions =
            reinterpret_cast<const char* (*)(void*, int)>(dlsym(library, "glXQueryExtensionsString"));
        const auto find = reinterpret_cast<void* (*)(const unsigned char*)>(dlsym(library, "glXGetProcAddressARB"));
        if (!currentDisplay || !currentDrawable || !extensions || !find || !currentDisplay() || !currentDrawable())
            return;
        const char* names = extensions(currentDisplay(), 0);
        if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
        xDisplay = currentDisplay();
        xDrawable = currentDrawable();
        copyPart =
            reinterpret_cast<decltype(copyPart)>(find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    }

    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    WindowEvent Pointer(Kind kind, int x, int y) const {
        PixelSize points, pixels;
        SDL_GetWindowSize(window, &points.width, &points.height);
        SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
        const float density = float(pixels.width) / float(std::max(points.width, 1));
        return {kind, (float(x) + 0.5f) * density, float(pixels.height) - (float(y) + 0.5f) * density};
    }

    std::optional<WindowEvent> VisibilityChange(int change) {
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED)
            exposed = true;
        const bool gone = change == SDL_WINDOWEVENT_MINIMIZED;
        const bool back = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                          change == SDL_WINDOWEVENT_SHOWN;
        if (!(minimised ? back : gone)) return {};
        minimised = gone;
        return WindowEvent{gone ? Kind::Minimised : Kind::Restored};
    }

    std::optional<WindowEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::Close};
        case SDL_WINDOWEVENT: return VisibilityChange(event.window.event);
        case SDL_MOUSEMOTION: return Pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return Pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                           event.button.y);
        case SDL_KEYDOWN:
            if (const auto kind = KeyKind(event.key.keysym); kind && !event.key.repeat) return WindowEvent{*kind};
            return {};
        default: return {};
        }
    }
};

Window::Window(const std::string& title, PixelSize size, bool offscreen) : m_state(std::make_unique<State>()) {
    // A window after an offscreen one in the same process, as in the tests, must not keep the offscreen driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR")) // Wayland cannot work without it, and complains when it is tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Nobody reads an offscreen window's events, so there a signal must still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");
    m_state->videoStarted = true;
    if (!offscreen && FellBackOnInvisibleDriver()) throw std::runtime_error("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Masks are drawn in a picture of the game's own: a stencil buffer in the window would cost every pixel.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = offscreen ? PixelSize{16, 16} : FitDesktop(size);
    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height, flags | SDL_WINDOW_OPENGL);
    if (!m_state->window) Fail("Cannot open an OpenGL ES 3 window");
    m_state->context = SDL_GL_CreateContext(m_state->window);
    if (!m_state->context) Fail("OpenGL ES 3 is not available");
    KeepDriverLoaded();
    if (!offscreen) m_state->FindPartCopy();

    // The game keeps its own frame rate, which need not be the display's.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    if (!offscreen) SDL_SetWindowMinimumSize(m_state->window, 320, 180);
}

Window::~Window() = default;

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_state->window, &size.width, &size.height);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_state->window, surface);
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_state->window);
}

bool Window::ShowsParts() const {
    return m_state->copyPart != nullptr;
}

void Window::ShowPart(int x, int y, int width, int height) {
    m_state->copyPart(m_state->xDisplay, m_state->xDrawable, x, y, width, height);
}

bool Window::TakeExposure() {
    return std::exchange(m_state->exposed, false);
}

std::optional<WindowEvent> Window::NextEvent() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (const auto translated = m_state->Translate(event)) return translated;
    return {};
}

void Window::WaitForEvent(float seconds) {
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

} // namespace Quorvel::Platform
