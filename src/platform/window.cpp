#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <bit>
#include <dlfcn.h>
#include <link.h>
#include <stdexcept>
#include <string>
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

/// The few calls of X's own library that presenting needs, found in the copy that the video driver loaded.
struct XLibrary {
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    int (*sync)(::Display*, int discard) = nullptr;
    int (*translateCoordinates)(::Display*, ::Window, ::Window, int, int, int*, int*, ::Window*) = nullptr;
    Status (*getWindowAttributes)(::Display*, ::Window, XWindowAttributes*) = nullptr;
    XImage* (*getImage)(::Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    int (*queryExtension)(::Display*, const char*, int*, int*, int*) = nullptr;
    Status (*getGeometry)(::Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                          unsigned*) = nullptr;
    int (*grabServer)(::Display*) = nullptr;
    int (*ungrabServer)(::Display*) = nullptr;
    int (*flush)(::Display*) = nullptr;

    static const XLibrary& Get() {
        static const XLibrary library = [] {
            XLibrary found;
            void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
            if (!handle) return found;
            const auto take = [handle](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            };
            take(found.setErrorHandler, "XSetErrorHandler");
            take(found.sync, "XSync");
            take(found.translateCoordinates, "XTranslateCoordinates");
            take(found.getWindowAttributes, "XGetWindowAttributes");
            take(found.getImage, "XGetImage");
            take(found.getGeometry, "XGetGeometry");
            take(found.queryExtension, "XQueryExtension");
            take(found.grabServer, "XGrabServer");
            take(found.ungrabServer, "XUngrabServer");
            take(found.flush, "XFlush");
            return found;
        }();
        return library;
    }
};

/// X reports a failed request to a handler whose default ends the process, which must not happen for a picture that
/// could not be put in the window. Errors that come while the window presents, and those of requests that put
/// pictures in a window whenever they come, are counted instead; any other goes to the handler that was there before.
class PresentingErrors {
public:
    /// Runs `present` and waits until X has answered all of it.
    template <typename Present>
    static void Run(::Display* display, Present&& present) {
        const XLibrary& x = XLibrary::Get();
        if (!display || !x.sync || !Install(display)) return present();
        s_catching = true;
        present();
        x.sync(display, False);
        s_catching = false;
    }

    /// How many errors were counted so far.
    static int Count() { return s_caught; }
    /// What X said of the last request it refused.
    static const std::string& Last() { return s_last; }

private:
    /// Each time, as the video driver puts its own handler in place when it starts, as for a second window.
    static bool Install(::Display* display) {
        const XLibrary& x = XLibrary::Get();
        if (!x.setErrorHandler) return false;
        if (display != s_display) {
            int event = 0, error = 0;
            if (x.queryExtension) x.queryExtension(display, "MIT-SHM", &s_sharedMemory, &event, &error);
            s_display = display;
        }
        if (const XErrorHandler before = x.setErrorHandler(&Handle); before != &Handle) s_previous = before;
        return true;
    }

    static int Handle(::Display* display, XErrorEvent* error) {
        // The driver puts pictures in the window also while it draws, and X may answer any time later.
        constexpr int PUT_IMAGE = 72;
        const bool putsPicture =
            error->request_code == PUT_IMAGE || (s_sharedMemory > 0 && error->request_code == s_sharedMemory);
        if (!s_catching && !putsPicture) return s_previous ? s_previous(display, error) : 0;
        s_last = "error " + std::to_string(error->error_code) + " of request " + std::to_string(error->request_code) +
                 "." + std::to_string(error->minor_code);
        return ++s_caught, 0;
    }

