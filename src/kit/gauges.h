#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "kit/progress_bar.h"

namespace Quorvel::Casino {

/// A groove that fills from the left.
ProgressBar& AddProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite fill = "kit/track_fill");

/// A horizontal slider with a gold knob.
Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width, float min = 0, float max = 1,
                  bool wholeNumbers = false);

/// A clipped view whose `content`, `contentLength` long, starts docked to its left or top.
ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis, float contentLength);
/// A thin bar; assign it to a scroll view's `horizontalScrollbar` or `verticalScrollbar`.
Scrollbar& AddScrollbar(Object& parent, std::string name, Vec2 at, float length, Axis axis);

} // namespace Quorvel::Casino
