#include "roulette_strategies/menu/strategies_menu.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/wide_screen.h"

#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

constexpr float DURATION_ZOOM = 0.25f;
constexpr float DURATION_FIRST_SLIDE = 0.5f;
/// A drag this far moves on by one card.
constexpr float DRAG_STEP = 120;

} // namespace

void StrategiesMenu::Awake() {
    strategiesContent->SetScale(0).SetAlpha(0);
    // A wider screen brings the cards closer together; the strip's own x stays in the menu's units.
    const float aspect = Screen::Aspect();
    m_carouselScale = WideScreen::CarouselScale(aspect);
    scrollRectContent->SetScale(m_carouselScale);
    scrollRectContent->SetLocalY(scrollRectContent->LocalPosition().y + WideScreen::ListRaise(aspect) / 2);
    labelBg->SetScale({labelBg->Scale().x, WideScreen::LabelHeightScale(aspect)});
    // The arrows keep to the gaps beside the centred card.
    for (Object* arrow : {arrowLeft.Get(), arrowRight.Get()})
        arrow->SetLocalX(arrow->LocalPosition().x * m_carouselScale);
}

bool StrategiesMenu::IsZoomedIn() const {
    return strategiesContent->Scale().x > 0;
}

void StrategiesMenu::ShowTotal() {
    totalValueText->SetText(FormatRoulette::GetFormattedMoney(Roulette::Total()));
}

void StrategiesMenu::Open() {
    flagEnabledUpdate = false;
    RestartRoutine(&StrategiesMenu::OpenCoroutine);
}

Routine StrategiesMenu::OpenCoroutine() {
    RoulettePlayerData& record = Record();
    if (record.selectedStrategy < 0) {
        record.selectedStrategy = 0;
        PlayerControllerRoulette::SaveData();
    }
    openDetailStrategyItemId = -1;
    for (const Ref<StrategyItemController>& card : cards) card->Init(strategyFirstOpenInSession);
    strategyFirstOpenInSession = false;
    ShowTotal();

    // The first opening in a run slides the strip onto the first card from two places to its right.
    const bool firstOpening = lastCenteredStrategy < 0;
    const int start = firstOpening ? 0 : lastCenteredStrategy;
    CenterStrategy(start, false);
    if (firstOpening) scrollRectContent->SetLocalX(2 * SPACING * m_carouselScale);
    strategiesContent->SetActive(true);
    Tweens::Kill(*strategiesContent);
    strategiesContent->SetWorldPosition(pivot->WorldPosition()).SetScale(0).SetAlpha(0);
    Sound::Play(*this, "ui/open");
    TweenScale(*strategiesContent, 1, DURATION_ZOOM).SetEase(Ease::OutBack);
    TweenAlpha(*strategiesContent, 1, DURATION_ZOOM);
    TweenLocalMove(*strategiesContent, {0, 0}, DURATION_ZOOM).SetEase(Ease::OutCubic);
    co_await Seconds(DURATION_ZOOM);
    enabledSliders = true;
    flagEnabledUpdate = true;
    if (firstOpening)
        TweenLocalMoveX(*scrollRectContent, -CenterOf(start), DURATION_FIRST_SLIDE).SetEase(Ease::OutCubic);
    if (lastCenteredStrategyDetail && cards[start]->IsPlayable()) {
        openDetailStrategyItemId = start;
        cards[start]->ForcedOpenDetail();
        PlaceCards(0.01f);
        SetAllStrategyItems();
    }
}

void StrategiesMenu::HideContent(bool sound) {
    StopRoutine(&StrategiesMenu::OpenCoroutine);
    flagEnabledUpdate = false;
    enabledSliders = false;
    if (sound) Sound::Play(*this, "ui/close");
    Tweens::Kill(*strategiesContent);
    TweenScale(*strategiesContent, 0, DURATION_ZOOM).SetEase(Ease::InBack);
    TweenAlpha(*strategiesContent, 0, DURATION_ZOOM);
    TweenWorldMove(*strategiesContent, pivot->WorldPosition(), DURATION_ZOOM).SetEase(Ease::InCubic);
}

