#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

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
