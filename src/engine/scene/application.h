#pragma once

#include "engine/base/signal.h"

#include <string_view>

namespace Quorvel::Application {

inline constexpr std::string_view PRODUCT_NAME = "Quorvel Casino";
inline constexpr std::string_view VERSION = "1.0.0";

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the game after this frame, as closing the window does.
void Quit();
bool IsQuitRequested();

/// Raised once every component has heard that the game is paused or closing. No further frame may come.
Signal<>& AfterPauseOrQuit();

} // namespace Quorvel::Application
