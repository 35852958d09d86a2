#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace Quorvel {

class Painter;

struct DrawContext {
    Painter& painter;
    Affine toWorld; // From the object's own space.
    Rect rect;      // The object's rectangle, in its own space.
    float alpha;    // The product of the group alphas.
    float artScale; // See `Object::ArtScale`.
};

/// Something drawn. An object has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = Clamp01(alpha); }

    /// Whether its rectangle stops the pointer, however transparent it is.
    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocks) { m_blocksInput = blocks; }

    virtual void Draw(const DrawContext& context) = 0;

protected:
    explicit Graphic(bool blocksInput) : m_blocksInput(blocksInput) {}

private:
    Color m_color = WHITE;
    bool m_blocksInput;
};

} // namespace Quorvel
