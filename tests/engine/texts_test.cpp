/*
 * Checks the shipped text tables against each other, then the language switch and the conversion
 * to upper case. The language is state shared by the whole program, so a test that sets it leaves
 * it set for those that follow.
 */
#include "engine/device/device.h"
#include "engine/text/texts.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace Quorvel {
namespace {

// Each entry runs from the opening brace up to the closing one: "{0} of {1}" gives "{0" and "{1".
// As a set it ignores order and repeats, so a translation may move its placeholders.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

TEST(Texts, EveryKeyIsDefinedOnceAndInEveryLanguage) {
    using Json = nlohmann::json;
    std::map<std::string, std::string> homes;
    for (const auto& file : std::filesystem::directory_iterator(Device::ShippedPath("data/texts"))) {
        const std::string name = file.path().filename();
        // Keys are caught while parsing, because the finished table holds a repeated key just
        // once. Returning true keeps every value.
        const Json table = Json::parse(std::ifstream(file.path()), [&](int, Json::parse_event_t event, Json& key) {
            if (event == Json::parse_event_t::key) {
                const auto [home, isNew] = homes.emplace(key.get<std::string>(), name);
                EXPECT_TRUE(isNew) << key << " is in " << home->second << " and in " << name;
            }
            return true;
        });
        for (const auto& [key, value] : table.items()) {
            const auto texts = value.get<std::vector<std::string>>();
            EXPECT_EQ(texts.size(), Texts::LANGUAGES.size()) << name << ": " << key;
            for (const std::string& text : texts) {
                EXPECT_FALSE(text.empty()) << name << ": " << key;
                EXPECT_EQ(Placeholders(text), Placeholders(texts.front())) << name << ": " << key << ": " << text;
            }
        }
    }
    // Without this an empty folder would pass.
    EXPECT_FALSE(homes.empty());
}

TEST(Texts, RevisionFollowsTheLanguageAndAnUnknownOneIsEnglish) {
    Texts::SetLanguage("ru");
    const int revision = Texts::Revision();
    Texts::SetLanguage("ru");
    EXPECT_EQ(Texts::Revision(), revision);
    EXPECT_EQ(Texts::LanguageName(), "Русский");
    Texts::SetLanguage("xx");
    // The fallback from Russian to English is a real change of language, so the revision moves.
    EXPECT_NE(Texts::Revision(), revision);
    EXPECT_EQ(Texts::Language(), "en");
}

TEST(Texts, UpperCaseKnowsAccentsAndCyrillicAndKeepsBrokenBytes) {
    // The result may be longer than the text, as ß becomes two letters. The byte ff is never valid
    // in UTF-8 and passes through unchanged.
    EXPECT_EQ(Texts::ToUpper("große prêmio ёж 5€ \xff!"), "GROSSE PRÊMIO ЁЖ 5€ \xff!");
}

} // namespace
} // namespace Quorvel