void StrategiesMenu::InitCardsForRun() {
    openDetailStrategyItemId = -1;
    for (const Ref<StrategyItemController>& card : cards) card->Init(false);
}

bool StrategiesMenu::CanAct(int id) {
    if (!flagEnabledUpdate) return false;
    if (openDetailStrategyItemId < 0 || openDetailStrategyItemId == id) return true;
    cards[openDetailStrategyItemId]->PressedBtnDetail();
    return false;
}

float StrategiesMenu::CenterOf(int id) const {
    const float x = float(id) * SPACING;
    return m_carouselScale * (openDetailStrategyItemId == id ? x + SHIFT_STRATEGY_ITEMS_X / 2 : x);
}

void StrategiesMenu::PlaceCards(float seconds) {
    for (int i = 0; i < int(cards.size()); ++i) {
        const bool shifted = openDetailStrategyItemId >= 0 && i > openDetailStrategyItemId;
        Object& card = cards[i]->Owner();
        const float x = float(i) * SPACING + (shifted ? SHIFT_STRATEGY_ITEMS_X : 0);
        Tweens::Kill(card);
        seconds > 0 ? void(TweenLocalMoveX(card, x, seconds).SetEase(Ease::OutCubic)) : void(card.SetLocalX(x));
    }
    const float after = float(cards.size()) * SPACING + (openDetailStrategyItemId >= 0 ? SHIFT_STRATEGY_ITEMS_X : 0);
    moreComingSoonInfo->SetLocalX(after);
    Tweens::Kill(*scrollRectContent);
    const float stripX = -CenterOf(centeredStrategyId);
    seconds > 0 ? void(TweenLocalMoveX(*scrollRectContent, stripX, seconds).SetEase(Ease::OutCubic))
                : void(scrollRectContent->SetLocalX(stripX));
}

void StrategiesMenu::CenterStrategy(int id, bool animate) {
    id = std::clamp(id, 0, int(cards.size()) - 1);
    if (animate && id != centeredStrategyId) Sound::Play(*this, "ui/tick");
    centeredStrategyId = id;
    lastCenteredStrategy = id;
    PlaceCards(animate ? DURATION_CENTER : 0);
    SetAllStrategyItems();
}

void StrategiesMenu::SetAllStrategyItems() {
    for (int i = 0; i < int(cards.size()); ++i) {
        StrategyItemController& card = *cards[i];
        const bool centred = i == centeredStrategyId;
        if (centred && !card.IsFocused()) card.FocusOn();
        if (!centred && card.IsFocused()) card.FocusOff(false);
        if (!centred && !card.IsFocused()) card.FocusOff(true);
        card.ShowOverlay(!centred);
    }
    for (int i = 0; i < int(labelNavigationItemsActive.size()); ++i) {
        Object& dot = *labelNavigationItemsActive[i];
        const bool centred = i == centeredStrategyId;
        Tweens::Kill(dot);
        TweenAlpha(dot, centred ? 1 : 0, 0.15f);
        TweenScale(dot, centred ? Vec2{1, 1} : Vec2{LABEL_NAVIGATION_SCALE_MIN_X, LABEL_NAVIGATION_SCALE_MIN_Y}, 0.15f);
    }
    labelInfoNumberText->SetText(std::to_string(centeredStrategyId + 1));
    labelInfoTotalText->SetText(std::to_string(cards.size()));
    // An open detail view fills the middle; its arrows come back when it closes.
    const bool detail = openDetailStrategyItemId >= 0;
    arrowLeft->SetActive(!detail && centeredStrategyId > 0);
    arrowRight->SetActive(!detail && centeredStrategyId < int(cards.size()) - 1);
}

void StrategiesMenu::SetShowedDetail(int id) {
    openDetailStrategyItemId = id;
    lastCenteredStrategyDetail = true;
    centeredStrategyId = id;
    for (int i = 0; i < int(cards.size()); ++i)
        if (i != id) cards[i]->SetControllersInteractable(false);
    PlaceCards(DURATION_SHIFT_STRATEGY_ITEMS_OUT);
    SetAllStrategyItems();
}

