#include "roulette_strategies/menu/strategies_menu.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/round_part.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/wide_screen.h"

#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

constexpr float DURATION_ZOOM = 0.25f;
constexpr float DURATION_NAVIGATION_ITEMS = 0.25f;
/// A drag this far on the strip takes one step; a drag never takes more.
constexpr float DRAG_STEP = 60;
/// While an open detail view is shown the arrows stand beside the widened card.
constexpr float ARROW_X_DETAIL = 800;

void Click(const Component& at) {
    Sound::Play(at, "ui/click");
}

bool IsBelow(const Object& object, const Object& ancestor) {
    for (const Object* at = object.Parent(); at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

} // namespace

void StrategiesMenu::Awake() {
    strategiesContent->SetScale(0).SetAlpha(0);
    m_arrowX = std::abs(arrowRight->LocalPosition().x);
    Screen::LayOut(*this, &StrategiesMenu::FitScreen);
}

void StrategiesMenu::FitScreen() {
    // A wider screen brings the cards closer together; the strip's own x stays in the menu's units. A move under way
    // on the strip or the arrows goes on between the places the new scale gives its ends.
    const float aspect = Screen::Aspect();
    const float before =
        std::exchange(m_carouselScale, WideScreen::OnCanvas(WideScreen::CarouselScale(aspect), aspect));
    const float raisedBefore = std::exchange(m_listRaise, WideScreen::ListRaise(aspect) / 2);
    const float ratio = m_carouselScale / before;
    const Vec2 scale{ratio, 1}, raise{0, m_listRaise - raisedBefore};
    Tweens::RemapLocalMoves(*scrollRectContent, scale, raise);
    scrollRectContent->SetScale(m_carouselScale);
    scrollRectContent->SetLocalPosition(scrollRectContent->LocalPosition() * scale + raise);
    labelBg->SetScale({labelBg->Scale().x, WideScreen::LabelHeightScale(aspect)});
    // The arrows keep to the gaps beside the centred card.
    for (Object* arrow : {arrowLeft.Get(), arrowRight.Get()}) {
        Tweens::RemapLocalMoves(*arrow, scale, {0, 0});
        arrow->SetLocalX(arrow->LocalPosition().x * ratio);
    }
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
    // 1. A record without a chosen strategy gets the first, and whatever was left moving or pressed is dropped.
    RoulettePlayerData& record = Record();
    if (record.selectedStrategy < 0) {
        record.selectedStrategy = 0;
        Roulette::Save();
    }
    StopRoutine(&StrategiesMenu::CenterStrategyCoroutine);
    openDetailStrategyItemId = -1;
    disabledNextStrategy = pressedArrowLeft = longpressClosingDetail = false;
    m_longPressLeft.End(), m_longPressRight.End();
    // 2. Every card takes its settings afresh and answers again, also those that an open detail view had stilled.
    for (const Ref<StrategyItemController>& card : cards) {
        card->Init(strategyFirstOpenInSession);
        card->SetControllersInteractable(true);
    }
    strategyFirstOpenInSession = false;
    ShowTotal();

    // 3. The first opening in a run slides the strip onto the first card from two places to its right; later ones
    // open on the card shown last, with its detail view as it was.
    const bool firstOpening = lastCenteredStrategy < 0;
    const int start = firstOpening ? 0 : std::clamp(lastCenteredStrategy, 0, int(cards.size()) - 1);
    centeredStrategyId = start;
    ShiftCards(0, false);
    scrollRectContent->SetLocalX(firstOpening ? 2 * SPACING * m_carouselScale : -CenterOf(start));
    SetContentFade(false, 0);
    SetCardsAtOnce();
    SetAllStrategyItems(true);
    if (firstOpening) labelInfo->SetAlpha(0);
    const bool reopenDetail = !firstOpening && lastCenteredStrategyDetail && cards[start]->IsPlayable();
    if (reopenDetail) {
        cards[start]->ForcedOpenDetail();
        SetShowedDetail(start, true);
    }
    if (!reopenDetail) lastCenteredStrategyDetail = false;

    // 4. The menu zooms out of the Strategies button; once it covers the table, the table is no longer drawn and the
    // sliders take the finger.
    strategiesContent->SetActive(true);
    Tweens::Kill(*strategiesContent);
    strategiesContent->SetWorldPosition(pivot->WorldPosition()).SetScale(0).SetAlpha(0);
    Sound::Play(*this, "ui/open");
    TweenScale(*strategiesContent, 1, DURATION_ZOOM).SetEase(Ease::OutBack);
    TweenAlpha(*strategiesContent, 1, DURATION_ZOOM);
    TweenWorldMoveBetween(*strategiesContent, PlaceOf(*pivot), PointOf(*strategiesContent->Parent(), {0, 0}),
                          DURATION_ZOOM)
        .SetEase(Ease::OutCubic);
    co_await Seconds(DURATION_ZOOM);
    tableUnderneath.Hide();
    enabledSliders = true;
    flagEnabledUpdate = true;
    if (!firstOpening) co_return;
    // 5. The slide onto the first card makes no clicks.
    disabledIntroSounds = true;
    co_await Seconds(0.05f);
    centeredStrategyId = -1;
    Navigate(0);
}

void StrategiesMenu::HideContent(bool sound) {
    StopRoutine(&StrategiesMenu::OpenCoroutine);
    // The table comes back before the menu starts to shrink away from it.
    tableUnderneath.Show();
    flagEnabledUpdate = false;
    enabledSliders = false;
    if (sound) Sound::Play(*this, "ui/close");
    Tweens::Kill(*strategiesContent);
    TweenScale(*strategiesContent, 0, DURATION_ZOOM).SetEase(Ease::InBack);
    TweenAlpha(*strategiesContent, 0, DURATION_ZOOM);
    TweenWorldMoveBetween(*strategiesContent, PlaceNow(*strategiesContent), PlaceOf(*pivot), DURATION_ZOOM)
        .SetEase(Ease::InCubic);
}

void StrategiesMenu::InitCardsForRun() {
    openDetailStrategyItemId = -1;
    for (const Ref<StrategyItemController>& card : cards) card->Init(false);
}

bool StrategiesMenu::CanAct(int id) {
    if (!flagEnabledUpdate || disabledNextStrategy) return false;
    if (openDetailStrategyItemId < 0 || openDetailStrategyItemId == id) return true;
    cards[openDetailStrategyItemId]->PressedBtnDetail();
    return false;
}

float StrategiesMenu::CenterOf(int id) const {
    return m_carouselScale * float(id) * SPACING;
}

void StrategiesMenu::ShiftCards(float seconds, bool out) {
    const auto place = [seconds, out](Object& object, float x) {
        Tweens::Kill(object);
        if (seconds <= 0) return void(object.SetLocalX(x));
        TweenLocalMoveX(object, x, seconds).SetEase(out ? Ease::OutBack : Ease::OutCubic);
    };
    const int open = out ? openDetailStrategyItemId : -1;
    for (int i = 0; i < int(cards.size()); ++i)
        place(cards[i]->Owner(), float(i) * SPACING + (open >= 0 && i > open ? SHIFT_STRATEGY_ITEMS_X : 0));
    place(*moreComingSoonInfo, float(cards.size()) * SPACING + (open >= 0 ? SHIFT_STRATEGY_ITEMS_X : 0));
}

void StrategiesMenu::CenterDetailedStrategy(bool detail, float seconds) {
    const float x = -CenterOf(centeredStrategyId) - (detail ? 0.5f * m_carouselScale * SHIFT_STRATEGY_ITEMS_X : 0);
    Tweens::Kill(*scrollRectContent);
    if (seconds <= 0) return void(scrollRectContent->SetLocalX(x));
    TweenLocalMoveX(*scrollRectContent, x, seconds).SetEase(detail ? Ease::OutBack : Ease::OutCubic);
}

void StrategiesMenu::SetContentFade(bool detail, float seconds) {
    const float width = (detail ? CONTENT_FADE_WIDTH_DETAIL : CONTENT_FADE_WIDTH_SIMPLE) + contentFadeBeyond;
    for (const Ref<Object>& fade : contentFade) {
        Tweens::Kill(*fade);
        seconds > 0 ? void(TweenWidth(*fade, width, seconds)) : void(fade->SetWidth(width));
    }
}

void StrategiesMenu::SetShowedDetail(int id, bool instant) {
    openDetailStrategyItemId = id;
    lastCenteredStrategyDetail = true;
    for (int i = 0; i < int(cards.size()); ++i)
        if (i != id) cards[i]->SetControllersInteractable(false);
    const float seconds = instant ? 0.01f : DURATION_SHIFT_STRATEGY_ITEMS_OUT;
    ShiftCards(seconds, true);
    CenterDetailedStrategy(true, seconds);
    SetContentFade(true, instant ? 0.01f : 0.35f);
    SetAllStrategyItems(instant);
}

void StrategiesMenu::SetNotShowedDetail(int id, bool shiftBack) {
    if (openDetailStrategyItemId != id) return;
    openDetailStrategyItemId = -1;
    lastCenteredStrategyDetail = false;
    for (int i = 0; i < int(cards.size()); ++i)
        if (i != id) cards[i]->SetControllersInteractable(true);
    // A move away from the card brings the cards back and places the strip itself.
    if (shiftBack) {
        ShiftCards(DURATION_SHIFT_STRATEGY_ITEMS_BACK, false);
        CenterDetailedStrategy(false, DURATION_SHIFT_STRATEGY_ITEMS_BACK);
    }
    SetContentFade(false, 0.35f);
    SetAllStrategyItems(false);
}

void StrategiesMenu::PressedOtherCard(int id) {
    if (!flagEnabledUpdate || disabledNextStrategy || id == centeredStrategyId) return;
    PressedArrow(id > centeredStrategyId);
}

void StrategiesMenu::PressedArrow(bool right) {
    if (!flagEnabledUpdate || m_afterLongPress || disabledNextStrategy) return;
    const int target = centeredStrategyId + (right ? 1 : -1);
    if (target < 0 || target >= int(cards.size())) return;
    Click(*this);
    const bool detail = openDetailStrategyItemId >= 0;
    Navigate(target);
    // Without an open detail view, arrow steps may follow one another at once.
    if (!detail) disabledNextStrategy = false;
}

void StrategiesMenu::PressedNavigationItem(int id) {
    if (!flagEnabledUpdate || disabledNextStrategy || id == centeredStrategyId) return;
    if (std::abs(id - centeredStrategyId) == 1 && !disabledIntroSounds) Click(*this);
    Navigate(id);
}

void StrategiesMenu::Navigate(int target) {
    target = std::clamp(target, 0, int(cards.size()) - 1);
    const int from = centeredStrategyId;
    const bool detail = openDetailStrategyItemId >= 0;
    disabledNextStrategy = true;
    pressedArrowLeft = detail && target < from;
    centeredStrategyId = target;
    lastCenteredStrategy = target;
    SetAllStrategyItems(false);
    lastCenteredStrategyDetail = false;
    RestartRoutine(&StrategiesMenu::CenterStrategyCoroutine, from, detail);
}

Routine StrategiesMenu::CenterStrategyCoroutine(int from, bool detailAtStart) {
    // 1. Every card but the target loses its focus, and an open detail view closes for the move.
    const int target = centeredStrategyId;
    if (detailAtStart) Sound::Play(*this, "ui/close");
    for (int i = 0; i < int(cards.size()); ++i) {
        if (i == target) continue;
        StrategyItemController& card = *cards[i];
        card.FocusOff(true);
        card.ShowOverlay(true);
        if (detailAtStart) card.CloseDetailForMove();
    }
    // 2. Every card but the one that is centred by then fades aside.
    Invoke(0.05f, [this, detailAtStart] {
        for (int i = 0; i < int(cards.size()); ++i)
            if (i != centeredStrategyId) TweenAlpha(cards[i]->Owner(), ALPHA_CARD_ASIDE, detailAtStart ? 0.5f : 0.25f);
    });

    // 3. The strip moves to the target. A move of several cards runs to the one before the target and then springs
    // onto it, clicking as each card passes; a move of one card springs at once.
    if (from != target) {
        const int steps = std::abs(target - from);
        const float duration = Carousel::MoveDuration(from, target);
        if (detailAtStart && from >= 0) {
            // The widened card narrows first and the cards after it come back; the move then goes on from there.
            co_await Seconds(0.05f);
            ShiftCards(DURATION_SHIFT_STRATEGY_ITEMS_BACK, false);
            if (pressedArrowLeft) TweenLocalMoveX(*scrollRectContent, CONTENT_WIDTH_SIMPLE / 2 - CenterOf(from), 0.25f);
            co_await Seconds(0.25f);
        }
        Tweens::Kill(*scrollRectContent);
        if (steps > 1) {
            const int before = target + (from < target ? -1 : 1);
            const float first = Carousel::FirstLegDuration(from, target);
            Object& strip = *scrollRectContent;
            const float rest = duration - first;
            // The second leg's end is found as it begins, for the scale the screen's shape gives the strip then.
            TweenLocalMoveX(strip, -CenterOf(before), first).OnComplete(strip, [this, &strip, target, rest] {
                TweenLocalMoveX(strip, -CenterOf(target), rest).SetEase(Ease::OutBack);
            });
            if (!disabledIntroSounds) {
                lastPlaySoundClickStrategieId = from;
                m_scrollingClicksLeft = duration;
            }
            co_await Seconds(duration - 0.5f);
        } else {
            TweenLocalMoveX(*scrollRectContent, -CenterOf(target), duration).SetEase(Ease::OutBack);
            co_await NextFrame();
        }
        if (centeredStrategyId == target) TweenAlpha(cards[target]->Owner(), 1, 0.25f);
        cards[target]->SetHandle(centeredStrategyId == target);
    }

    // 4. The target takes the focus, and the others are set aside once more: a tap during the move may have woken one.
    StrategyItemController& centred = *cards[target];
    centred.SelectStrategy();
    centred.FocusOn();
    TweenAlpha(centred.Owner(), 1, 0.2f).SetEase(Ease::OutCubic);
    centred.ShowOverlay(false);
    centred.SetHandle(true);
    co_await Seconds(0.05f);
    for (int i = 0; i < int(cards.size()); ++i) {
        if (i == target) continue;
        StrategyItemController& card = *cards[i];
        card.FocusOff(true);
        TweenAlpha(card.Owner(), ALPHA_CARD_ASIDE, 0.1f);
        card.ShowOverlay(true);
        card.SetHandle(false);
    }
    // 5. The arrows and the clicks are free again. `Navigate` refused every tap, arrow and drag from the start of the
    // move, so that none could begin a second move over this one.
    co_await Seconds(0.1f);
    disabledNextStrategy = pressedArrowLeft = disabledIntroSounds = false;
}

void StrategiesMenu::SetCardsAtOnce() {
    for (int i = 0; i < int(cards.size()); ++i) {
        StrategyItemController& card = *cards[i];
        const bool centred = i == centeredStrategyId;
        Tweens::Kill(card.Owner());
        card.Owner().SetAlpha(centred ? 1 : ALPHA_CARD_ASIDE);
        card.SetFocusAtOnce(centred);
        card.ShowOverlay(!centred);
        card.SetHandle(centred);
    }
}

void StrategiesMenu::SetAllStrategyItems(bool instant) {
    for (int i = 0; i < int(labelNavigationItemsActive.size()); ++i) {
        Object& dot = *labelNavigationItemsActive[i];
        const bool centred = i == centeredStrategyId;
        const Vec2 scale = centred ? Vec2{1, 1} : Vec2{LABEL_NAVIGATION_SCALE_MIN_X, LABEL_NAVIGATION_SCALE_MIN_Y};
        Tweens::Kill(dot);
        if (instant) {
            dot.SetAlpha(centred ? 1 : 0).SetScale(scale);
            continue;
        }
        TweenAlpha(dot, centred ? 1 : 0, DURATION_NAVIGATION_ITEMS);
        TweenScale(dot, scale, DURATION_NAVIGATION_ITEMS);
    }
    labelInfoNumberText->SetText(std::to_string(std::max(centeredStrategyId, 0) + 1));
    labelInfoTotalText->SetText(std::to_string(cards.size()));
    if (!instant && labelInfo->Alpha() == 0) TweenAlpha(*labelInfo, 1, 0.2f);
    arrowLeft->SetActive(centeredStrategyId > 0);
    arrowRight->SetActive(centeredStrategyId < int(cards.size()) - 1);
    // An open detail view is wide: the arrows move out beside it, and back when it closes.
    const float x = (openDetailStrategyItemId >= 0 ? ARROW_X_DETAIL : m_arrowX) * m_carouselScale;
    for (const auto& [arrow, side] : {std::pair{arrowLeft.Get(), -1.f}, std::pair{arrowRight.Get(), 1.f}}) {
        Tweens::Kill(*arrow);
        instant ? void(arrow->SetLocalX(side * x)) : void(TweenLocalMoveX(*arrow, side * x, 0.3f));
    }
}

void StrategiesMenu::UpdateLongPress() {
    if (longpressClosingDetail) return;
    for (const auto& [press, arrow, right] : {std::tuple{&m_longPressLeft, arrowLeft.Get(), false},
                                              std::tuple{&m_longPressRight, arrowRight.Get(), true}}) {
        // 1. An arrow let go ends its press; the tap that ends a long press then moves nothing.
        const bool held = arrow->IsActiveInHierarchy() && arrow->Get<Button>().IsHeld();
        if (!held) {
            if (press->End()) m_afterLongPress = true;
            continue;
        }
        // 2. One arrow at a time starts a press; its steps fall due ever faster while it is held.
        if (!press->IsHeld() && !disabledNextStrategy && !m_longPressLeft.IsHeld() && !m_longPressRight.IsHeld())
            press->Start();
        if (!press->Advance(Time::Delta())) continue;
        m_afterLongPress = true;
        if (openDetailStrategyItemId >= 0) {
            // A step that falls due on an open detail view closes it first.
            RestartRoutine(&StrategiesMenu::LongpressClosingDetail);
            return;
        }
        // 3. A step moves one card, and the press ends at either end of the strip.
        const int target = centeredStrategyId + (right ? 1 : -1);
        if (target < 0 || target >= int(cards.size())) {
            press->End();
            continue;
        }
        Click(*this);
        Navigate(target);
        disabledNextStrategy = false;
        press->CountStep();
    }
    if (!Input::IsTouching()) m_afterLongPress = false;
}

Routine StrategiesMenu::LongpressClosingDetail() {
    longpressClosingDetail = true;
    if (openDetailStrategyItemId >= 0) cards[openDetailStrategyItemId]->PressedBtnDetail();
    co_await Seconds(Carousel::LongPress::DEFAULT_DELAY / 2.5f);
    longpressClosingDetail = false;
}

void StrategiesMenu::UpdateScrollingClicks() {
    if (m_scrollingClicksLeft <= 0) return;
    m_scrollingClicksLeft -= Time::Delta();
    const float x = scrollRectContent->LocalPosition().x;
    const float window = std::abs(m_carouselScale * SPACING * 0.125f);
    for (int i = 0; i < int(cards.size()); ++i)
        if (i != lastPlaySoundClickStrategieId && std::abs(x + CenterOf(i)) < window) {
            lastPlaySoundClickStrategieId = i;
            Sound::Play(*this, "ui/tick");
        }
}

void StrategiesMenu::UpdateDrag() {
    // 1. A touch decides whether it drags the strip, and notes where finger and strip began.
    if (Input::TouchBegan()) {
        const Object* at = Input::ObjectAt(Input::TouchPosition());
        // The backdrop drags the strip, and so does a card anywhere but on its buttons and sliders.
        m_dragOnCard = at && at != dragArea.Get() && !at->FindInParents<Control>() && IsBelow(*at, *scrollRectContent);
        m_dragging = (at == dragArea.Get() || m_dragOnCard) && openDetailStrategyItemId < 0 && !disabledNextStrategy;
        m_dragStartX = scrollRectContent->Parent()->ToLocal(Input::TouchPosition()).x;
        m_stripStartX = scrollRectContent->LocalPosition().x;
    }
    if (!m_dragging) return;
    // 2. While the finger is down, the strip follows it.
    const float moved = scrollRectContent->Parent()->ToLocal(Input::TouchPosition()).x - m_dragStartX;
    if (Input::IsTouching()) {
        Tweens::Kill(*scrollRectContent);
        scrollRectContent->SetLocalX(m_stripStartX + moved);
        return;
    }
    // 3. Let go, the strip steps one card or springs back. However far the finger went, a drag takes at most one step.
    m_dragging = false;
    int step = moved < -DRAG_STEP ? 1 : moved > DRAG_STEP ? -1 : 0;
    // A tap beside the centred card is a step to that side.
    const float half = m_carouselScale * CONTENT_WIDTH_SIMPLE / 2;
    if (step == 0 && !m_dragOnCard) step = m_dragStartX < -half ? -1 : m_dragStartX > half ? 1 : 0;
    const int target = std::clamp(centeredStrategyId + step, 0, int(cards.size()) - 1);
    if (target == centeredStrategyId) {
        TweenLocalMoveX(*scrollRectContent, -CenterOf(target), 0.3f).SetEase(Ease::OutBack);
        return;
    }
    PressedArrow(step > 0);
}

void StrategiesMenu::Update() {
    UpdateScrollingClicks();
    if (!flagEnabledUpdate) return;
    UpdateLongPress();
    UpdateDrag();
}

} // namespace Quorvel::Casino::RouletteStrategies
