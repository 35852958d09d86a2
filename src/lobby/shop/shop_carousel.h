#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

#include <optional>

namespace Quorvel::Casino {

/// Brings one of the shop's areas at a time to the centre, by arrows, by the navigation bar or by a swipe.
class ShopCarousel : public Component {
public:
    WIRED(ScrollView, m_scrollRect);
    WIRED(Object, m_content);
    /// From left to right, at equal distances.
    std::vector<Ref<Object>> m_areas;
    WIRED(Button, m_arrowLeft);
    WIRED(Button, m_arrowRight);
    WIRED(Object, m_navigation);
    /// By area: a button, and the marker that shows it as selected.
    std::vector<Ref<Button>> m_navigationItems;
    std::vector<Ref<Object>> m_navigationSelector;

    int ActualArea() const { return m_actualArea; }
    /// While false, nothing moves to another area.
    void SetInteractable(bool active);

    void OnArrowLeftClick() { OnNavigationItemClick(m_actualArea - 1); }
    void OnArrowRightClick() { OnNavigationItemClick(m_actualArea + 1); }
    void OnNavigationItemClick(int id);
    void CentreActualArea();
    void SetNavigationIntro() { SetNavigation(m_actualArea, false); }
    void SetNavigation(int id, bool instant);
    void SetArrows(bool instant);

private:
    static constexpr float AREA_MIN_SCALE = 0.7f;
    static constexpr float AREA_MAX_SCALE = 1;
    static constexpr float DRAG_SAMPLE_SECONDS = 0.5f;

    void Start() override;
    void Update() override;

    void OnScrollRectValueChanged();
    void OnScrollRectDrag();
    void OnScrollRectDrop();
    /// How far an area is to the right of the centre.
    float OffsetOf(int area) const;

    int m_actualArea = 0;
    bool m_interactable = true;
    /// During a drag, where the content was in the world at most half a second ago.
    std::optional<float> m_contentPosX;
    float m_stopDragCounter = 0;
};

} // namespace Quorvel::Casino
