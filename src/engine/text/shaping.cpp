/*
 * Turns marked-up text into a row of pieces measured in ems. Shape splits the text at its tags; a
 * span of words is decoded to code points, cut into runs that one font can draw, and shaped by
 * HarfBuzz. Each glyph then gets its kind from the character it came from, which tells spaces,
 * line ends and possible breaks apart. A sprite span becomes one piece that points into the list
 * of sprites beside the pieces. CanDraw and Verbatim use the same search for a font to show text
 * whose content is not known beforehand.
 */
#include "engine/text/shaping.h"

#include "engine/text/font_file.h"
#include "engine/text/markup.h"
#include "engine/text/texts.h"

#include <array>
#include <fmt/format.h>
#include <hb.h>
#include <utf8proc.h>

namespace Quorvel {
namespace {

using Kind = TextPiece::Kind;

// The scale given to HarfBuzz, so its whole-number results divide back into ems: an advance of
// 1024 is half an em.
constexpr int UNITS_PER_EM = 2048;
// In ems, as is the margin, which is added on both sides of a sprite.
constexpr float SPRITE_HEIGHT = 1.1f;
constexpr float SPRITE_MARGIN = 0.04f;

hb_font_t* ShaperOf(Font font) {
    static std::array<std::shared_ptr<hb_font_t>, 4> shapers;
    auto& shaper = shapers[std::size_t(font)];
    if (!shaper) {
        const std::string_view file = FontFile(font);
        // The blob only refers to the bytes, which FontFile keeps for as long as the program runs.
        hb_blob_t* blob = hb_blob_create(file.data(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        shaper.reset(hb_font_create(face), hb_font_destroy);
        hb_font_set_scale(shaper.get(), UNITS_PER_EM, UNITS_PER_EM);
        // The font holds the face and the face holds the blob, so only this function's own
        // references are given up here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return shaper.get();
}

/// Damaged bytes become the replacement character.
std::vector<hb_codepoint_t> Decode(std::string_view text) {
    std::vector<hb_codepoint_t> characters;
    while (!text.empty()) {
        const auto [character, length] = Texts::FirstLetter(text);
        // Dropping carriage returns makes a Windows line end count as one new line.
        if (character != U'\r') characters.push_back(character.value_or(0xfffd));
        text.remove_prefix(length);
    }
    return characters;
}

/// The fallback font is only read once a text needs a letter that the others lack.
std::optional<Font> FontWith(hb_codepoint_t character, Font wanted) {
    hb_codepoint_t glyph = 0;
    // ASCII is taken to be in the wanted font without a look, control characters included, so
    // spaces and line ends do not load further fonts.
    if (character < 0x80) return wanted;
    for (const Font font : {wanted, Font::Bold, Font::Slab, Font::Fallback})
        if (hb_font_get_nominal_glyph(ShaperOf(font), character, &glyph)) return font;
    return std::nullopt;
}

// A character that no font has stays with the wanted one, which then draws its missing-glyph
// shape.
Font FontFor(hb_codepoint_t character, Font wanted) {
    return FontWith(character, wanted).value_or(wanted);
}

/// Groups of digits, and the marks that French sets off with a space, stay on the line of what comes before.
bool BindsToPrevious(const std::vector<hb_codepoint_t>& text, std::size_t space) {
    // A space at either edge of the span has no neighbour on one side and stays an ordinary one.
    // Only this span is seen, not what lies beyond a tag.
    if (space == 0 || space + 1 == text.size()) return false;
    const auto isDigit = [](hb_codepoint_t c) { return c >= '0' && c <= '9'; };
    // Both spaces in "10 000 %" bind: the first stands between digits, the second before a listed
    // mark.
    return (isDigit(text[space - 1]) && isDigit(text[space + 1])) ||
           std::u32string_view(U"!?:;%€»").find(text[space + 1]) != std::u32string_view::npos;
}

Kind KindAt(const std::vector<hb_codepoint_t>& text, std::size_t at) {
    const auto isLetter = [&](std::size_t i) {
        // An index past the end counts as unassigned, hence as no letter, so a caller may ask
        // about the place after the last character.
        const auto category = i < text.size() ? utf8proc_category(int(text[i])) : UTF8PROC_CATEGORY_CN;
        return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LL;
    };
    switch (text[at]) {
    case '\n': return Kind::NewLine;
    case '\t':
    case ' ': return BindsToPrevious(text, at) ? Kind::FixedSpace : Kind::Space;
    case 0xa0:
    case 0x2009:
    case 0x202f: return Kind::FixedSpace;
    // A hyphen or a slash between two words may end a line: "well-" "known", "Check/" "Fold".
    case '-':
    // Only cased letters count, so the slash in "3/4" and the hyphen in "-5" stay plain glyphs.
    case '/': return at > 0 && isLetter(at - 1) && isLetter(at + 1) ? Kind::Hyphen : Kind::Glyph;
    default: return Kind::Glyph;
    }
}

// Appends the glyphs of text[begin, end). The piece comes by value as a template whose font and
// colour each glyph keeps.
void ShapeRun(const std::vector<hb_codepoint_t>& text, std::size_t begin, std::size_t end, TextPiece piece,
              float letterSpacing, ShapedText& shaped) {
    // Ligatures would defeat letter spacing.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Passing the whole text lets HarfBuzz see the characters around the run, and makes clusters
    // count from the start of the text, as KindAt needs.
    hb_buffer_add_codepoints(buffer.get(), text.data(), int(text.size()), unsigned(begin), int(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script. The language is set above so that it
    // does not come from the system's locale.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(ShaperOf(piece.font), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // A glyph made from several characters takes the kind of the first.
        piece.kind = KindAt(text, glyphs[i].cluster);
        piece.index = std::uint16_t(glyphs[i].codepoint);
        piece.advance = float(places[i].x_advance) / UNITS_PER_EM + letterSpacing;
        piece.offset = Vec2{places[i].x_offset, places[i].y_offset} / float(UNITS_PER_EM);
        shaped.pieces.push_back(piece);
    }
}

void AddWords(const TextSpan& span, const TextStyle& style, ShapedText& shaped) {
    // Bold tags change only the regular font; any other font stays as it is.
    const Font wanted = span.bold && style.font == Font::Regular ? Font::Bold : style.font;
    const std::vector<hb_codepoint_t> text = Decode(span.text);
    // The first character always matches its own font, so each run takes at least one and the loop
    // ends. A run in another font stops at an ASCII space, which goes back to the wanted font.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Font font = FontFor(text[begin], wanted);
        while (end < text.size() && FontFor(text[end], wanted) == font) ++end;
        ShapeRun(text, begin, end, {.font = font, .color = span.color}, style.letterSpacing, shaped);
    }
}

void AddSprite(const Sprite& sprite, const TextStyle& style, ShapedText& shaped) {
    // An empty sprite adds no piece, and its size is not divided by.
    if (!sprite) return;
    const Vec2 size = InlineSpriteSize(sprite);
    // The index is the place the sprite is about to take, so it must be read before the push
    // below. The offset centres the sprite on the capitals: (0.711 - 1.1) / 2 lowers it by about
    // 0.19 em.
    shaped.pieces.push_back({.kind = Kind::Sprite,
                             .index = std::uint16_t(shaped.sprites.size()),
                             .advance = size.x + 2 * SPRITE_MARGIN + style.letterSpacing,
                             .offset = {SPRITE_MARGIN, (CAP_HEIGHT - size.y) / 2}});
    shaped.sprites.push_back(sprite);
}

} // namespace

bool CanDraw(char32_t character) {
    // Control characters are ruled out here because FontWith accepts all of ASCII.
    return character >= 0x20 && character != 0x7f && FontWith(character, Font::Regular).has_value();
}

std::string Verbatim(std::string_view bytes) {
    std::string shown;
    while (!bytes.empty()) {
        const auto [character, length] = Texts::FirstLetter(bytes);
        if (!character)
            shown += fmt::format("\\x{:02X}", std::uint8_t(bytes.front()));
        else if (*character == '<')
            shown += ESCAPED_LESS_THAN;
        else if (!CanDraw(*character))
            shown += *character < 0x100 ? fmt::format("\\x{:02X}", std::uint32_t(*character))
                                        : fmt::format("\\u{{{:X}}}", std::uint32_t(*character));
        else
            shown += bytes.substr(0, length);
        bytes.remove_prefix(length);
    }
    return shown;
}

Vec2 InlineSpriteSize(const Sprite& sprite) {
    // Scales to the fixed height and keeps the proportions: 64 by 32 becomes 2.2 by 1.1 ems. The
    // height must not be zero.
    return sprite.Size() * (SPRITE_HEIGHT / sprite.Size().y);
}

ShapedText Shape(std::string_view markup, const TextStyle& style) {
    ShapedText shaped;
    // Spans are shaped one by one, so neither kerning nor the rules for spaces and hyphens reach
    // across a tag.
    for (const TextSpan& span : ParseMarkup(markup, style.upperCase))
        span.sprite.empty() ? AddWords(span, style, shaped) : AddSprite(span.sprite, style, shaped);
    return shaped;
}

} // namespace Quorvel
