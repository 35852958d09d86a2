#pragma once

#include <cstdint>
#include <string>

namespace Quorvel::Casino {

/// A value as it is printed on a chip: "500", "25K", "1M".
inline std::string ChipText(std::int64_t value) {
    if (value >= 1'000'000) return std::to_string(value / 1'000'000) + "M";
    if (value >= 1'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value);
}

} // namespace Quorvel::Casino