void StrategiesMenu::SetNotShowedDetail(int id) {
    if (openDetailStrategyItemId != id) return;
    openDetailStrategyItemId = -1;
    lastCenteredStrategyDetail = false;
    for (int i = 0; i < int(cards.size()); ++i)
        if (i != id) cards[i]->SetControllersInteractable(true);
    PlaceCards(DURATION_SHIFT_STRATEGY_ITEMS_BACK);
    SetAllStrategyItems();
}

void StrategiesMenu::PressedOtherCard(int id) {
    if (!flagEnabledUpdate) return;
    if (openDetailStrategyItemId >= 0) {
        cards[openDetailStrategyItemId]->PressedBtnDetail();
        return;
    }
    CenterStrategy(id, true);
}

void StrategiesMenu::PressedArrow(bool right) {
    if (!flagEnabledUpdate || std::exchange(m_afterLongPress, false)) return;
    Sound::Play(*this, "ui/click");
    if (openDetailStrategyItemId >= 0) cards[openDetailStrategyItemId]->PressedBtnDetail();
    CenterStrategy(centeredStrategyId + (right ? 1 : -1), true);
}

void StrategiesMenu::PressedNavigationItem(int id) {
    if (!flagEnabledUpdate) return;
    if (openDetailStrategyItemId >= 0) cards[openDetailStrategyItemId]->PressedBtnDetail();
    CenterStrategy(id, true);
}

void StrategiesMenu::UpdateLongPress() {
    const Button* held = nullptr;
    for (Object* arrow : {arrowLeft.Get(), arrowRight.Get()})
        if (arrow->IsActiveSelf() && arrow->Get<Button>().IsHeld()) held = &arrow->Get<Button>();
    if (!held) {
        m_heldFor = m_sinceStep = 0;
        m_longPressSteps = 0;
        if (!Input::IsTouching()) m_afterLongPress = false;
        return;
    }
    m_heldFor += Time::Delta();
    m_sinceStep += Time::Delta();
    if (m_heldFor < LONGPRESS_DEFAULT_DELAY) return;
    const float interval = std::max(LONGPRESS_MAX_DELAY - 0.05f * float(m_longPressSteps), 0.1f);
    if (m_longPressSteps > 0 && m_sinceStep < interval) return;
    m_sinceStep = 0;
    ++m_longPressSteps;
    m_afterLongPress = true;
    const bool right = held == &arrowRight->Get<Button>();
    Sound::Play(*this, "ui/tick");
    if (openDetailStrategyItemId >= 0) cards[openDetailStrategyItemId]->PressedBtnDetail();
    CenterStrategy(centeredStrategyId + (right ? 1 : -1), true);
}

void StrategiesMenu::Update() {
    if (!flagEnabledUpdate) return;
    UpdateLongPress();
    if (Input::TouchBegan()) {
        const Object* at = Input::ObjectAt(Input::TouchPosition());
        m_dragging = at == dragArea.Get() && openDetailStrategyItemId < 0;
        m_dragStartX = scrollRectContent->Parent()->ToLocal(Input::TouchPosition()).x;
        m_stripStartX = scrollRectContent->LocalPosition().x;
    }
    if (!m_dragging) return;
    const float moved = scrollRectContent->Parent()->ToLocal(Input::TouchPosition()).x - m_dragStartX;
    if (Input::IsTouching()) {
        Tweens::Kill(*scrollRectContent);
        scrollRectContent->SetLocalX(m_stripStartX + moved);
        return;
    }
    m_dragging = false;
    const int steps = int(std::lround(-moved / (SPACING * m_carouselScale) + (moved < -DRAG_STEP  ? 0.4f
                                                                              : moved > DRAG_STEP ? -0.4f
                                                                                                  : 0)));
    CenterStrategy(centeredStrategyId + steps, true);
}

} // namespace Quorvel::Casino::RouletteStrategies
