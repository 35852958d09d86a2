#pragma once

#include "engine/scene/screen.h"

/// The local x between which result labels slide. The outer two lie far off the screen, whatever its size.
namespace Quorvel::Casino::FloatingLabel {

inline constexpr float POSITION_OUT = 2;
inline constexpr float POSITION_OUT_800x480 = 3;
inline constexpr float POSITION_OUT_JP5mini = 4;

inline float GetRightPosX() {
    const Vec2 screen = Screen::Size();
    return screen.x * (screen.y <= 272 ? POSITION_OUT_JP5mini : screen.y <= 480 ? POSITION_OUT_800x480 : POSITION_OUT);
}
inline float GetLeftPosX() {
    return -GetRightPosX();
}
inline float GetCenterPosX() {
    return 0;
}

} // namespace Quorvel::Casino::FloatingLabel
