#pragma once

#include "sound/recipe.h"

#include <random>

namespace Quorvel::Sound {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr double DEFAULT_PITCH = 440;

/// Random numbers from -1 to 1, the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}
    double Roll() { return double(m_engine() >> 11) * 0x1p-52 - 1; }

private:
    std::mt19937_64 m_engine;
};

/// One of the sine waves that make up a tone.
struct Partial {
    double ratio;
    double level;
    /// Decibels that it loses over the note, beyond the note's own fall.
    double damping = 0;
};

struct Instrument {
    enum class Kind { Partials, Noise, Fm, Brass };

    Kind kind;
    /// Seconds, or 0 for an instrument whose notes are held for their steps.
    double length;
    double attack;
    double fall;
    double release;
    std::vector<Partial> partials = {};
    /// The level of the burst of noise with which it is struck.
    double strike = 0;
};

const Instrument* FindInstrument(std::string_view name);

/// One note of a layer, in mono. A drone lasts `seconds` and a little more, to be laid over its own beginning.
std::vector<float> PlayNote(const Layer& layer, Sweep pitch, double seconds, Dice& dice);

} // namespace Quorvel::Sound
