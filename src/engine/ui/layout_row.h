#pragma once

#include "engine/ui/axis.h"

namespace Quorvel {

/// Lines up the active children, left to right or top to bottom, late in every frame. It sets their place along the
/// axis only. A label of width 0 takes the room that its text needs.
class LayoutRow : public Component {
public:
    float spacing;
    /// Where the row lies in the object: 0 at its left or top, 1 at the other end.
    float alignment = 0.5f;
    float padding = 0;
    /// Makes the object as long as the row.
    bool fitToContent = false;

    explicit LayoutRow(Axis axis, float gap = 0) : spacing(gap), m_axis(int(axis)) {}

    /// For code that needs the places at once.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    int m_axis;
};

} // namespace Quorvel
