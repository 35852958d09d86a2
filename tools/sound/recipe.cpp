/*
 * Turns recipe text into entries of a Cookbook and gathers the text of a recipe with all that it
 * uses. ReadRecipes hands the lines in order to ReadLine, which opens a recipe or adds to its
 * layers, and the word readers store values through tables of member pointers. Faults start in
 * Refuse as bare messages and gain folder and line number on the way out. Names after `use` are
 * not looked up while reading, so a recipe may use a later one; WholeSource checks them.
 */
#include "sound/recipe.h"

#include "sound/instruments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <sstream>
#include <stdexcept>

namespace Quorvel::Sound {
namespace {

using Text = std::string_view;

constexpr int MAX_USE_DEPTH = 16;
constexpr double MAX_PEAK = 0.95;

const std::map<Text, double Recipe::*> RECIPE_OPTIONS{
    {"peak", &Recipe::peak}, {"reverb", &Recipe::reverb}, {"room", &Recipe::room},
    {"loop", &Recipe::loop}, {"bpm", &Recipe::bpm},       {"swing", &Recipe::swing},
};
const std::map<Text, double Layer::*> NUMBER_OPTIONS{
    {"at", &Layer::at},         {"strum", &Layer::strum},     {"transpose", &Layer::transpose},
    {"attack", &Layer::attack}, {"fall", &Layer::fall},       {"release", &Layer::release},
    {"q", &Layer::resonance},   {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
    {"ratio", &Layer::ratio},   {"repeat", &Layer::repeat},   {"rise", &Layer::rise},
    {"jitter", &Layer::jitter}, {"detune", &Layer::detune},   {"vary", &Layer::vary},
    {"spread", &Layer::spread},
};
const std::map<Text, Sweep Layer::*> SWEEP_OPTIONS{
    {"gain", &Layer::gain},   {"pan", &Layer::pan},   {"lp", &Layer::lowPass},  {"hp", &Layer::highPass},
    {"bp", &Layer::bandPass}, {"rate", &Layer::rate}, {"index", &Layer::index}, {"every", &Layer::every},
};

[[noreturn]] void Refuse(Text fault, Text word) {
    throw std::runtime_error(fmt::format("{} \"{}\"", fault, word));
}

/// Cuts off and returns what follows the first `mark`, if there is one.
std::optional<Text> CutAt(Text& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == Text::npos) return std::nullopt;
    const Text rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

double Number(Text text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first foreign character, so the end is compared to refuse "2x". The
    // words "inf" and "nan" do parse, and the last test turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Refuse("not a number:", text);
    return value;
}

/// Hertz, from a number or a note such as "F#4".
double Pitch(Text text) {
    // The index of a letter is its distance from C in semitones, with spaces for the black keys: C
    // is 0, F is 5, A is 9.
    constexpr Text SCALE = "C D EF G A B";
    const std::size_t letter = text.empty() ? Text::npos : SCALE.find(text.front());
    if (letter == Text::npos) {
        if (Number(text) <= 0) Refuse("not a pitch:", text);
        return Number(text);
    }
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    const double octave = Number(text.substr(accidental ? 2 : 1));
    // A4 is 440 Hz, hence the 4 and the 9. "F#4" gives 5 + 1 - 9 = -3 semitones, so 440 *
    // 2^(-3/12), about 370 Hz.
    return 440 * std::exp2(octave - 4 + (int(letter) + accidental - 9) / 12.0);
}

Sweep ReadSweep(Text text, double (*read)(Text)) {
    const auto to = CutAt(text, '>');
    return {read(text), read(to.value_or(text))};
}

Step ReadStep(Text text, const Layer& layer) {
    Step step;
    if (const auto gain = CutAt(text, '@')) step.gain = Number(*gain);
    if (const auto count = CutAt(text, ':')) step.count = Number(*count);
    if (text == ".") return step;
    if (text != "x" && !layer.instrument) Refuse("a used recipe takes x, not", text);
    for (std::optional<Text> rest = text; rest;) {
        Text note = *rest;
        rest = CutAt(note, '+');
        step.pitches.push_back(note == "x" ? Sweep{DEFAULT_PITCH} : ReadSweep(note, Pitch));
    }
    return step;
}

void ReadLayerWord(Text word, Layer& layer) {
    if (word == "|") return;
    const auto value = CutAt(word, '=');
    if (!value)
        layer.steps.push_back(ReadStep(word, layer));
    else if (word == "len" && value == "loop")
        layer.drone = true;
    else if (word == "len")
        layer.length = Number(*value);
    else if (word == "step")
        layer.step = Number(*value);
    else if (NUMBER_OPTIONS.contains(word))
        layer.*NUMBER_OPTIONS.at(word) = Number(*value);
    else if (SWEEP_OPTIONS.contains(word))
        layer.*SWEEP_OPTIONS.at(word) = ReadSweep(*value, Number);
    else
        Refuse("unknown option", word);
}

void ReadRecipeWord(Text word, Recipe& recipe) {
    const auto value = CutAt(word, '=');
    if (!value || !RECIPE_OPTIONS.contains(word)) Refuse("unknown recipe option", word);
    if (Number(*value) < 0) Refuse("a negative", word);
    recipe.*RECIPE_OPTIONS.at(word) = Number(*value);
    recipe.peak = std::min(recipe.peak, MAX_PEAK);
    if (recipe.bpm == 0 || recipe.room == 0) Refuse("zero is no value for", word);
}

Layer BeginLayer(const std::string& folder, const std::string& first, std::istream& words) {
    Layer layer;
    if (first == "use") {
        words >> layer.used;
        // A bare name means the same folder: `use click` in "ui" becomes "ui/click".
        if (layer.used.find('/') == Text::npos) layer.used = folder + "/" + layer.used;
        return layer;
    }
    layer.instrument = FindInstrument(first);
    if (!layer.instrument) Refuse("unknown instrument", first);
    // The envelope starts as the instrument's own. It is set before the rest of the line is read,
    // so that options there can override it.
    layer.attack = layer.instrument->attack;
    layer.fall = layer.instrument->fall;
    layer.release = layer.instrument->release;
    return layer;
}

/// A "#" begins a comment only at the start of a word, since it is also the sharp sign.
std::string WithoutComment(const std::string& line) {
    std::istringstream words(line);
    std::string kept;
    for (std::string word; words >> word && !word.starts_with('#');) kept += word + " ";
    return kept;
}

// `recipe` refers to the caller's pointer, so a recipe opened by one line receives the lines after
// it. The pointer stays valid as the book grows, because a std::map does not move its entries.
void ReadLine(const std::string& folder, const std::string& line, Cookbook& book, Recipe*& recipe) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) return;
    if (word.ends_with(':')) {
        word.pop_back();
        const auto [entry, isNew] = book.try_emplace(folder + "/" + word);
        if (!isNew) Refuse("a second recipe named", word);
        recipe = &entry->second;
        while (words >> word) ReadRecipeWord(word, *recipe);
    } else {
        if (!recipe || (word == "|" && recipe->layers.empty())) Refuse("nothing comes before", word);
        if (word != "|") recipe->layers.push_back(BeginLayer(folder, word, words));
        while (words >> word) ReadLayerWord(word, recipe->layers.back());
    }
    recipe->source += line + "\n";
}

std::string SourceAtDepth(const Cookbook& book, const std::string& name, int depth) {
    if (!book.contains(name)) Refuse("no recipe is named", name);
    // Depth starts at 0, so a chain of 17 recipes passes and an 18th is refused. A circle gets
    // deeper with each use and ends here too.
    if (depth > MAX_USE_DEPTH) Refuse("a circle of uses runs through", name);
    std::string source = book.at(name).source;
    for (const Layer& layer : book.at(name).layers)
        if (!layer.instrument) source += SourceAtDepth(book, layer.used, depth + 1);
    return source;
}

} // namespace

double Sweep::Geometric(double u) const {
    // Equal ends return early, which also avoids 0 / 0 for a sweep left at zero. From 200 to 800
    // the middle is 200 * 4^0.5 = 400, not 500.
    return from == to ? from : from * std::pow(to / from, u);
}

void ReadRecipes(const std::string& folder, std::string_view text, Cookbook& book) {
    std::istringstream lines{std::string(text)};
    // Starts empty for each text, so the first words must name a recipe. When a line is refused,
    // what was read before it stays in the book.
    Recipe* recipe = nullptr;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            ReadLine(folder, WithoutComment(line), book, recipe);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("{}.snd:{}: {}", folder, number, fault.what()));
        }
    }
}

std::string WholeSource(const Cookbook& book, const std::string& name) {
    return SourceAtDepth(book, name, 0);
}

} // namespace Quorvel::Sound
