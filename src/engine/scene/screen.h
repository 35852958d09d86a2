#pragma once

#include "engine/base/math.h"

/// The view. World (0, 0) is its centre; pixels and viewport shares count from its bottom left corner.
namespace Quorvel::Screen {

inline constexpr float WORLD_HEIGHT = 10;

/// In pixels, as fixed at the start. A resized window scales the picture and leaves this alone.
Vec2 Size();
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
