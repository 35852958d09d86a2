/*
 * Places the active children one after another along one axis, in two passes: the first adds up
 * the row's length, the second sets the positions.
 */
#include "engine/ui/layout_row.h"

#include "engine/ui/label.h"

namespace Quorvel {
namespace {

float Extent(const Object& child, int axis) {
    const float size = child.Size()[axis];
    const Label* label = size == 0 ? child.Find<Label>() : nullptr;
    return label ? label->PreferredSize()[axis] : size;
}

} // namespace

void LayoutRow::Arrange() {
    Object& row = Owner();
    // One spacing is taken off because each child adds one. Three children of 10 with spacing 2
    // and padding 5 give 8 + 36 = 44.
    float length = 2 * padding - spacing;
    for (int i = 0; i < row.ChildCount(); ++i)
        if (row.Child(i).IsActiveSelf()) length += Extent(row.Child(i), m_axis) + spacing;
    length = std::max(0.f, length);
    if (fitToContent) m_axis == 0 ? row.SetWidth(length) : row.SetHeight(length);

    // Read after the resizing above, so that a fitted row has no spare length to align in.
    const Rect rect = row.LocalRect();
    float along = (rect.Size()[m_axis] - length) * alignment + padding;
    for (int i = 0; i < row.ChildCount(); ++i) {
        Object& child = row.Child(i);
        if (!child.IsActiveSelf()) continue;
        const float extent = Extent(child, m_axis);
        if (m_axis == 0)
            child.SetLocalX(rect.min.x + along + extent * child.Pivot().x);
        else
            child.SetLocalY(rect.max.y - along - extent * (1 - child.Pivot().y));
        along += extent + spacing;
    }
}

} // namespace Quorvel
