#pragma once

#include <cstdint>
#include <limits>

/// Arithmetic on chips and diamonds that stops at the ends of the 64-bit range instead of wrapping.
namespace Quorvel::Casino::Money {

inline constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t MIN = -MAX;

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) || sum < MIN ? (a < 0 || b < 0 ? MIN : MAX) : sum;
}

constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    return Add(a, b < MIN ? MAX : -b);
}

constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) || product < MIN ? ((a < 0) != (b < 0) ? MIN : MAX) : product;
}

/// The whole part of a computed amount; 0 for what is not a number.
constexpr std::int64_t Truncate(double amount) {
    if (amount != amount) return 0;
    return amount >= 0x1p63 ? MAX : amount <= -0x1p63 ? MIN : std::int64_t(amount);
}

} // namespace Quorvel::Casino::Money
