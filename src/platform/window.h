#pragma once

#include "platform/png.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Quorvel::Platform {

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyBack, KeyS, KeyL, Minimised, Restored, Close };
    Kind kind;
    // The pointer, in drawable pixels from the bottom left corner.
    float x = 0;
    float y = 0;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// From the bottom left, in drawable pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A window with a current OpenGL ES 3 context. An offscreen one needs no display and is never shown.
class Window {
public:
    /// Throws `std::runtime_error` with a one-line reason. A window of no size takes the desktop's shape; any window
    /// is made smaller to fit the desktop with room for its frame.
    Window(const std::string& title, PixelSize size, bool offscreen);
    ~Window();

    PixelSize DrawableSize() const;
    /// Asks for that size in drawable pixels; the desktop may give another, and gives it in its own time.
    void Resize(PixelSize size);
    void SetIcon(const Bitmap& icon);
    void Swap();
    /// Swaps, and has the graphics driver take the window's size for the back buffer at once, through
    /// `driverTakesSize`, while nothing else can change the window's size on the display: so the size returned is the
    /// back buffer's, which it keeps until the next swap. Where the window shows no parts, the drawable's size.
    PixelSize SwapTakingSize(const std::function<void()>& driverTakesSize);
    /// Whether parts of the back buffer can be put in the window without a swap, which leaves the back buffer as it
    /// is: then it can keep a picture that each frame changes in a few places. The back buffer takes a new size of
    /// the window only at a swap.
    bool ShowsParts() const;
    /// Puts those parts of the back buffer in the window. False when X refused them, or a picture put in the window
    /// since the last parts: which it does when the window was resized in the moment between a swap and the driver
    /// taking the new size, and for good where the copy cannot serve the window at all.
    bool ShowParts(std::span<const PixelRect> parts);
    /// From now on the window shows no parts, and what it shows must come by swaps.
    void StopShowingParts();
    /// Whether X gives the window another size by now than its back buffer had at the last swap.
    bool SizeChanging() const;
    /// What X said when it last refused a picture, for the log.
    std::string LastRefusal() const;
    /// What the screen shows of the window, by the drawable's pixels from the top left; a pixel off the screen is
    /// wholly clear. Empty where the screen cannot be read.
    Bitmap ReadShown() const;
    /// Whether the window was uncovered or shown again since the last call, and so needs its picture again.
    bool TakeExposure();

    /// While a window is shown, SIGINT and SIGTERM arrive as `Close`.
    std::optional<WindowEvent> NextEvent();
    void WaitForEvent(float seconds);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Quorvel::Platform
