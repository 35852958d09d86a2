#pragma once

#include <string_view>

namespace Quorvel::Application {

inline constexpr std::string_view PRODUCT_NAME = "Quorvel Casino";
inline constexpr std::string_view VERSION = "1.0.0";

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the game after this frame, as closing the window does.
void Quit();
bool IsQuitRequested();

} // namespace Quorvel::Application
