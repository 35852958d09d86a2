#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The game's texts. Each "data/texts/*.json" maps keys to an array with one text for each of `LANGUAGES`.
namespace Quorvel::Texts {

inline constexpr std::array<std::string_view, 7> LANGUAGES{"en", "de", "es", "fr", "it", "pt-BR", "ru"};

/// An unknown code gives English.
void SetLanguage(std::string_view code);
std::string_view Language();
/// The current language's name in that language.
std::string_view LanguageName();
/// Changes whenever the language does.
int Revision();

/// Falls back on English. An unknown key is an error and stands for itself.
const std::string& Get(std::string_view key);
bool Has(std::string_view key);
/// The text with "{0}" and "{1}" replaced.
std::string Get(std::string_view key, std::string_view first, std::string_view second = {});

std::string ToUpper(std::string_view text);

/// The letter that a text in UTF-8 begins with, and the bytes it takes; a byte that begins no letter takes one byte and
/// gives no letter.
struct Letter {
    std::optional<char32_t> code;
    std::size_t length;
};
Letter FirstLetter(std::string_view text);

} // namespace Quorvel::Texts
