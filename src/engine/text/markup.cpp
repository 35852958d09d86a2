#include "engine/text/markup.h"

#include "engine/text/texts.h"

namespace Quorvel {

std::vector<TextSpan> ParseMarkup(std::string_view text, bool upperCase) {
    // The few tags the texts use: <b>…</b>, <color=#rrggbb>…</color>, which nest, <sprite=name>, and <lt> for a "<"
    // that must not open one. Each tag ends the span before it; anything else between < and > stays in the text as
    // written.
    constexpr std::string_view COLOR = "color=", SPRITE = "sprite=";
    std::vector<TextSpan> spans;
    std::vector<std::optional<Color>> colors{std::nullopt};
    bool bold = false;
    std::size_t begin = 0;
    const auto endSpan = [&](std::size_t end, std::size_t next) {
        const std::string_view words = text.substr(begin, end - begin);
        if (!words.empty())
            spans.push_back({upperCase ? Texts::ToUpper(words) : std::string(words), {}, bold, colors.back()});
        begin = next;
    };

    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', std::max(open + 1, begin))) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (tag == "b" || tag == "/b") {
            endSpan(open, close + 1);
            bold = tag == "b";
        } else if (const auto color = tag.starts_with(COLOR) ? Color::Parse(tag.substr(COLOR.size())) : std::nullopt) {
            endSpan(open, close + 1);
            colors.push_back(color);
        } else if (tag == "/color") {
            endSpan(open, close + 1);
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == ESCAPED_LESS_THAN.substr(1, ESCAPED_LESS_THAN.size() - 2)) {
            endSpan(open, close + 1);
            spans.push_back({"<", {}, bold, colors.back()});
        } else if (tag.starts_with(SPRITE)) {
            endSpan(open, close + 1);
            spans.push_back({{}, std::string(tag.substr(SPRITE.size()))});
        }
    }
    endSpan(text.size(), text.size());
    return spans;
}

} // namespace Quorvel
