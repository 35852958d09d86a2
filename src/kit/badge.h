#pragma once

#include "kit/count_badge.h"

namespace Quorvel::Casino {

/// It starts hidden, on its parent's top right corner.
CountBadge& AddBadge(Object& parent, std::string name = "Badge");

} // namespace Quorvel::Casino
