#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel {

class Painter;

/// Where frames go and input comes from; there is one at a time. The view is 10 world units high at the aspect of
/// `pixels`, and is letterboxed in a window of another shape.
class Display {
public:
    enum class Mode { Window, Offscreen };

    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyBack, KeyS, KeyL, Minimised, Restored, Close };
        Kind kind;
        Vec2 world;
    };

    /// Throws `std::runtime_error` with a one-line reason when there is no GL. Offscreen, frames are drawn in a
    /// picture of `room`, letterboxed as in a window of that size, or of `pixels` where no room is given.
    Display(Vec2 pixels, Mode mode, Vec2 room = {});
    ~Display();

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
    /// Off, every frame is drawn whole without being compared with the last, which looks the same and shows what the
    /// comparison costs. On by default.
    void DrawWhereChanged(bool on);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Quorvel
