/*
 * Checks the source of a sprite when it is constructed, and later renders it to a PNG through the
 * rsvg-convert program. Tags and attributes are found by searching the text, not by parsing XML.
 * Render joins the shared definitions to the picture before it checks the ids, because a picture
 * may use paints that only those definitions hold.
 */
#include "art/picture.h"

#include "bake/files.h"

#include <cctype>
#include <cmath>
#include <fmt/core.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvel::Art {
namespace {

constexpr auto NONE = std::string_view::npos;

std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    // If the first search fails, this one starts past the end and fails too, so one test covers
    // both.
    const std::size_t end = svg.find('>', start);
    if (end == NONE) throw std::runtime_error("no <svg> element");
    return svg.substr(start, end + 1 - start);
}

std::size_t RootTagEnd(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    // Works because the tag is a view into the same characters as svg.
    return tag.data() + tag.size() - svg.data();
}

/// The quoted values of every attribute of that name.
std::vector<std::string_view> Attributes(std::string_view text, const std::string& name) {
    std::vector<std::string_view> values;
    const std::string opening = name + "=";
    // Starts at 1 so that the character before a match exists.
    for (std::size_t at = text.find(opening, 1); at != NONE; at = text.find(opening, at + 1)) {
        const std::size_t quote = at + opening.size();
        // Rejects the width= inside stroke-width=, but accepts the href= in xlink:href=.
        const bool whole = std::isspace(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == ':';
        if (whole && quote < text.size())
            values.push_back(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
    }
    return values;
}

std::istringstream Numbers(std::string_view tag, const std::string& attribute, std::string_view fallback) {
    const auto values = Attributes(tag, attribute);
    return std::istringstream(std::string(values.empty() ? fallback : values.front()));
}

/// The renderer would silently leave out a shape with any of these faults.
void Check(std::string_view svg) {
    if (svg.find("<feDropShadow") != NONE) throw std::runtime_error("feDropShadow is not drawn: use url(#shadow)");
    const auto defined = Attributes(svg, "id");
    const std::set<std::string_view> ids(defined.begin(), defined.end());
    const auto require = [&ids](std::string_view id) {
        if (!ids.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    };
    constexpr std::string_view URL = "url(#";
    for (std::size_t at = svg.find(URL); at != NONE; at = svg.find(URL, at + 1))
        require(svg.substr(at + URL.size(), svg.find(')', at) - at - URL.size()));
    for (const std::string_view link : Attributes(svg, "href"))
        if (link.starts_with('#')) require(link.substr(1));
}

// Takes its own copy of the words, because the argument list needs pointers to writable text that
// lives until the child has ended.
bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // No shell is involved, so spaces in a path need no quoting. The status is 0 only for a normal
    // exit with code 0, not for a signal.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Picture::Picture(std::string name, std::string svg) : m_name(std::move(name)), m_svg(std::move(svg)) {
    const auto require = [this](bool holds, std::string_view fault) {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", m_name, fault));
    };
    // Spaces separate the fields of the index line, so one in the name would shift them.
    require(m_name.find_first_of(" \t\n") == NONE, "a name has no spaces");
    require(m_svg.find("<svg") != NONE, "no <svg> element");
    const std::string_view tag = RootTag(m_svg);
    require(Numbers(tag, "width", "") >> m_width && m_width > 0, "no width");
    require(Numbers(tag, "height", "") >> m_height && m_height > 0, "no height");
    require(Numbers(tag, "data-scale", "1") >> m_scale && m_scale > 0, "data-scale is not a positive number");
    // Without the attribute the four borders are 0; with it, fewer than four numbers throw.
    auto slice = Numbers(tag, "data-slice", "0 0 0 0");
    for (float& border : m_slice) require(slice >> border && border >= 0, "data-slice is not four borders");
}

std::string_view Picture::Inside(std::string_view svg) {
    const std::size_t start = RootTagEnd(svg);
    // Ends at the last closing tag, so a nested svg element stays whole.
    return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string Picture::IndexLine() const {
    return fmt::format("{} {:g} {:g} {:g} {:g} {:g} {:g}\n", m_name, m_width, m_height, m_slice[0], m_slice[1],
                       m_slice[2], m_slice[3]);
}

void Picture::Render(std::string_view definitions, const std::filesystem::path& png) const {
    const std::string whole = std::string(m_svg).insert(RootTagEnd(m_svg), definitions);
    Check(whole);
    const std::string source = png.string() + ".svg";
    Bake::WriteFile(source, whole);
    // 25 units at scale 0.5 give 13 pixels, while the index still says 25. The lower limit of 1
    // keeps a tiny picture from having no pixels.
    const auto pixels = [this](float units) { return std::to_string(std::max(1L, std::lround(units * m_scale))); };
    const bool rendered =
        RunProgram({"rsvg-convert", "-w", pixels(m_width), "-h", pixels(m_height), "-o", png, source});
    // Removed before the throw, so a failed conversion leaves no source beside the PNG.
    std::filesystem::remove(source);
    if (!rendered) throw std::runtime_error("rsvg-convert failed");
}

} // namespace Quorvel::Art