    static inline XErrorHandler s_previous = nullptr;
    static inline ::Display* s_display = nullptr;
    static inline bool s_catching = false;
    static inline int s_caught = 0;
    static inline int s_sharedMemory = 0; // The request code of the shared-memory extension.
    static inline std::string s_last;
};

/// A window of no size asked for takes the desktop's own shape.
PixelSize FitDesktop(PixelSize size) {
    constexpr float ROOM_FOR_FRAME = 0.9f;
    constexpr PixelSize USUAL{1920, 1080};
    if (size.width <= 0 || size.height <= 0) {
        SDL_DisplayMode mode;
        const bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
        size = known ? PixelSize{mode.w, mode.h} : USUAL;
    }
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
    ::Display* xDisplay = nullptr;
    unsigned long xDrawable = 0;
    void (*copyPart)(::Display* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    // The size of the back buffer that parts are copied from. The driver takes it from X at the first drawing after
    // a swap, when the window may have been resized again since the size that the frame is drawn at.
    PixelSize partsBuffer;
    int refusalsSeen = 0; // X's refusals counted when this window last copied parts.

    /// None where the window copies no parts.
    std::optional<PixelSize> SizeOnX() const {
        const XLibrary& x = XLibrary::Get();
        ::Window root = 0;
        int left = 0, top = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!copyPart || !x.getGeometry ||
            !x.getGeometry(xDisplay, xDrawable, &root, &left, &top, &width, &height, &border, &depth))
            return {};
        return PixelSize{int(width), int(height)};
    }

    void LearnPartsBuffer() {
        if (const auto size = SizeOnX()) partsBuffer = *size;
    }

    /// The connection to X that presents, where the window is on X.
    ::Display* PresentingDisplay() const {
        if (xDisplay) return xDisplay;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
        return info.info.x11.display;
    }

    void FindPartCopy() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        // Only X's own GL library answers for its contexts: with an EGL context it knows of none current, and
        // through EGL a name of X's would find nothing real.
        void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return;
        const auto currentDisplay = reinterpret_cast<::Display* (*)()>(dlsym(library, "glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(dlsym(library, "glXGetCurrentDrawable"));
        const auto extensions =
            reinterpret_cast<const char* (*)(::Display*, int)>(dlsym(library, "glXQueryExtensionsString"));
        const auto find = reinterpret_cast<void* (*)(const unsigned char*)>(dlsym(library, "glXGetProcAddressARB"));
        if (!currentDisplay || !currentDrawable || !extensions || !find || !currentDisplay() || !currentDrawable())
            return;
        const char* names = extensions(currentDisplay(), 0);
        if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
        xDisplay = currentDisplay();
        xDrawable = currentDrawable();
        copyPart =
            reinterpret_cast<decltype(copyPart)>(find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        LearnPartsBuffer();
        refusalsSeen = PresentingErrors::Count();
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
    // X offers GL contexts in two ways; where the first one it tries is missing, as on a server without GLX, the
    // other may still serve.
    const bool otherWay = !offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
                          !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
    for (int attempt = 0;; ++attempt) {
        const bool last = attempt > 0 || !otherWay;
        m_state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                           size.height, flags | SDL_WINDOW_OPENGL);
        if (m_state->window) m_state->context = SDL_GL_CreateContext(m_state->window);
        if (m_state->context) break;
        if (last) Fail(m_state->window ? "OpenGL ES 3 is not available" : "Cannot open an OpenGL ES 3 window");
        // The video driver picks its way when it starts.
        if (m_state->window) SDL_DestroyWindow(std::exchange(m_state->window, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_state->videoStarted = false;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");
        m_state->videoStarted = true;
    }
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

void Window::Resize(PixelSize size) {
    PixelSize points, pixels;
    SDL_GetWindowSize(m_state->window, &points.width, &points.height);
    SDL_GL_GetDrawableSize(m_state->window, &pixels.width, &pixels.height);
    const float density = float(pixels.width) / float(std::max(points.width, 1));
    SDL_RestoreWindow(m_state->window);
    SDL_SetWindowSize(m_state->window, int(float(size.width) / density), int(float(size.height) / density));
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_state->window, surface);
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    // A swap that X refuses leaves the window as it was, to be drawn again at the next change.
    PresentingErrors::Run(m_state->PresentingDisplay(), [this] { SDL_GL_SwapWindow(m_state->window); });
    m_state->LearnPartsBuffer();
}

PixelSize Window::SwapTakingSize(const std::function<void()>& driverTakesSize) {
    State& state = *m_state;
    const XLibrary& x = XLibrary::Get();
    if (!state.copyPart || !x.grabServer || !x.ungrabServer || !x.flush) {
        Swap();
        driverTakesSize();
        return DrawableSize();
    }
    // The driver asks X for the window's size when it first uses the back buffer after a swap. While this connection
    // holds the server, no window manager can resize the window, so the size it then finds is the one it took.
    x.grabServer(state.xDisplay);
    Swap();
    driverTakesSize();
    state.LearnPartsBuffer();
    x.ungrabServer(state.xDisplay);
    x.flush(state.xDisplay);
    return state.partsBuffer;
}

std::string Window::LastRefusal() const {
    return PresentingErrors::Last();
}

bool Window::ShowsParts() const {
    return m_state->copyPart != nullptr;
}

bool Window::ShowParts(std::span<const PixelRect> parts) {
    State& state = *m_state;
    if (!state.copyPart) return false;
    PresentingErrors::Run(state.xDisplay, [&state, parts] {
        // A part beyond the back buffer is one that X refuses.
        const PixelSize buffer = state.partsBuffer;
        for (const PixelRect& part : parts) {
            const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
            const int x1 = std::min(part.x + part.width, buffer.width);
            const int y1 = std::min(part.y + part.height, buffer.height);
            if (x0 < x1 && y0 < y1) state.copyPart(state.xDisplay, state.xDrawable, x0, y0, x1 - x0, y1 - y0);
        }
    });
    // A refusal of any picture since the last parts, theirs or a swap's, counts.
    return std::exchange(state.refusalsSeen, PresentingErrors::Count()) == PresentingErrors::Count();
}

void Window::StopShowingParts() {
    m_state->copyPart = nullptr;
}

bool Window::SizeChanging() const {
    const auto size = m_state->SizeOnX();
    return size && (size->width != m_state->partsBuffer.width || size->height != m_state->partsBuffer.height);
}

Bitmap Window::ReadShown() const {
    const XLibrary& x = XLibrary::Get();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!x.translateCoordinates || !x.getWindowAttributes || !x.getImage ||
        !SDL_GetWindowWMInfo(m_state->window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    const PixelSize size = DrawableSize();
    PixelSize points;
    SDL_GetWindowSize(m_state->window, &points.width, &points.height);
    if (points.width != size.width || points.height != size.height) return {};
    ::Display* display = info.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    int left = 0, top = 0;
    ::Window child = 0;
    x.sync(display, False);
    if (!x.getWindowAttributes(display, root, &screen) ||
        !x.translateCoordinates(display, info.info.x11.window, root, 0, 0, &left, &top, &child))
        return {};
    Bitmap shown(size.width, size.height);
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(left + size.width, screen.width), y1 = std::min(top + size.height, screen.height);
    if (x0 >= x1 || y0 >= y1) return shown;
    XImage* image = x.getImage(display, root, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
    if (!image) return {};
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return std::uint8_t((pixel & mask) >> std::countr_zero(mask));
    };
    for (int row = y0; row < y1; ++row)
        for (int column = x0; column < x1; ++column) {
            const unsigned long pixel = XGetPixel(image, column - x0, row - y0);
            std::uint8_t* to = shown.At(column - left, row - top);
            to[0] = channel(pixel, image->red_mask);
            to[1] = channel(pixel, image->green_mask);
            to[2] = channel(pixel, image->blue_mask);
            to[3] = 255;
        }
    XDestroyImage(image);
    return shown;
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
