#pragma once

#include "core/flow/run_state.h"
#include "engine/scene/component.h"
#include "roulette_strategies/rules/carousel.h"
#include "roulette_strategies/scene/covered_table.h"

#include <array>
#include <vector>

namespace Quorvel {
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace RouletteStrategies {
class StrategyItemController;
} // namespace RouletteStrategies
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// The menu of strategy cards: a carousel that centres one card at a time, browsed with its arrows, a drag or the
/// row of dots, with the card's number and the player's chips above it. One card at a time may open its detail
/// view; the cards after it move aside and the strip centres the widened card.
class StrategiesMenu : public Component {
public:
    static constexpr float SPACING = 684;
    static constexpr float SHIFT_STRATEGY_ITEMS_X = 842;
    static constexpr float DURATION_SHIFT_STRATEGY_ITEMS_OUT = 0.375f;
    static constexpr float DURATION_SHIFT_STRATEGY_ITEMS_BACK = 0.35f;
    static constexpr float LABEL_NAVIGATION_SCALE_MIN_X = 0.7f, LABEL_NAVIGATION_SCALE_MIN_Y = 0.73f;
    /// The alpha of a card beside the centred one.
    static constexpr float ALPHA_CARD_ASIDE = 0.6f;
    /// The width of the fades at the screen's edges, with the detail view closed and open.
    static constexpr float CONTENT_FADE_WIDTH_SIMPLE = 260;
    static constexpr float CONTENT_FADE_WIDTH_DETAIL = 420;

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
    std::vector<Ref<Object>> labelNavigationItemsActive;
    /// The position label: the centred card's number and the number of cards.
    WIRED(Object, labelInfo);
    WIRED(Label, labelInfoNumberText);
    WIRED(Label, labelInfoTotalText);
    WIRED(Label, totalValueText);
    WIRED(Object, moreComingSoonInfo);
    std::array<Ref<Object>, 2> contentFade;
    /// How far a screen wider than 16:9 reaches beyond it on either side, in the menu's units: the fades keep their
    /// full strength there.
    float contentFadeBeyond = 0;
    /// The table's parts that the open menu covers whole.
    CoveredTable tableUnderneath;

    /// The cards' sliders answer only while the menu is open.
    bool enabledSliders = false;
    /// The card centred last time, and whether its detail view was open.
    static inline int lastCenteredStrategy = -1;
    static inline bool lastCenteredStrategyDetail = false;
    static inline bool strategyFirstOpenInSession = true;
    static inline const bool runStateKept =
        RunState::Keep(lastCenteredStrategy, lastCenteredStrategyDetail, strategyFirstOpenInSession);

    int CenteredStrategyId() const { return centeredStrategyId; }
    int OpenDetailStrategyId() const { return openDetailStrategyItemId; }
    bool IsOpen() const { return flagEnabledUpdate; }
    /// A move that began with an open detail view is under way; nothing else may move or close the menu.
    bool IsNavigationLocked() const { return disabledNextStrategy; }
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
    /// A card's detail view opens: the cards after it move out and the strip centres it. `instant` for a card that
    /// reopens as it was when the menu last closed.
    void SetShowedDetail(int id, bool instant = false);
    /// The detail view closes; `shiftBack` brings the cards after it back and re-centres the strip.
    void SetNotShowedDetail(int id, bool shiftBack = true);
    /// A card beside the centred one: one step towards it.
    void PressedOtherCard(int id);
    void PressedArrow(bool right);
    void PressedNavigationItem(int id);
    /// Every card as a run resumes: its settings, without the menu.
    void InitCardsForRun();

private:
    void Awake() override;
    /// The strip's scale and height, the title's and the arrows' places for the screen's shape.
    void FitScreen();
    void Update() override;

    Routine OpenCoroutine();
    Routine CenterStrategyCoroutine(int from, bool detailAtStart);
    Routine LongpressClosingDetail();
    /// Starts a move from the centred card to `target`.
    void Navigate(int target);
    /// The strip's x that centres card `id`, in its simple layout.
    float CenterOf(int id) const;
    void ShiftCards(float seconds, bool out);
    void CenterDetailedStrategy(bool detail, float seconds);
    /// Widens the edge fades for an open detail view, or narrows them back.
    void SetContentFade(bool detail, float seconds);
    /// Navigation items, position label and arrows; `instant` sets them at once.
    void SetAllStrategyItems(bool instant);
    /// Focus, cover and alpha of every card around the centred one, at once.
    void SetCardsAtOnce();
    void UpdateLongPress();
    void UpdateScrollingClicks();
    void UpdateDrag();

    bool flagEnabledUpdate = false;
    int centeredStrategyId = 0;
    int openDetailStrategyItemId = -1;
    bool disabledNextStrategy = false;
    bool pressedArrowLeft = false;
    bool disabledIntroSounds = false;
    bool longpressClosingDetail = false;

    Carousel::LongPress m_longPressLeft, m_longPressRight;
    /// The release that ends a long press makes no step of its own.
    bool m_afterLongPress = false;
    /// While a move runs over several cards, each card it passes clicks once.
    float m_scrollingClicksLeft = 0;
    int lastPlaySoundClickStrategieId = -1;
    bool m_dragging = false;
    bool m_dragOnCard = false;
    float m_dragStartX = 0;
    float m_stripStartX = 0;
    float m_carouselScale = 1;
    float m_listRaise = 0;
    float m_arrowX = 0;
};

} // namespace Quorvel::Casino::RouletteStrategies
