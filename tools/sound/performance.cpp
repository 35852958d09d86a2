/*
 * Turns a recipe into a finished track. Perform plays the layers in turn into one track, then adds
 * reverb, fits the length and sets the level. A layer either plays notes through PlayNote or mixes
 * in another recipe, which Perform renders first. The layers share one set of dice seeded from the
 * recipe's source, so the order of the rolls is part of the sound: an added or moved roll changes
 * what follows.
 */
#include "sound/performance.h"

#include "bake/oven.h"
#include "sound/instruments.h"

#include <cmath>
#include <stdexcept>

namespace Quorvel::Sound {
namespace {

constexpr double DEFAULT_STEP = 0.1;
constexpr double DEFAULT_HELD_STEP = 0.5;
constexpr double MAX_NOTE_SECONDS = 120;

/// Plays one layer into the track. Its times are beats, which are seconds unless the recipe has a tempo.
class LayerPlayer {
public:
    LayerPlayer(const Cookbook& book, const Recipe& recipe, const Layer& layer, Dice& dice, Track& track)
        : m_recipe(recipe), m_layer(layer), m_dice(dice), m_track(track) {
        if (!layer.instrument) {
            // The other recipe is rendered once and brought to a level of 1, so the layer's gain
            // does not depend on that recipe's own peak.
            m_used = Perform(book, layer.used);
            m_used.Normalise(1);
        }
        m_step = layer.step.value_or(IsHeld() ? DEFAULT_HELD_STEP : DEFAULT_STEP);
    }

    void Play() {
        const std::vector<Step> steps = m_layer.steps.empty() ? std::vector{Step{{{DEFAULT_PITCH}}}} : m_layer.steps;
        double start = m_layer.at;
        for (int pass = 0; pass < m_layer.repeat; ++pass) {
            const double u = m_layer.repeat > 1 ? pass / (m_layer.repeat - 1) : 0;
            double beat = start;
            for (const Step& step : steps) {
                PlayStep(step, beat, u, m_layer.transpose + m_layer.rise * pass);
                beat += step.count * m_step;
            }
            // With an interval set, passes may overlap or leave gaps; otherwise each starts where
            // the steps of the last one ended.
            start = m_layer.every ? start + m_layer.every.Geometric(u) : beat;
        }
    }

private:
    bool IsHeld() const { return m_layer.instrument && m_layer.instrument->length == 0; }

    /// Swing delays the middle of each beat.
    double Seconds(double beat) const {
        const double within = beat - std::floor(beat);
        // Whole beats stay in place. With a swing of 1, beat 2.5 moves to 2.67, two thirds through
        // its beat, which at 120 beats a minute is 1.33 seconds.
        return (beat + m_recipe.swing / 3 * std::min(within, 1 - within)) * 60 / m_recipe.bpm;
    }

    double NoteSeconds(const Step& step, double beat) const {
        // A drone fills the loop whatever its step's count. Without a loop this gives 0, which
        // PlayStep rejects.
        if (m_layer.drone) return m_recipe.loop * 60 / m_recipe.bpm;
        if (m_layer.length) return *m_layer.length * step.count * 60 / m_recipe.bpm;
        // Taking the difference of two swung times lets the note end where the next step begins,
        // and half the release makes the two overlap.
        if (IsHeld()) return Seconds(beat + step.count * m_step) - Seconds(beat) + m_layer.release / 2;
        return m_layer.instrument->length * step.count;
    }

    void PlayStep(const Step& step, double beat, double u, double semitones) {
        // One roll moves the whole step, so a chord's notes stay together.
        double at = Seconds(beat) + m_layer.jitter * m_dice.Roll();
        // Keeps a chord's power about that of one note: four notes get half the gain each. The
        // floor of 1 covers a step without pitches.
        const double chordShare = 1 / std::sqrt(std::max(1.0, double(step.pitches.size())));
        for (const Sweep& pitch : step.pitches) {
            const double speed = std::exp2((semitones + m_layer.detune * m_dice.Roll()) / 12);
            // The absolute value means that a note is only ever softened: 0.3 gives factors from
            // 0.7 to 1.
            const double softening = m_layer.vary * std::abs(m_dice.Roll());
            const double gain = m_layer.gain.Linear(u) * step.gain * chordShare * (1 - softening);
            const double pan = m_layer.pan.Linear(u) + m_layer.spread * m_dice.Roll();
            if (m_layer.instrument) {
                const double seconds = NoteSeconds(step, beat);
                if (seconds <= 0 || seconds > MAX_NOTE_SECONDS) throw std::runtime_error("a note has no usable length");
                m_track.Mix(PlayNote(m_layer, {pitch.from * speed, pitch.to * speed}, seconds, m_dice), at, gain, pan);
            } else {
                m_track.Mix(m_used, at, gain, pan, speed);
            }
            at += m_layer.strum;
        }
    }

    const Recipe& m_recipe;
    const Layer& m_layer;
    Dice& m_dice;
    Track& m_track;
    Track m_used;
    double m_step = 0;
};

} // namespace

Track Perform(const Cookbook& book, const std::string& name) {
    const Recipe& recipe = book.at(name);
    // The seed comes from the source text, so an unchanged recipe rolls the same numbers each
    // time.
    Dice dice(Bake::Digest(recipe.source));
    Track track;
    for (const Layer& layer : recipe.layers) LayerPlayer(book, recipe, layer, dice, track).Play();
    // Reverb comes before the wrapping so that its tail is carried into the loop, and the level is
    // set last because both steps change it.
    if (recipe.reverb > 0) track.AddReverb(recipe.reverb, recipe.room);
    if (recipe.loop > 0)
        track.WrapInto(recipe.loop * 60 / recipe.bpm);
    else
        track.Trim();
    track.Normalise(recipe.peak);
    return track;
}

} // namespace Quorvel::Sound
