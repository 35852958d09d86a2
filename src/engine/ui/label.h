#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace Quorvel {

struct ShapedText;
struct TextLayout;

/// Text in the object's rectangle, shrunk to fit it; a side of 0 sets no limit. It understands "\n", `<b>…</b>`,
/// `<color=#rrggbb>…</color>` and `<sprite=item/coin>`. The pointer goes through it.
///
/// The graphic's colour starts as the style's and is the text's colour; its alpha also fades outline and shadow.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    const std::string& Text() const;
    void SetText(std::string text);
    /// Shows the text of that key, and follows the language from then on, until `SetText`.
    void SetKey(std::string_view key);
    /// The text as the player reads it: cased by the style and without tags.
    std::string ShownText() const;

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// The room the text takes at full size, wrapped to the object's width if it wraps.
    Vec2 PreferredSize() const;
    /// The font size after shrinking.
    float FittedSize() const;

    void Draw(const DrawContext& context) override;

private:
    struct Cache;
    void FollowLanguage() const;
    const ShapedText& Shaped() const;
    const TextLayout& Layout(Vec2 room) const;

    TextStyle m_style;
    std::unique_ptr<Cache> m_cache;
};

} // namespace Quorvel
