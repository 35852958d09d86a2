#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvel {
class Label;
class Slider;
} // namespace Quorvel
namespace Quorvel::Casino {
class FacedButton;
namespace Roulette {
class HintsController;
} // namespace Roulette
namespace RouletteStrategies {
class PotencialOutcomesController;
class StrategiesController;
class StrategiesMenu;
class VariantsController;
struct SliderMove;
struct SliderRange;
} // namespace RouletteStrategies
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// One strategy's card in the menu. Its two sliders set the bet (a share of the balance on the strategy's unit) and
/// the spins or the sequence length; it shows what that costs and could win, and starts the run with its Spin. Its
/// detail view widens it to show the variants, an example run and the strategy's instructions.
class StrategyItemController : public Component {
public:
    static constexpr float ITEM_SCALE_MAX = 1.0f;
    static constexpr float ITEM_SCALE_MIN = 0.9f;
    static constexpr float DURATION_DETAIL_OPEN = 0.375f;
    static constexpr float DURATION_DETAIL_CLOSE = 0.35f;
    static constexpr float DURATION_ITEM_SCALE = 0.2f;
    static constexpr float DURATION_DELAY_RIGHT_ITEMS = 0.1f;
    static constexpr float DURATION_DETAIL_RIGHT_ITEMS_SHOW = 0.375f;
    static constexpr float DURATION_DETAIL_RIGHT_ITEMS_HIDE = 0.15f;
    /// The shadow of a card aside, with its detail view closed and open; the centred card's is whole.
    static constexpr Vec2 SHADOW_SCALE_MIN_1{0.688f, 0.778f};
    static constexpr Vec2 SHADOW_SCALE_MIN_2{0.848f, 0.756f};
    static constexpr float ALPHA_TEXT_ACTIVE = 1.0f;
    static constexpr float ALPHA_TEXT_INACTIVE = 0.4f;

    int strategyId = 0;
    WIRED(StrategiesController, strategies);
    WIRED(StrategiesMenu, menu);
    WIRED(VariantsController, variants);
    WIRED(PotencialOutcomesController, outcomes);
    WIRED(Roulette::HintsController, hints);
    /// Scaled by focus.
    WIRED(Object, item);
    /// Its width follows the detail view; the detail area is in its right part.
    WIRED(Object, content);
    WIRED(Object, contentRight);
    /// The parts of the detail view, which come in one after another.
    std::vector<Ref<Object>> contentRightItems;
    /// Their local x hidden and shown.
    float contentRightItemHideX = 0;
    float contentRightItemShowX = 0;
    WIRED(Object, shadow);
    WIRED(Slider, slider1);
    WIRED(Slider, slider2);
    WIRED(Label, slider1LabelText);
    WIRED(Label, slider1LabelValueText);
    WIRED(Label, slider2LabelText);
    WIRED(Label, slider2LabelValueText);
    WIRED(Object, slider2LabelMain);
    WIRED(Object, slider2LabelSequence);
    WIRED(Label, slider2SequenceText);
    WIRED(Label, strategyTotalCostValueText);
    WIRED(Label, strategyEstimatedWinValueText);
    WIRED(Label, winChanceValueText);
    /// The rows of the cost and of the estimated win, which stay in sight whether or not a warning shows.
    std::array<Ref<Object>, 2> figures;
    /// Where each row stands in the well, alone in it and beside a warning.
    std::array<Vec2, 2> figuresAlone, figuresBesideWarning;
    static constexpr float FIGURES_SCALE_BESIDE_WARNING = 0.8f;
    WIRED(Object, warnings);
    std::array<Ref<Object>, 2> warningText;
    WIRED(FacedButton, btnSpin);
    WIRED(Object, btnSpinText);
    WIRED(FacedButton, btnDetail);
    WIRED(Object, btnDetailTextDetail);
    WIRED(Object, btnDetailTextClose);
    WIRED(Object, btnDetailIconArrow);
    /// Covers a card that is not in the middle; a press on it brings the card there.
    WIRED(Object, overlay);
    WIRED(Object, iconNotification);

    bool ShowsDetail() const { return showDetail; }
    /// False while a setting is recomputed or the settings cannot be played.
    bool IsPlayable() const;

    void Init(bool setDefaultParams);
    void FocusOn();
    void FocusOff(bool forced);
    /// The focus of the menu's first frame: the centred card whole, the others aside.
    void SetFocusAtOnce(bool focused);
    /// Makes this card's strategy the selected one.
    void SelectStrategy();
    /// The knobs of the centred card are bright; a card aside greys them, unless its second slider is idle anyway.
    void SetHandle(bool active);
    /// The centred card moves away: its open detail view closes where it is, and the menu moves the cards.
    void CloseDetailForMove();
    void ShowOverlay(bool shown);
    void SetControllersInteractable(bool interactable);
    /// Opens or closes the detail view; the menu moves the other cards.
    void PressedBtnDetail();
    /// At once, for the intro of the menu.
    void ForcedCloseDetail();
    void ForcedOpenDetail();
    void PressedBtnSpin();
    void PressedOverlay();

    void PlaySoundClick();
    void PlaySoundBubbleOpen();
    void PlaySoundBubbleClose();
    void PlaySoundRandomize();

private:
    void Awake() override;
    void Update() override;

    void InitBetLimits(bool setDefaultParams);
    void SetActualBet();
    void InitSecondSliderLimits(bool keepPosition);
    void MoveSecondSlider(const SliderRange& range, int value, const SliderMove& move);
    void SetRoundsCount();
    void SetSequenceLength();
    void SetCostAndWin();
    void SetTexts();
    void UpdateInfoTexts();
    void UpdateSequenceDisplay();
    bool Runs() const;
    std::int64_t Balance() const;
    Routine OpenDetailCoroutine(bool instant);
    Routine CloseDetailCoroutine(bool sound);
    Routine ShowIconNotification();
    Routine HideIconNotification();
    Routine FocusOnCoroutine(float seconds);
    Routine FocusOffCoroutine();

    bool showDetail = false;
    bool focusOnFlag = false;
    /// The icon's first reveal after the card exists waits longer.
    bool firstShow = true;
    bool m_ready = false;
    bool changedBetValue = false;
    bool changedSecond = false;
    bool m_holdingSlider1 = false;
    bool m_holdingSlider2 = false;
    float m_costRetry = -1;
    float m_soundDelay = 0;
    bool m_showingWarning = false;
    int limitMinValueSlider2 = 0;
    int limitMaxValueSlider2 = 0;
};

} // namespace Quorvel::Casino::RouletteStrategies
