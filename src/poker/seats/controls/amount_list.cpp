/*
 * Turns bet limits into a wheel of amount rows and gives out the chosen one. A press opens the
 * list, and a later press confirms the row on the selector. In between, `m_phase` decides what is
 * allowed: a touch leads through `Touched` and `Gliding` to `Centring`, and only `Resting` lets an
 * amount out. Coroutines move the phase on, so closing has to stop them before it resets the
 * phase.
 */
#include "poker/seats/controls/amount_list.h"

#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "kit/faced_button.h"
#include "poker/seats/fades.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/rules/bet_list.h"

#include <cmath>

namespace Quorvel::Casino::Poker {

namespace {
constexpr float DURATION_LIST_SHOW = 0.25f;
constexpr float DURATION_LIST_HIDE = 0.1f;
constexpr float DURATION_CENTER_ITEM = 0.25f;
// For this long after opening or closing starts, presses are ignored. It outlasts the 0.1 s hide,
// so a double press cannot reopen a list that is still closing.
constexpr float DURATION_DISABLED = 0.25f;
/// Below this speed a fling comes to rest on the nearest row.
constexpr float VELOCITY_LIMIT = 500;
} // namespace

void AmountList::Awake() {
    scrollRect->onTouchDown.Connect(*this, &AmountList::EnterScrollView);
    scrollRect->onRelease.Connect(*this, &AmountList::ReleaseScrollView);
    Init();
}

// Cancelling the invokes also drops a pending `ClearDisabledFlag`, so the flag has to be cleared
// by hand here. No signal is raised.
void AmountList::Init() {
    StopAllRoutines();
    CancelAllInvokes();
    m_phase = Phase::Closed;
    firstOpen = true;
    disabledFlag = false;
    content->DestroyChildren();
    m_amounts.clear();
    SetShown(*overlay, false);
    SetShown(*dialog, false);
}

// The amount is read before the list closes, and listeners hear `onOpenChanged(false)` before
// `onConfirmBet`.
void AmountList::OpenOrConfirm(const BetLimits& limits) {
    if (disabledFlag) return;
    if (!IsShown()) return Open(limits);
    if (!IsAtRest()) return;
    const int64_t amount = SelectedAmount();
    HideForced();
    onConfirmBet.Raise(amount);
}

void AmountList::Open(const BetLimits& limits) {
    m_amounts = BetListAmounts(limits);
    if (m_amounts.empty()) {
        Console::Line("ERROR> nothing to choose from: the raise limit is {}", limits.maxBetRaiseValue);
        return;
    }
    SetDisabledFlag();
    CreateItems();
    const int rows = int(m_amounts.size());
    // The last row holds the smallest amount. On later openings the kept row is clamped to the new
    // list: row 7 of an earlier list becomes row 4 when there are now five.
    selectedItem = firstOpen ? rows - 1 : std::clamp(selectedItem, 0, rows - 1);
    StopMoving();
    content->SetAnchoredY(float(selectedItem) * ROW_PITCH);
    onOpenChanged.Raise(true);
    RestartRoutine(&AmountList::ShowCoroutine);
}

void AmountList::CreateItems() {
    content->DestroyChildren();
    const float viewHeight = scrollRect->Owner().Size().y;
    const int rows = int(m_amounts.size());
    // The content is taller than the view by `(rows - 1) * ROW_PITCH`, just enough to bring the
    // last row to the selector: five rows give 4 * 78 = 312 units of travel.
    content->SetHeight(float(rows) * ROW_PITCH + viewHeight - ROW_PITCH);
    for (int id = 0; id < rows; ++id) {
        Object& row = Instantiate(*content, rowTemplate);
        row.SetName("Row" + std::to_string(id));
        row.SetAnchoredPosition({0, -viewHeight / 2 - float(id) * ROW_PITCH});
        row.FindInChildren<Label>()->SetText("+" + Format::GetMoney(m_amounts[size_t(id)]));
        // `id` is captured by value because the click comes long after the loop has ended.
        row.Get<FacedButton>().onClick.Connect(*this, [this, id] { PressedItem(id); });
    }
}

Routine AmountList::ShowCoroutine() {
    m_phase = Phase::Opening;
    sounds->PlaySoundDialogOpen();
    SetShown(*overlay, true);
    PopIn(*dialog, DURATION_LIST_SHOW, {1, 0.6f}, 1);
    // The phase stays `Opening` for 0.45 s in all, during which neither touches nor a confirming
    // press are taken.
    co_await Seconds(DURATION_LIST_SHOW + 0.2f);
    m_phase = Phase::Resting;
    // The flag is used up only here, so a list closed while still opening makes its first run
    // again next time.
    if (std::exchange(firstOpen, false)) CenterItem(BetListMiddleRow(int(m_amounts.size())), true);
}

void AmountList::Hide() {
    if (!IsShown() || !IsAtRest()) return;
    HideForced();
}

// Stopping the routines comes first: one that resumed later would set the phase back to `Resting`
// on a closed list.
void AmountList::HideForced() {
    if (!IsShown()) return;
    StopAllRoutines();
    StopMoving();
    m_phase = Phase::Closed;
    SetDisabledFlag();
    onOpenChanged.Raise(false);
    sounds->PlaySoundDialogClose();
    SetShown(*overlay, false);
    PopOut(*dialog, DURATION_LIST_HIDE, {1, 0.6f});
}

void AmountList::PressedItem(int id) {
    if (!TakesTouch()) return;
    sounds->PlaySoundClick();
    CenterItem(id, false);
}

// The centring routine must be stopped before the phase changes, or its end would declare the
// wheel at rest under the finger. That routine may also have left vertical scrolling off, hence
// turning it on again.
void AmountList::EnterScrollView() {
    if (!TakesTouch()) return;
    StopRoutine(&AmountList::CenterItemCoroutine);
    Tweens::Kill(*content);
    scrollRect->vertical = true;
    m_phase = Phase::Touched;
}

void AmountList::ReleaseScrollView() {
    // A row press may already have started centring by the time of the release, and it is then
    // left to finish.
    if (m_phase != Phase::Touched) return;
    m_phase = Phase::Gliding;
}

void AmountList::Update() {
    if (m_phase != Phase::Gliding || scrollRect->IsDragging()) return;
    if (std::abs(scrollRect->velocity.y) >= VELOCITY_LIMIT) return;
    CenterItem(NearestItem(), false);
}

void AmountList::LateUpdate() {
    if (!IsShown()) return;
    // Rows fade with their distance from the selector, so that the half rows above and below it read as the wheel
    // turning away rather than as amounts cut in two.
    const float selector = scrollRect->Owner().WorldPosition().y;
    const float pitch = std::abs(content->ToWorld({0, ROW_PITCH}).y - content->ToWorld({0, 0}).y);
    for (Object* row : content->Children()) {
        const float distance = std::abs(row->WorldPosition().y - selector);
        // Full at the selector, 0.375 one row away, and clear from 1.6 rows on. A lone row stays
        // opaque wherever it is dragged.
        row->SetAlpha(m_amounts.size() < 2 ? 1 : std::clamp(1 - distance / (1.6f * pitch), 0.f, 1.f));
    }
}

int AmountList::NearestItem() const {
    const int rows = int(m_amounts.size());
    // A position of 200 gives 200 / 78 = 2.56, so row 3. The clamp covers dragging past either
    // end, and the inner `max` keeps its bounds in order when there are no rows.
    return std::clamp(int(std::lround(content->AnchoredPosition().y / ROW_PITCH)), 0, std::max(rows - 1, 0));
}

// One row takes 0.25 s, two 0.3125 s, three about 0.47 s, and from four on the cap of 0.5 s holds.
float AmountList::GetScrollDuration(int id) const {
    const float rows = float(std::abs(id - NearestItem()));
    const float duration = DURATION_CENTER_ITEM * rows * (rows < 2 ? 1 : 0.625f);
    return std::min(duration, 2 * DURATION_CENTER_ITEM);
}

// Needs at least one row, which `Open` ensures before the list is shown. The selection changes at
// once, but can be confirmed only when the wheel rests.
void AmountList::CenterItem(int id, bool intro) {
    selectedItem = std::clamp(id, 0, int(m_amounts.size()) - 1);
    RestartRoutine(&AmountList::CenterItemCoroutine, intro);
}

Routine AmountList::CenterItemCoroutine(bool intro) {
    m_phase = Phase::Centring;
    StopMoving();
    scrollRect->vertical = false;
    const float duration = GetScrollDuration(selectedItem);
    const float target = float(selectedItem) * ROW_PITCH;
    if (std::abs(content->AnchoredPosition().y - target) > 0.01f) {
        Tweens::Kill(*content);
        // The nearest row has a duration of 0 though it may be up to half a row away, so the move
        // gets at least 0.1 s.
        TweenAnchoredMoveY(*content, target, std::max(duration, 0.1f)).SetEase(intro ? Ease::OutCubic : Ease::OutBack);
        co_await Seconds(std::max(duration, 0.1f));
    }
    content->SetAnchoredY(target);
    co_await Seconds(0.1f);
    scrollRect->vertical = true;
    m_phase = Phase::Resting;
}

// The earlier timer is cancelled so that each call gives a full quarter second. Otherwise, closing
// 0.2 s after opening would lift the block 0.05 s later.
void AmountList::SetDisabledFlag() {
    disabledFlag = true;
    CancelInvoke(&AmountList::ClearDisabledFlag);
    Invoke(DURATION_DISABLED, &AmountList::ClearDisabledFlag);
}

void AmountList::StopMoving() {
    Tweens::Kill(*content);
    scrollRect->StopMovement();
}

} // namespace Quorvel::Casino::Poker
