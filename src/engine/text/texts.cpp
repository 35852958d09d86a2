/*
 * Answers text keys with a string in the language now set. The whole table is read from JSON on
 * the first lookup and holds the languages side by side, so changing language only moves an index
 * and raises a counter. A text empty in the current language gives way to the first one, and an
 * unknown key is reported and returned as it is. The UTF-8 helpers step through a string one
 * letter at a time and get past malformed bytes.
 */
#include "engine/text/texts.h"

#include "engine/base/console.h"
#include "engine/base/string_map.h"
#include "engine/device/device.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utf8proc.h>

namespace Quorvel::Texts {
namespace {

using Translations = std::array<std::string, LANGUAGES.size()>;

// Must keep the order of `LANGUAGES`, as one index serves both.
constexpr std::array<std::string_view, LANGUAGES.size()> LANGUAGE_NAMES{"English",  "Deutsch",   "Español", "Français",
                                                                        "Italiano", "Português", "Русский"};

std::size_t currentLanguage = 0;
int revision = 0;

// A key found in several files is merged: a later file replaces only the entries it has as
// strings. A value that is not an array still creates the key, with empty texts.
void ReadFile(const std::filesystem::path& path, StringMap<Translations>& table) {
    // With exceptions turned off, malformed JSON gives a discarded value, which the next check
    // turns away.
    const auto document = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (!document.is_object()) return Console::Error("{} is not a table of texts", path.string());
    for (const auto& [key, texts] : document.items()) {
        Translations& translations = table[key];
        for (std::size_t i = 0; texts.is_array() && i < std::min(texts.size(), translations.size()); ++i)
            if (texts[i].is_string()) translations[i] = texts[i].get<std::string>();
    }
}

const StringMap<Translations>& Table() {
    static const StringMap<Translations> table = [] {
        // A directory is listed in no fixed order. The set sorts the paths, so the same file wins
        // each time a key occurs twice.
        std::set<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Device::ShippedPath("data/texts"), error))
            if (entry.path().extension() == ".json") files.insert(entry.path());
        StringMap<Translations> all;
        for (const auto& file : files) ReadFile(file, all);
        return all;
    }();
    return table;
}

} // namespace

void SetLanguage(std::string_view code) {
    const auto found = std::ranges::find(LANGUAGES, code);
    const std::size_t language = found == LANGUAGES.end() ? 0 : found - LANGUAGES.begin();
    // Setting the same language again leaves the revision as it was.
    if (language != currentLanguage) ++revision;
    currentLanguage = language;
}

std::string_view Language() {
    return LANGUAGES[currentLanguage];
}

std::string_view LanguageName() {
    return LANGUAGE_NAMES[currentLanguage];
}

int Revision() {
    return revision;
}

const std::string& Get(std::string_view key) {
    if (const auto found = Table().find(key); found != Table().end()) {
        const std::string& text = found->second[currentLanguage];
        return text.empty() ? found->second.front() : text;
    }
    Console::Error("No text has the key \"{}\"", key);
    // Owns a copy of the key, since the caller's view may not last as long as the returned
    // reference. A set never moves its elements.
    static std::set<std::string> unknownKeys;
    return *unknownKeys.emplace(key).first;
}

bool Has(std::string_view key) {
    return Table().contains(key);
}

// Goes through the text once, so a "{1}" inside `first` is not replaced in turn. Without `second`,
// "{1}" vanishes.
std::string Get(std::string_view key, std::string_view first, std::string_view second) {
    std::string filled;
    for (std::string_view rest = Get(key); !rest.empty();) {
        if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            filled += rest[1] == '0' ? first : second;
            rest.remove_prefix(3);
        } else {
            // Copying byte by byte keeps longer letters whole, as no byte of theirs can equal '{'.
            filled += rest.front();
            rest.remove_prefix(1);
        }
    }
    return filled;
}

Letter FirstLetter(std::string_view text) {
    utf8proc_int32_t letter = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         utf8proc_ssize_t(text.size()), &letter);
    // An empty text gives length 0, so a loop over letters must stop by itself when nothing is
    // left.
    if (length <= 0) return {std::nullopt, std::min<std::size_t>(text.size(), 1)};
    return {char32_t(letter), std::size_t(length)};
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const auto [letter, length] = FirstLetter(text);
        if (!letter) {
            // A byte that begins no letter is kept unchanged.
            upper += text.front();
        } else if (*letter == U'ß') {
            // The library maps one letter to one letter, so this pair has to be written here.
            upper += "SS";
        } else {
            utf8proc_uint8_t bytes[4];
            upper.append(bytes, bytes + utf8proc_encode_char(utf8proc_toupper(utf8proc_int32_t(*letter)), bytes));
        }
        text.remove_prefix(length);
    }
    return upper;
}

} // namespace Quorvel::Texts
