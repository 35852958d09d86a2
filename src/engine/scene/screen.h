#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

#include <type_traits>

/// The view. World (0, 0) is its centre; pixels and viewport shares count from its bottom left corner.
namespace Quorvel::Screen {

inline constexpr float WORLD_HEIGHT = 10;

/// The narrowest and the widest shapes that the screens lay out. A room beyond them shows the nearest, letterboxed.
/// 12:5 takes the common ultrawide monitors, 2560x1080 and 3440x1440, whole.
inline constexpr float NARROWEST = 4.f / 3;
inline constexpr float WIDEST = 12.f / 5;

/// In pixels. It changes only when the engine is given a new shape, once a change of the window's has settled.
Vec2 Size();
/// The largest part of a room of that many pixels that has a shape the screens lay out, whole pixels each way.
Vec2 Fit(Vec2 room);
/// Raised after the screen took a new shape and the canvases that cover it took theirs: each open screen lays itself
/// out again as it would if it were built at this shape.
Signal<>& Reshaped();

/// Lays a part of the screen out by one function of the screen's shape: now, as it is built, and again after each
/// change of shape for as long as `owner` lives. The function sets every place, size and scale that depends on the
/// shape from the shape alone, never by the difference from the last one, so that after a change it lays the part
/// out as a start at that shape does; what is under way aims at places that it finds again as it goes. A member
/// function of the owner serves as well as a lambda.
template <class Owner, class Layout>
void LayOut(Owner& owner, Layout layout) {
    if constexpr (std::is_member_function_pointer_v<Layout>)
        (owner.*layout)();
    else
        layout();
    Reshaped().Connect(owner, layout);
}
inline float Aspect() {
    return Size().x / Size().y;
}
inline Vec2 WorldSize() {
    return {WORLD_HEIGHT * Aspect(), WORLD_HEIGHT};
}

inline Vec2 ViewportToWorld(Vec2 share) {
    return (share - 0.5f) * WorldSize();
}
inline Vec2 WorldToViewport(Vec2 world) {
    return world / WorldSize() + 0.5f;
}
inline Vec2 PixelToWorld(Vec2 pixel) {
    return ViewportToWorld(pixel / Size());
}
inline Vec2 WorldToPixel(Vec2 world) {
    return WorldToViewport(world) * Size();
}

} // namespace Quorvel::Screen
