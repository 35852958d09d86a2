#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Places the parts of a screen that slides in: the top bar from above, the content from the right and the bottom
/// bar from below. `shown` runs from 0 to 1, where each rests at (0, 0). Any part may be absent.
inline void PlaceSlidingParts(Object* topBar, Object* content, Object* bottomBar, float shown) {
    if (topBar) topBar->At({0, Lerp(topBar->Size().y, 0.f, shown)});
    if (content) content->At({Lerp(content->Size().x, 0.f, shown), 0});
    if (bottomBar) bottomBar->At({0, Lerp(-bottomBar->Size().y, 0.f, shown)});
}

} // namespace Quorvel::Casino
