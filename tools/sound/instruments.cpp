/*
 * Synthesises single notes. For each sample, PlayNote takes a raw value from an oscillator, sends
 * it through up to three filters in series and shapes it with an envelope, while the sweeps follow
 * the progress through the note. Oscillator and filters carry state from sample to sample, so each
 * note has its own and must be computed in order. Randomness comes from the caller's dice, whose
 * state therefore decides the result and moves on with each roll.
 */
#include "sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::Sound {
namespace {

using Kind = Instrument::Kind;

constexpr double TAU = 2 * std::numbers::pi;
// This lies below half the sample rate, 22050. Partials above it are left out, as they would fold
// back as false tones, and filter cutoffs stop here, before the tangent in Filter runs off to
// infinity.
constexpr double HIGHEST_PITCH = 18000;
constexpr double DRONE_OVERLAP = 0.1;
constexpr double STRIKE_SECONDS = 0.0015;

/// Every `stride`th harmonic, weakening with a power of its number.
std::vector<Partial> Harmonics(int highest, int stride, double slope, double damping = 0) {
    std::vector<Partial> partials;
    // A stride of 2 keeps the odd harmonics: with a slope of 2 their levels are 1, 1/9, 1/25 and
    // so on. Damping grows from 0 at the fundamental; at 11, the third harmonic loses 22 decibels
    // more.
    for (int n = 1; n <= highest; n += stride) partials.push_back({double(n), std::pow(n, -slope), damping * (n - 1)});
    return partials;
}

// clang-format off
const std::map<std::string_view, Instrument> INSTRUMENTS{
    //            kind            length attack  fall release
    {"sine",     {Kind::Partials, 0.3,   0.003,  50,  0.01, {{1, 1}}}},
    {"triangle", {Kind::Partials, 0.3,   0.003,  50,  0.01, Harmonics(15, 2, 2)}},
    {"square",   {Kind::Partials, 0.3,   0.003,  50,  0.01, Harmonics(39, 2, 1)}},
    {"saw",      {Kind::Partials, 0.3,   0.003,  50,  0.01, Harmonics(40, 1, 1)}},
    {"fm",       {Kind::Fm,       0.5,   0.003,  50,  0.01}},
    {"noise",    {Kind::Noise,    0.2,   0.001,  50,  0.005}},
    {"bell",     {Kind::Partials, 1.2,   0.001,  55,  0.05, {{1, 1}, {1.003, .3}, {2, .4, 15}, {2.76, .3, 35}, {4.07, .16, 60}, {5.4, .12, 90}}, 0.05}},
    {"glass",    {Kind::Partials, 0.7,   0.001,  55,  0.03, {{1, 1}, {2.32, .35, 25}, {4.25, .18, 60}, {6.63, .08, 100}}, 0.03}},
    {"metal",    {Kind::Partials, 0.35,  0.0003, 55,  0.02, {{1, 1}, {1.012, .5}, {1.73, .7, 10}, {2.33, .55, 20}, {3.91, .3, 40}, {4.11, .25, 50}}, 0.4}},
    {"wood",     {Kind::Partials, 0.08,  0.0003, 55,  0.005, {{1, 1}, {2.57, .45, 40}, {4.2, .2, 90}}, 0.35}},
    {"clay",     {Kind::Partials, 0.045, 0.0002, 55,  0.005, {{1, 1}, {1.47, .8, 10}, {2.09, .6, 25}, {2.93, .4, 40}, {3.8, .2, 60}}, 0.9}},
    {"drum",     {Kind::Partials, 0.4,   0.001,  55,  0.02, {{1, 1}, {1.5, .45, 20}, {1.99, .3, 40}, {2.44, .15, 70}}, 0.2}},
    {"mallet",   {Kind::Partials, 0.6,   0.002,  50,  0.03, {{1, 1}, {4, .28, 45}, {10, .05, 160}}, 0.02}},
    {"pluck",    {Kind::Partials, 0.7,   0.002,  45,  0.03, Harmonics(14, 1, 1.2, 11), 0.05}},
    {"keys",     {Kind::Partials, 0,     0.004,  13,  0.12, {{1, 1}, {2, .38, 8}, {3, .13, 16}, {4, .08, 26}, {5, .03, 40}, {7, .035, 120}}}},
    {"bass",     {Kind::Partials, 0,     0.008,  13,  0.05, Harmonics(8, 1, 1.35, 7), 0.015}},
    {"pad",      {Kind::Partials, 0,     0.3,    2,   0.4,  {{.998, .6}, {1.002, .6}, {1.997, .2}, {2.004, .2}, {3, .1}, {4.003, .04}}}},
    {"brass",    {Kind::Brass,    0,     0.025,  4,   0.06, Harmonics(16, 1, 0.9)}},
};
// clang-format on

double Decibels(double change) {
    // Turns a change in decibels into a factor: -20 gives 0.1, and 0 gives 1.
    return std::exp(change * std::numbers::ln10 / 20);
}

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Output Run(double input, double hertz, double resonance) {
        // The tangent is worked out anew only when the cutoff changes, so a filter that is not
        // swept pays for it once.
        if (hertz != m_hertz) m_gain = std::tan(TAU / 2 * std::min(m_hertz = hertz, HIGHEST_PITCH) / SAMPLE_RATE);
        const double damping = 1 / resonance;
        // Solves the feedback for the present sample instead of using the previous output, which
        // keeps the filter stable at high or moving cutoffs.
        const double high = (input - (damping + m_gain) * m_band - m_low) / (1 + m_gain * (damping + m_gain));
        const double band = m_gain * high + m_band;
        const double low = m_gain * band + m_low;
        m_band = m_gain * high + band;
        m_low = m_gain * band + low;
        // The band is scaled by the damping so that its peak stays at 1 whatever the resonance.
        return {low, band * damping, high};
    }

private:
    double m_hertz = 0;
    double m_gain = 0;
    double m_band = 0;
    double m_low = 0;
};

