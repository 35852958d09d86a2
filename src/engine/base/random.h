#pragma once

#include "engine/base/signal.h"

#include <cstdint>
#include <string_view>

namespace Quorvel {

/// A uniform random source whose sequence depends on its seed alone, on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The game's own source. Rules take a `Random&` instead, so that tests can seed them.
    static Random& Shared();
    /// A feature's own source, named for its folder: what one feature draws never changes what another draws after
    /// the same seed, so a scripted outcome survives changes elsewhere.
    static Random& Stream(std::string_view feature);
    /// Seeds the shared source, and every stream afresh from the same seed.
    static void Reseed(std::uint64_t seed);
    /// Raised after each `Reseed`. What was drawn once, when its owner was made, and goes on shaping what is drawn
    /// later, is drawn again here, so that the same seed gives the same play from then on whatever came before.
    static Signal<>& Reseeded();

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high) { return int(Range(std::int64_t{low}, std::int64_t{high})); }
    std::int64_t Range(std::int64_t low, std::int64_t high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();

    std::uint64_t Next();

private:
    std::uint64_t m_state;
};

} // namespace Quorvel
