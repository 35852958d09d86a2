#pragma once

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace Quorvel {

/// A sprite over the object's rectangle, or a plain colour if it has none. A sprite with borders is nine-sliced; the
/// borders shrink in proportion when the rectangle is too small for them.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain, // Keeps its proportions, inside the rectangle.
        Cover,   // Keeps its proportions, cropped to the rectangle.
        Tile,
    };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite sprite = {}) : Graphic(true), m_sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    /// Gives the object the sprite's own size.
    void SetNativeSize();
    void SetFit(Fit fit) { m_fit = fit; }
    void SetBlend(Blend blend) { m_blend = blend; }
    void SetBorderScale(float scale) { m_borderScale = scale; }

    /// Shows only a share of the picture. The round fills begin at the top.
    void SetFill(Fill fill) { m_fill = fill; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    /// Draws outside the enclosing `Mask::Shape::Graphic` instead of inside it.
    void SetMaskInverted(bool inverted) { m_maskInverted = inverted; }
    bool IsMaskInverted() const { return m_maskInverted; }

    void Draw(const DrawContext& context) override;

private:
    Sprite m_sprite;
    Fit m_fit = Fit::Stretch;
    Fill m_fill = Fill::FromLeft;
    Blend m_blend = Blend::Normal;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    bool m_maskInverted = false;
};

} // namespace Quorvel