/// The raw wave of an instrument, before filters and envelope.
class Oscillator {
public:
    Oscillator(const Layer& layer, double seconds, Dice& dice) : m_layer(layer), m_dice(dice) {
        for (const Partial& partial : layer.instrument->partials) {
            // The partial's loss is spread evenly over the note's samples: 40 decibels in one
            // second is 40 / 44100 for each. A drone's partials keep their level, or its end would
            // not match its beginning.
            const double decay = layer.drone ? 1 : Decibels(-partial.damping / (seconds * SAMPLE_RATE));
            m_partials.push_back({partial.ratio, partial.level, decay});
        }
    }

    double Next(double hertz, double time, double progress) {
        const Instrument& instrument = *m_layer.instrument;
        if (instrument.kind == Kind::Noise) return m_dice.Roll() * 1.5;
        // The phase is summed step by step, so a sweeping pitch bends the wave without a jump.
        m_phase += TAU * hertz / SAMPLE_RATE;
        if (instrument.kind == Kind::Fm)
            return std::sin(m_phase + m_layer.index.Linear(progress) * std::sin(m_phase * m_layer.ratio));

        // A horn's upper harmonics bloom just after the note begins.
        const double dulling = instrument.kind == Kind::Brass ? 0.84 - 0.6 * std::exp(-time / 0.035) : 1;
        double sum = 0;
        // The dulling is applied once more for each further partial. In brass the third one starts
        // at 0.24 squared, about 0.06, and settles towards 0.84 squared, about 0.71.
        double brightness = 1;
        for (Ringing& partial : m_partials) {
            if (partial.ratio * hertz < HIGHEST_PITCH)
                sum += brightness * partial.level * std::sin(m_phase * partial.ratio);
            // A partial too high to sound fades all the same, so it returns at the right level if
            // the pitch falls.
            partial.level *= partial.decay;
            brightness *= dulling;
        }
        // After ten time constants, 15 milliseconds, the burst is below a twentieth of a
        // thousandth and is dropped. The dice roll even for a strike of 0, so changing a strike
        // leaves later rolls as they were.
        if (time < 10 * STRIKE_SECONDS) sum += instrument.strike * m_dice.Roll() * std::exp(-time / STRIKE_SECONDS);
        return sum;
    }

private:
    struct Ringing {
        double ratio, level, decay;
    };

