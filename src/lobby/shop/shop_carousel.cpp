/*
 * Moves a strip of areas so that the one numbered `m_actualArea` lies at the centre. Arrows,
 * navigation buttons and swipes all end in `OnNavigationItemClick`, which checks the id, stores it
 * and starts the move. A drag is measured against a position that `Update` refreshes, so the drop
 * sees only the latest part of the movement.
 */
#include "lobby/shop/shop_carousel.h"

#include "core/audio/sound.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {
namespace {

void SetAlpha(Object& object, bool shown, bool instant, float seconds) {
    if (instant)
        object.SetAlpha(shown ? 1 : 0);
    else
        TweenAlpha(object, shown ? 1 : 0, seconds);
}

} // namespace

void ShopCarousel::Start() {
    m_scrollRect->onValueChanged.Connect(*this, &ShopCarousel::OnScrollRectValueChanged);
    m_scrollRect->onBeginDrag.Connect(*this, &ShopCarousel::OnScrollRectDrag);
    m_scrollRect->onEndDrag.Connect(*this, &ShopCarousel::OnScrollRectDrop);
    m_arrowLeft->onClick.Connect(*this, &ShopCarousel::OnArrowLeftClick);
    m_arrowRight->onClick.Connect(*this, &ShopCarousel::OnArrowRightClick);
    for (int id = 0; id < std::ssize(m_navigationItems); ++id)
        m_navigationItems[id]->onClick.Connect(*this, [this, id] { OnNavigationItemClick(id); });

    // An area is centred when the content's x is the negative of its own: an area at 1200 needs
    // the content at -1200. The scales are then set by hand to match this first position.
    m_content->SetLocalX(-m_areas[m_actualArea]->LocalPosition().x);
    OnScrollRectValueChanged();
    m_navigation->SetAlpha(0);
    SetArrows(true);
    Invoke(1, &ShopCarousel::SetNavigationIntro);
}

void ShopCarousel::Update() {
    // The counter runs only during a drag, because without a stored position the test ends before
    // it is lowered.
    if (!m_contentPosX || (m_stopDragCounter -= Time::Delta()) > 0) return;
    m_contentPosX = m_content->WorldPosition().x;
    m_stopDragCounter = DRAG_SAMPLE_SECONDS;
}

void ShopCarousel::SetInteractable(bool active) {
    m_interactable = active;
    m_scrollRect->horizontal = active;
    m_scrollRect->SetInteractable(active);
    m_arrowLeft->SetInteractable(active);
    m_arrowRight->SetInteractable(active);
    m_navigation->SetInteractable(active);
}

// The arrows pass ids without a check, so -1 or one past the last area has to be turned away here.
void ShopCarousel::OnNavigationItemClick(int id) {
    if (!m_interactable || id == m_actualArea || id < 0 || id >= std::ssize(m_areas)) return;
    m_actualArea = id;
    Sound::Play(*this, "ui/whoosh");
    CentreActualArea();
    SetNavigation(id, false);
    SetArrows(false);
}

void ShopCarousel::CentreActualArea() {
    Tweens::Kill(*m_content);
    TweenLocalMoveX(*m_content, -m_areas[m_actualArea]->LocalPosition().x, 0.5f).SetEase(Ease::OutBack);
}

void ShopCarousel::SetNavigation(int id, bool instant) {
    // Only a fully hidden bar is faded in, so later selections do not start that fade again.
    if (m_navigation->Alpha() == 0) TweenAlpha(*m_navigation, 1, 0.5f);
    for (int i = 0; i < std::ssize(m_navigationSelector); ++i)
        SetAlpha(*m_navigationSelector[i], i == id, instant, 0.25f);
}

void ShopCarousel::SetArrows(bool instant) {
    SetAlpha(m_arrowLeft->Owner(), m_actualArea > 0, instant, 0.15f);
    SetAlpha(m_arrowRight->Owner(), m_actualArea + 1 < std::ssize(m_areas), instant, 0.15f);
}

float ShopCarousel::OffsetOf(int area) const {
    return m_content->LocalPosition().x + m_areas[area]->LocalPosition().x;
}

void ShopCarousel::OnScrollRectValueChanged() {
    // Takes the gap between the first two areas as the unit, so there must be at least two. A
    // centred area has scale 1, one half a gap away 0.85, and one a full gap or more away 0.7.
    const float areasDistance = OffsetOf(1) - OffsetOf(0);
    for (int i = 0; i < std::ssize(m_areas); ++i)
        m_areas[i]->SetScale(Lerp(AREA_MAX_SCALE, AREA_MIN_SCALE, Clamp01(std::abs(OffsetOf(i)) / areasDistance)));
}

void ShopCarousel::OnScrollRectDrag() {
    Tweens::Kill(*m_content);
    m_contentPosX = m_content->WorldPosition().x;
    m_stopDragCounter = DRAG_SAMPLE_SECONDS;
}

void ShopCarousel::OnScrollRectDrop() {
    if (!m_contentPosX) return;
    // Taking the stored position also clears it, which ends the sampling in `Update`. Content that
    // went 80 to the left gives -80 and asks for the next area to the right.
    const float swipe = m_content->WorldPosition().x - *std::exchange(m_contentPosX, std::nullopt);
    int wanted = m_actualArea + (swipe > 0 ? -1 : 1);
    // A drag that was at rest before the drop goes by the nearest area, but by one step at most:
    // from area 0 with area 2 nearest, it goes to 1.
    if (std::abs(swipe) <= 1) {
        int nearest = 0;
        for (int i = 1; i < std::ssize(m_areas); ++i)
            if (std::abs(OffsetOf(i)) < std::abs(OffsetOf(nearest))) nearest = i;
        wanted = std::clamp(nearest, m_actualArea - 1, m_actualArea + 1);
    }
    // Also a swipe that leads nowhere comes to rest on an area.
    CentreActualArea();
    OnNavigationItemClick(wanted);
}

} // namespace Quorvel::Casino
