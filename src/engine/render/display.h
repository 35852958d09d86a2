#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel {

class Painter;

/// Where frames go and input comes from; there is one at a time. The view is 10 world units high at the aspect of
/// its pixels. A window gives it its own shape once a change of its size has settled, or the nearest shape that the
/// screens lay out, letterboxed; until then the view is letterboxed in it.
class Display {
public:
    enum class Mode { Window, Offscreen };

    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyBack, KeyS, KeyL, Minimised, Restored, Close };
        Kind kind;
        Vec2 world;
    };

    /// Throws `std::runtime_error` with a one-line reason when there is no GL. Offscreen, frames are drawn in a
    /// picture of `room`, letterboxed as in a window of that size, or of `pixels` where no room is given. A window
    /// given no pixels opens in the desktop's shape and takes the view's from the size it opened at.
    Display(Vec2 pixels, Mode mode, Vec2 room = {});
    ~Display();

    /// The screen's size in pixels, whose shape the view has.
    Vec2 Pixels() const;
    /// The view takes the shape of `pixels`; offscreen, frames are from now on drawn in a picture of `room`, or of
    /// `pixels` where no room is given. The next frame is drawn whole.
    void Reshape(Vec2 pixels, Vec2 room = {});
    /// In a window whose size has stayed the same for a moment, and whose shape, or the nearest that the screens lay
    /// out, is not the view's: the screen's new size, which the view has taken. None otherwise.
    std::optional<Vec2> TakeSettledShape();
    /// Asks the desktop to give the window that size, as a player's drag would.
    void ResizeWindow(Vec2 size);

    std::vector<Event> PollEvents();
    void WaitForEvent(float seconds);

    Painter& BeginFrame();
    void EndFrame();
    /// Shows the frame; offscreen, waits until it is drawn.
    void Present();
    /// Between `EndFrame` and `Present`.
    bool SavePng(const std::filesystem::path& path);
    /// After `Present`, what the window shows, where it shows the parts that changed.
    bool SaveShownPng(const std::filesystem::path& path);
    /// After `Present`, what the screen shows of the whole window, bars and all; what lies off the screen is clear.
    bool SaveScreenPng(const std::filesystem::path& path);
    /// After `Present`, the share of the window's pixels on the screen that are not what was drawn, in the view and
    /// black around it: 1 where the window has another size by now. None where the screen cannot be read.
    std::optional<double> ShownOff();
    /// Of the last frame that was ended.
    int DrawCalls() const;
    /// Whether the last frame that was ended drew a picture at another size while its own was being made.
    bool DrewStandIns() const;
    /// On, each frame draws every picture at its own size, making itself what the other thread has not made yet, so
    /// that a frame hangs on what it draws alone and never on the machine's pace. Off by default: a frame in play
    /// never waits, and leaves a large new picture out for a frame or two instead.
    void WaitForPictures(bool on);
    /// For tests: the thread that makes pictures ahead starts none while held, as on a machine too busy to run it.
    void HoldPictureDecoder(bool held);
    /// Off, every frame is drawn whole without being compared with the last, which looks the same and shows what the
    /// comparison costs. On by default.
    void DrawWhereChanged(bool on);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Quorvel