    const Layer& m_layer;
    Dice& m_dice;
    std::vector<Ringing> m_partials;
    double m_phase = 0;
};

// Rises smoothly from 0 to 1, flat at both ends. A length of 0 gives 1 at once and avoids a
// division by zero.
double Ramp(double time, double length) {
    const double u = length > 0 ? std::clamp(time / length, 0.0, 1.0) : 1;
    return u * u * (3 - 2 * u);
}

double Envelope(const Layer& layer, double time, double seconds) {
    if (layer.drone) {
        // The tail fades out as the beginning fades in: 0.05 seconds into either, both stand at
        // 0.5 and add up to 1 when laid over each other.
        const double level = std::min({1.0, time / DRONE_OVERLAP, 1 - (time - seconds) / DRONE_OVERLAP});
        // Two noises add by their power, a wave and its copy by their height.
        return layer.instrument->kind == Kind::Noise ? std::sqrt(std::max(level, 0.0)) : level;
    }
    // The fall is linear in decibels once the attack is over: with a fall of 50, the note is 25
    // down halfway. A plain note's time stays below its length, so the divisor is positive
    // whenever it is used.
    const double fallen = time > layer.attack ? (time - layer.attack) / (seconds - layer.attack) : 0;
    return Ramp(time, layer.attack) * Decibels(-layer.fall * fallen) * Ramp(seconds - time, layer.release);
}

/// The nearest frequency that fits into the time a whole number of times.
Sweep WholeCycles(Sweep hertz, double seconds) {
    // For 440.3 hertz over 2 seconds, 880.6 cycles become 881, hence 440.5 hertz. At least one
    // cycle is kept, and only the start of the sweep is used.
    return {std::max(1.0, std::round(hertz.from * seconds)) / seconds};
}

} // namespace

// The pointer leads into a constant table and stays valid while the program runs; an unknown name
// gives null.
const Instrument* FindInstrument(std::string_view name) {
    const auto found = INSTRUMENTS.find(name);
    return found == INSTRUMENTS.end() ? nullptr : &found->second;
}

std::vector<float> PlayNote(const Layer& layer, Sweep pitch, double seconds, Dice& dice) {
    // A drone's pitch and wobble must both end in the phase in which they began, or its seam would
    // be heard.
    const Sweep rate = layer.drone ? WholeCycles(layer.rate, seconds) : layer.rate;
    if (layer.drone) pitch = WholeCycles(pitch, seconds);
    std::vector<float> samples(std::size_t((seconds + (layer.drone ? DRONE_OVERLAP : 0)) * SAMPLE_RATE));
    Oscillator oscillator(layer, seconds, dice);
    Filter lowPass, highPass, bandPass;
    double wobblePhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / SAMPLE_RATE;
        // Progress stops at 1, so the sweeps hold their last value through a drone's tail.
        const double u = std::min(time / seconds, 1.0);
        wobblePhase += TAU * rate.Linear(u) / SAMPLE_RATE;
        const double wobble = std::sin(wobblePhase);
        // Vibrato is in semitones to either side: 1 swings the pitch by a factor of about 1.06.
        double value = oscillator.Next(pitch.Geometric(u) * std::exp2(layer.vibrato * wobble / 12), time, u);
        if (layer.lowPass) value = lowPass.Run(value, layer.lowPass.Geometric(u), layer.resonance).low;
        if (layer.highPass) value = highPass.Run(value, layer.highPass.Geometric(u), layer.resonance).high;
        if (layer.bandPass) value = bandPass.Run(value, layer.bandPass.Geometric(u), layer.resonance).band;
        // Tremolo only lowers the level: 0.4 moves it between 0.6 and 1.
        samples[i] = float(value * Envelope(layer, time, seconds) * (1 - layer.tremolo * (0.5 - 0.5 * wobble)));
    }
    return samples;
}

} // namespace Quorvel::Sound
