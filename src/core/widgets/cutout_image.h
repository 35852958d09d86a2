#pragma once

#include "engine/ui/image.h"

namespace Quorvel::Casino {

/// Draws everywhere but inside the shape of the `Mask::Shape::Graphic` above it: a shade with a hole.
class CutoutImage : public Image {
public:
    explicit CutoutImage(Sprite sprite = {}) : Image(std::move(sprite)) { SetMaskInverted(true); }
};

} // namespace Quorvel::Casino
