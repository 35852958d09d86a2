#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Quorvel {

/// A picture that can be rubbed away.
class ScratchImage : public Graphic {
public:
    explicit ScratchImage(Sprite cover);
    ~ScratchImage() override;

    /// Rubs out a soft-edged stroke between two points of the object's own space.
    void Stamp(Vec2 from, Vec2 to, float radius);
    void Restore();
    /// The share that is gone, of a rectangle in the object's own space. It needs no drawing.
    float ClearedShare(const Rect& local) const;

    void Draw(const DrawContext& context) override;

private:
    struct Foil;
    Foil& GetFoil();

    Sprite m_cover;
    std::unique_ptr<Foil> m_foil; // Made when first needed, at the size the object has then.
};

} // namespace Quorvel
