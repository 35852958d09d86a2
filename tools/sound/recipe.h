#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The synthesiser; docs/sounds.md describes its language. Everything here throws `std::runtime_error` on failure.
namespace Quorvel::Sound {

struct Instrument;

/// A value that may change over a note or a run of repeats, written "from>to".
struct Sweep {
    double from = 0;
    double to = from;

    double Linear(double u) const { return from + (to - from) * u; }
    /// By equal ratios, as the ear hears pitch and tempo.
    double Geometric(double u) const;
    explicit operator bool() const { return from > 0 && to > 0; }
};

/// A note, a chord or, with no pitches, a rest.
struct Step {
    std::vector<Sweep> pitches;
    double count = 1;
    double gain = 1;
};

struct Layer {
    /// None for a layer that plays the recipe `used`.
    const Instrument* instrument = nullptr;
    std::string used;
    std::vector<Step> steps;

    double at = 0;
    std::optional<double> step;
    std::optional<double> length;
    bool drone = false;
    double strum = 0;
    double transpose = 0;
    Sweep gain{1};
    Sweep pan{0};

    double attack = 0;
    double fall = 0;
    double release = 0;
    Sweep lowPass;
    Sweep highPass;
    Sweep bandPass;
    double resonance = 0.707;
    double vibrato = 0;
    double tremolo = 0;
    Sweep rate{5.5};
    double ratio = 2;
    Sweep index{2};

    double repeat = 1;
    Sweep every;
    double rise = 0;
    double jitter = 0;
    double detune = 0;
    double vary = 0;
    double spread = 0;
};

struct Recipe {
    /// Its words, without comments and layout.
    std::string source;
    std::vector<Layer> layers;
    double peak = 0.6;
    double reverb = 0;
    double room = 1;
    double loop = 0;
    double bpm = 60;
    double swing = 0;
};

using Cookbook = std::map<std::string, Recipe>;

/// Adds the recipes of "<folder>.snd" as "<folder>/<name>".
void ReadRecipes(const std::string& folder, std::string_view text, Cookbook& book);
/// The source of a recipe and of all that it uses. It refuses unknown and circular uses.
std::string WholeSource(const Cookbook& book, const std::string& name);

} // namespace Quorvel::Sound
