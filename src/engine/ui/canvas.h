#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Quorvel {

/// The top of a tree of interface objects. Disabling it stops drawing and input below it, and nothing else.
///
/// A root canvas covers the screen and is its reference width wide. On a screen wider than 16:9 it keeps the height
/// that it has at 16:9 and grows sideways, so nothing is cut off. A nested canvas can lift its part of the tree to a
/// sorting order of its own, which also takes it out of any mask.
class Canvas : public Component {
public:
    /// A nested canvas, drawn in its place in the tree until its sorting is overridden.
    explicit Canvas(int sortingOrder = 0, bool overrideSorting = false)
        : m_sortingOrder(sortingOrder), m_overrideSorting(overrideSorting) {}

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }

private:
    friend class DrawList;
    friend class Object;
    friend class Scene;
    void CoverScreen(float referenceWidth);

    int m_sortingOrder;
    bool m_overrideSorting;
    std::optional<float> m_referenceWidth;
};

} // namespace Quorvel
