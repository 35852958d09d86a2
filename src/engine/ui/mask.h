#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

/// Limits drawing and input below its object.
class Mask : public Component {
public:
    enum class Shape {
        Rectangle, // The object's upright rectangle; the cheap kind.
        Graphic,   // The opaque part of the object's graphic, which is not itself shown.
    };

    explicit Mask(Shape shape = Shape::Rectangle) : m_shape(shape) {}
    Shape GetShape() const { return m_shape; }

private:
    Shape m_shape;
};

} // namespace Quorvel
