#include "engine/base/random.h"

#include <random>

namespace Quorvel {

Random& Random::Shared() {
    static Random shared(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return shared;
}

// A counter with a golden-ratio step, scrambled by two multiply-and-shift rounds.
std::uint64_t Random::Next() {
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

std::int64_t Random::Range(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = std::uint64_t(high) - std::uint64_t(low);
    const std::uint64_t unevenBelow = (0 - span) % span;
    std::uint64_t draw = Next();
    while (draw < unevenBelow) draw = Next();
    return std::int64_t(std::uint64_t(low) + draw % span);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    return float(Next() >> 40) / float((1 << 24) - 1);
}

} // namespace Quorvel
