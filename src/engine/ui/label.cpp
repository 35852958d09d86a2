/*
 * Shows text shrunk to its rectangle, working out each stage only when it is needed. The text is
 * shaped first, and the layout and the preferred size are both made from the shaped text. Cache
 * holds these results, and a setter drops just those that its change makes stale. Questions about
 * the text first pass through FollowLanguage, so a label with a key picks up a new language when
 * it is next asked or drawn.
 */
#include "engine/ui/label.h"

#include "engine/text/markup.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"
#include "engine/text/texts.h"

namespace Quorvel {

/// The text, and what has been worked out from it. Nothing is worked out until somebody asks.
struct Label::Cache {
    std::string text;
    std::string key;
    int textsRevision = 0; // When `key` was looked up.
    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    Vec2 room{0, 0}; // The size that `layout` was made for.
    std::optional<Vec2> preferred;
    float preferredWidth = 0; // The width that `preferred` was worked out in.

    // The same text again keeps all the work done so far.
    void Show(std::string shown) {
        if (shown == text) return;
        text = std::move(shown);
        shaped.reset();
        Relayout();
    }
    // Keeps `shaped`, which does not depend on the room or the font size.
    void Relayout() {
        layout.reset();
        preferred.reset();
    }
};

Label::Label(std::string text, const TextStyle& style)
    : Graphic(false), m_style(style), m_cache(std::make_unique<Cache>(std::move(text))) {
    SetColor(style.color);
}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

const std::string& Label::Text() const {
    FollowLanguage();
    return m_cache->text;
}

// Clearing the key stops FollowLanguage from replacing this text later.
void Label::SetText(std::string text) {
    m_cache->key.clear();
    m_cache->Show(std::move(text));
}

void Label::SetKey(std::string_view key) {
    m_cache->key = key;
    m_cache->textsRevision = Texts::Revision();
    m_cache->Show(Texts::Get(m_cache->key));
}

void Label::FollowLanguage() const {
    if (m_cache->key.empty() || m_cache->textsRevision == Texts::Revision()) return;
    m_cache->textsRevision = Texts::Revision();
    m_cache->Show(Texts::Get(m_cache->key));
}

std::string Label::ShownText() const {
    std::string shown;
    for (const TextSpan& span : ParseMarkup(Text(), m_style.upperCase)) shown += span.text;
    return shown;
}

void Label::SetStyle(const TextStyle& style) {
    m_style = style;
    SetColor(style.color);
    m_cache->shaped.reset();
    m_cache->Relayout();
}

void Label::SetFontSize(float size) {
    if (size != m_style.size) m_cache->Relayout();
    m_style.size = size;
}

const ShapedText& Label::Shaped() const {
    FollowLanguage();
    if (!m_cache->shaped) m_cache->shaped = Shape(m_cache->text, m_style);
    return *m_cache->shaped;
}

const TextLayout& Label::Layout(Vec2 room) const {
    // Shaped must come first: it may follow a change of language, which drops the layout tested on
    // the next line.
    const ShapedText& shaped = Shaped();
    if (!m_cache->layout || room != m_cache->room) m_cache->layout = FitText(shaped, m_style, room);
    m_cache->room = room;
    return *m_cache->layout;
}

Vec2 Label::PreferredSize() const {
    const ShapedText& shaped = Shaped();
    const float width = Owner().Size().x;
    // Only the width matters here, since the text is laid out at the style's full size with no
    // limit on height.
    if (!m_cache->preferred || width != m_cache->preferredWidth)
        m_cache->preferred = LayOutText(shaped, m_style, m_style.size, width).extent;
    m_cache->preferredWidth = width;
    return *m_cache->preferred;
}

float Label::FittedSize() const {
    return Layout(Owner().Size()).fontSize;
}

void Label::Draw(const DrawContext& context) {
    // Text has already followed the language, so the later call to Shaped does not drop the layout
    // referred to below.
    if (Text().empty() || context.toWorld.IsFlat()) return;
    const TextLayout& layout = Layout(context.rect.Size());
    DrawText(context.painter, context.toWorld, context.rect, {Shaped(), layout, m_style, GetColor(), context.alpha});
}

} // namespace Quorvel
