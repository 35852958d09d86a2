/*
 * Keeps one set of generators for the whole process, a shared one and one per feature name, all
 * seeded from a single number, and turns a stepped 64-bit counter into whole numbers and
 * fractions. Each kind of draw rests on `Next`, which moves only the generator it is called on.
 * `Reseed` replaces the generators before it raises its signal, because listeners may draw from
 * them at once.
 */
#include "engine/base/random.h"

#include <map>
#include <random>
#include <string>

namespace Quorvel {

namespace {

struct Sources {
    std::uint64_t seed = std::uint64_t{std::random_device{}()} << 32 | std::random_device{}();
    Random shared{seed};
    // Nodes of a map never move, so a reference handed out by `Stream` outlives later insertions.
    std::map<std::string, Random, std::less<>> streams;
};

// FNV-1a of the name, so that each stream starts elsewhere in the sequence.
std::uint64_t StreamSeed(std::uint64_t seed, std::string_view feature) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : feature) hash = (hash ^ std::uint8_t(c)) * 0x100000001b3;
    return seed ^ hash;
}

Sources& TheSources() {
    static Sources sources;
    return sources;
}

} // namespace

Random& Random::Shared() {
    return TheSources().shared;
}

Random& Random::Stream(std::string_view feature) {
    Sources& sources = TheSources();
    if (const auto found = sources.streams.find(feature); found != sources.streams.end()) return found->second;
    return sources.streams.emplace(std::string(feature), Random(StreamSeed(sources.seed, feature))).first->second;
}

void Random::Reseed(std::uint64_t seed) {
    Sources& sources = TheSources();
    sources.seed = seed;
    sources.shared = Random(seed);
    // In place, so that a stream that someone holds stays valid.
    for (auto& [feature, stream] : sources.streams) stream = Random(StreamSeed(seed, feature));
    Reseeded().Raise();
}

Signal<>& Random::Reseeded() {
    static Signal<> signal;
    return signal;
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
    // This is 2^64 modulo the span, the number of draws that would favour some results. For a span
    // of 10 it is 6, so draws 0 to 5 are drawn again and each remainder is equally likely.
    const std::uint64_t unevenBelow = (0 - span) % span;
    std::uint64_t draw = Next();
    while (draw < unevenBelow) draw = Next();
    return std::int64_t(std::uint64_t(low) + draw % span);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    // The top 24 bits, which a float holds exactly; the largest, 2^24 - 1, gives exactly 1.
    return float(Next() >> 40) / float((1 << 24) - 1);
}

} // namespace Quorvel
