#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class StrategyItemController;

namespace RouletteStrategies {

/// The menu of strategy cards: a carousel that centres one card at a time, browsed with its arrows, a drag or the
/// row of dots, with the card's number and the player's chips above it. One card at a time may open its detail
/// view; the cards after it move aside.
class StrategiesMenu : public Component {
public:
    static constexpr float SPACING = 660;
    static constexpr float SHIFT_STRATEGY_ITEMS_X = 842;
    static constexpr float DURATION_SHIFT_STRATEGY_ITEMS_OUT = 0.375f;
    static constexpr float DURATION_SHIFT_STRATEGY_ITEMS_BACK = 0.35f;
    static constexpr float DURATION_CENTER = 0.3f;
    static constexpr float LABEL_NAVIGATION_SCALE_MIN_X = 0.7f, LABEL_NAVIGATION_SCALE_MIN_Y = 0.73f;

    /// The menu's content, zoomed from the Strategies button and back to it.
    WIRED(Object, strategiesContent);
    WIRED(Object, pivot);
    /// The strip that carries the cards.
    WIRED(Object, scrollRectContent);
    /// The title's ribbon, flattened a little on a wide screen.
    WIRED(Object, labelBg);
    WIRED(Object, dragArea);
    std::vector<Ref<StrategyItemController>> cards;
    WIRED(Object, arrowLeft);
    WIRED(Object, arrowRight);
    static constexpr float LONGPRESS_DEFAULT_DELAY = 0.5f;
    static constexpr float LONGPRESS_MAX_DELAY = 0.3f;
    std::vector<Ref<Object>> labelNavigationItemsActive;
    WIRED(Label, labelInfoNumberText);
    WIRED(Label, labelInfoTotalText);
    WIRED(Label, totalValueText);
    WIRED(Object, moreComingSoonInfo);

    /// The cards' sliders answer only while the menu is open.
    bool enabledSliders = false;
    /// The card centred last time, and whether its detail view was open.
    static inline int lastCenteredStrategy = -1;
    static inline bool lastCenteredStrategyDetail = false;
    static inline bool strategyFirstOpenInSession = true;

    int CenteredStrategyId() const { return centeredStrategyId; }
    int OpenDetailStrategyId() const { return openDetailStrategyItemId; }
    bool IsOpen() const { return flagEnabledUpdate; }
    /// Its content is shown, or on its way in or out.
    bool IsZoomedIn() const;
    /// The strip's scale: below 1 on a screen wider than 19:10.
    float CarouselScale() const { return m_carouselScale; }

    /// Zooms the content in and runs the intro of the cards.
    void Open();
    /// Zooms the content out; it stays active at scale 0.
    void HideContent(bool sound);
    /// Shows the chips the player holds now.
    void ShowTotal();
    /// A card may act, unless another card's detail view is open, which it then closes.
    bool CanAct(int id);
    void SetShowedDetail(int id);
    void SetNotShowedDetail(int id);
    void PressedOtherCard(int id);
    void PressedArrow(bool right);
    void PressedNavigationItem(int id);
    /// Every card as a run resumes: its settings, without the menu.
    void InitCardsForRun();

private:
    void Awake() override;
    void Update() override;

    Routine OpenCoroutine();
    void CenterStrategy(int id, bool animate);
    void PlaceCards(float seconds);
    float CenterOf(int id) const;
    void SetAllStrategyItems();

    bool flagEnabledUpdate = false;
    int centeredStrategyId = 0;
    int openDetailStrategyItemId = -1;
    void UpdateLongPress();

    /// A held arrow steps on by itself, faster and faster; its release then makes no step of its own.
    float m_heldFor = 0;
    float m_sinceStep = 0;
    int m_longPressSteps = 0;
    bool m_afterLongPress = false;
    bool m_dragging = false;
    float m_dragStartX = 0;
    float m_stripStartX = 0;
    float m_carouselScale = 1;
};

} // namespace RouletteStrategies
} // namespace Quorvel::Casino
