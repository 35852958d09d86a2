#pragma once

#include "engine/text/text_style.h"

#include <string_view>

namespace Quorvel {

/// Both families have capitals of this height, in ems.
inline constexpr float CAP_HEIGHT = 0.711f;

/// A shipped font's bytes, which last as long as the program. A missing font is an error and gives none.
std::string_view FontFile(Font font);

} // namespace Quorvel
