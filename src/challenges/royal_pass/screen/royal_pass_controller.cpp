/*
 * Builds the reward track, animates its bar to the player's progress and serves the items their
 * pictures, positions, sounds and locks. Start runs Init, which makes the items, resets the bar
 * and launches the intro; later enables normally refresh what exists instead. The intro tweens the
 * bar's width and currentProgress, while Update prints that number, keeps the trophy centred and
 * hides far steps. Both the intro and a claim hold the static trackLocked, which the items check
 * before claiming.
 */
#include "challenges/royal_pass/screen/royal_pass_controller.h"

#include "challenges/royal_pass/rules/royal_pass.h"
#include "challenges/royal_pass/screen/check_mark_script.h"
#include "challenges/royal_pass/screen/emoji_sprites.h"
#include "challenges/royal_pass/screen/progress_bar_check_point.h"
#include "challenges/royal_pass/screen/royal_pass_item.h"
#include "challenges/royal_pass/screen/royal_pass_sprites.h"
#include "core/audio/sound.h"
#include "core/effects/effect_manager.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/shop_controller.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

using namespace RoyalPassDefs;

void RoyalPassController::OnScreenLoaded() {
    m_total->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void RoyalPassController::OnScreenReloaded() {
    OnScreenLoaded();
}

// Claims made here change the record, not the lobby's own text, so the new total is written there
// before the data is saved.
void RoyalPassController::OnScreenClosed() {
    LobbyController& lobby = *m_lobbyController;
    lobby.TotalBarText->SetText(Utilities::FormatMoney(The::Data().total));
    if (ShopController* shop = lobby.Owner().Find<ShopController>()) {
        shop->DeactivateWheels();
        shop->DeactivateTickets();
    }
    lobby.SetProfileProgress();
    lobby.ShowTotals();
    lobby.SetCasinoSettings();
    The::SaveData();
}

void RoyalPassController::OnEnable() {
    closedFlag = false;
    // Before the first Init there are no items to refresh; Start builds them.
    if (!m_built) return;
    if (INTRO_ANIMATION_EVERYTIME) return Init();
    InitItems(false);
    HideInfoBubble(true);
    SetProgress();
    progressIntroActive = false;
    // trackLocked is static, so a lock left by an intro that was cut off would still hold on this
    // enable.
    EnableScrollAndPress();
}

void RoyalPassController::OnDisable() {
    closedFlag = true;
    // An intro cut off here leaves currentProgress partway, say at 12 of 40. Taking the record's
    // value lets SetProgress print 40 on the next enable.
    if (std::exchange(progressIntroActive, false)) currentProgress = The::Data().royalPassProgress;
}

void RoyalPassController::Start() {
    Init();
    // The track keeps within its view, and shows the steps in it, as the scroll moves it and the moment the screen
    // changes shape.
    Screen::LayOut(*this, [this] {
        ClampContent();
        Cull();
    });
}

void RoyalPassController::Init() {
    CreateItems();
    // Measured before InitProgress, because SetBarWidth takes the bar's height from here and would
    // otherwise set it to 0. The progress list must hold at least one layer.
    progressSize = progress.front()->Size();
    InitItems(true);
    HideInfoBubble(true);
    InitProgress();
    m_built = true;
    RestartRoutine(&RoyalPassController::ProgressIntroAnimation);
}

void RoyalPassController::CreateItems() {
    // Init runs on every later enable too if INTRO_ANIMATION_EVERYTIME is set, so the former items
    // are destroyed first; otherwise a second set would join them in the list.
    for (const Ref<RoyalPassItem>& item : items)
        if (item) item->Owner().Destroy();
    items.clear();
    for (int step = 0; step < TOTAL_REWARDS; ++step)
        items.emplace_back(Instantiate(*itemsList, [&](Object& list) -> Object& {
                               return itemPrefab(list, step).Owner();
                           }).Get<RoyalPassItem>());
}

void RoyalPassController::InitItems(bool delay) {
    for (int step = 0; step < int(items.size()); ++step) {
        items[std::size_t(step)]->Owner().SetActive(step < TOTAL_REWARDS);
        if (step < TOTAL_REWARDS) items[std::size_t(step)]->Init(step, *this, delay);
    }
}

void RoyalPassController::HideInfoBubble(bool instant) {
    if (instant) {
        Tweens::Kill(*royalPassInfoBubble);
        royalPassInfoBubble->SetScale(0).SetActive(false);
        // ShowInfoBubble clears this flag only after its wait. Were that wait cut short, the flag
        // would stay set and touches could no longer dismiss the bubble.
        disabledRoyalPassInfoBubbleHide = false;
        return;
    }
    TweenScale(*royalPassInfoBubble, 0, DURATION_HIDE_BTN).OnComplete(*this, [this] {
        royalPassInfoBubble->SetActive(false);
    });
}

void RoyalPassController::InitProgress() {
    currentProgress = 0;
    SetBarWidth(PROGRESS_MIN_WIDTH);
    progressValue->SetText("0");
    for (int i = 0; i < int(progressBarCheckPoints.size()); ++i) {
        progressBarCheckPoints[std::size_t(i)]->Owner().SetActive(i < TOTAL_REWARDS);
        if (i < TOTAL_REWARDS) progressBarCheckPoints[std::size_t(i)]->UpdateCheckPoint({i, 0});
    }
    constexpr int V = TOTAL_VALUES_PER_REWARD;
    for (int i = 0; i < int(progressBarScalePoints.size()); ++i) {
        // Hides the tick in the middle of each step, where the checkpoint stands, and everything
        // from the bar's last tick on. If V were 10 with 50 steps, ticks 4, 14 and so on to 494
        // would vanish, and so would 499 and above.
        const bool underMarker = i % V == V / 2 - 1 && i / V < TOTAL_REWARDS;
        progressBarScalePoints[std::size_t(i)]->SetAlpha(underMarker || i >= TOTAL_REWARDS * V - 1 ? 0 : 1);
    }
}

void RoyalPassController::SetBarWidth(float width) {
    for (const Ref<Object>& layer : progress) layer->SetSize({width, progressSize.y});
    // The trophy rides the bar's growing end: a bar at x 100 with width 450 puts it at 550.
    progressTrophy->SetLocalX(progress.front()->LocalPosition().x + width);
}

void RoyalPassController::SetProgress() {
    for (int i = 0; i < int(progressBarCheckPoints.size()); ++i) {
        progressBarCheckPoints[std::size_t(i)]->Owner().SetActive(i < TOTAL_REWARDS);
        if (i < TOTAL_REWARDS) progressBarCheckPoints[std::size_t(i)]->UpdateCheckPoint({i, currentProgress});
    }
    progressValue->SetText(std::to_string(currentProgress));
    // Moves the content so that the trophy lands on the centre mark. With the centre at 500 and
    // the trophy at 800 the shift is -300. Near either end of the track ClampContent takes part of
    // it back, and the trophy stays off centre.
    const float shift = scrollRectCenterPosition->WorldPosition().x - progressTrophy->WorldPosition().x;
    if (shift != 0) {
        Object& content = *scrollRect->content;
        content.SetWorldPosition(content.WorldPosition() + Vec2{shift, 0});
        ClampContent();
    }
}

/// Keeps the first and the last step within the view.
void RoyalPassController::ClampContent() {
    Object& content = *scrollRect->content;
    // Content 15000 wide in a view of 1000 may sit from -14000 to 0. Content narrower than the
    // view gives an overhang of 0 and is pinned at 0.
    const float overhang = std::max(0.f, content.Size().x - scrollRect->Owner().Size().x);
    content.SetAnchoredX(std::clamp(content.AnchoredPosition().x, -overhang, 0.f));
}

void RoyalPassController::Update() {
    // The intro's tween changes only the number, so the text, the checkpoints and the scroll
    // position follow it from here, frame by frame.
    if (progressIntroActive) SetProgress();
    ClampContent();
    Cull();
    if (royalPassInfoBubble->IsActiveSelf() && !disabledRoyalPassInfoBubbleHide && Input::TouchBegan())
        HideInfoBubble(false);
}

void RoyalPassController::Cull() {
    const float left = -scrollRect->content->AnchoredPosition().x;
    const float right = left + scrollRect->Owner().Size().x;
    for (int step = 0; step < int(items.size()); ++step) {
        const float x = itemWidth * float(step);
        // The margin readies steps before they scroll in. With steps 300 wide and a view from 3000
        // to 4000, steps 10 to 13 are visible and 8 to 14 are kept active.
        const bool near = x + 2 * itemWidth >= left && x - itemWidth <= right;
        if (items[std::size_t(step)]->view->IsActiveSelf() != near) items[std::size_t(step)]->view->SetActive(near);
        if (step < int(progressBarSteps.size()) && progressBarSteps[std::size_t(step)]->IsActiveSelf() != near)
            progressBarSteps[std::size_t(step)]->SetActive(near);
    }
}

Routine RoyalPassController::ProgressIntroAnimation() {
    // The bar grows from where it stood to the player's progress as the screen opens, and the track can be neither
    // scrolled nor pressed until it has.
    progressIntroActive = true;
    // No timer here: this routine lifts the lock itself at its end, even when the progress is 0
    // and nothing grows.
    DisableScrollAndPress(false);
    co_await EndOfFrame();
    const int target = The::Data().royalPassProgress;
    if (target > 0) {
        co_await Seconds(DURATION_PROGRESS_INTRO * 0.25f);
        // A step's width covers twice TOTAL_VALUES_PER_REWARD in progress. If that constant were
        // 10, a point would be 300 / 20 = 15 wide: progress 30 gives 450, while progress 3 gives
        // 45 and is raised to the minimum of 56.
        const float width = std::max(itemWidth / (2.f * TOTAL_VALUES_PER_REWARD) * float(target), PROGRESS_MIN_WIDTH);
        const float from = progress.front()->Size().x;
        TweenValue(*this, 0, 1, DURATION_PROGRESS_INTRO, [this, from, width](float share) {
            SetBarWidth(from + (width - from) * share);
        }).SetEase(Ease::OutCubic);
        const int start = currentProgress;
        // Shares the duration and ease of the width's tween, so the number and the bar advance
        // together.
        TweenValue(*this, float(start), float(target), DURATION_PROGRESS_INTRO, [this](float value) {
            currentProgress = int(value);
        }).SetEase(Ease::OutCubic);
        co_await Seconds(DURATION_PROGRESS_INTRO);
        // The tween cuts fractions off, so the exact target is set once more and shown before the
        // flag drops and Update stops calling SetProgress.
        currentProgress = target;
        SetProgress();
    }
    progressIntroActive = false;
    EnableScrollAndPress();
}

Sprite RoyalPassController::GetPassRewardSprite(bool premium, int id, int emojiId) {
    const std::optional<Reward> reward = GetReward(premium, id);
    if (!reward) return {};
    if (reward->family != Reward::Family::Emoji) return m_royalPassSprites->Get(premium, reward->rewardId);
    PlayerData& data = The::Data();
    // A true result means the slot's emoji has just been drawn. It is saved at once, so that the
    // picture shown is also the one on record.
    if (RoyalPass::PickEmoji(data, premium, emojiId, Random::Stream("challenges"))) {
        The::SaveData();
        const auto emoji = *RoyalPass::ChosenEmoji(data, premium, emojiId);
        const int pick =
            premium ? data.premiumPassEmojiId[std::size_t(emojiId)] : data.freePassEmojiId[std::size_t(emojiId)];
        Console::Line("> selectedEmojiId: {} [{}, {}]", pick, emoji[0], emoji[1]);
    }
    const auto emoji = RoyalPass::ChosenEmoji(data, premium, emojiId);
    return emoji ? EmojiSprites::Get((*emoji)[0], (*emoji)[1]) : Sprite();
}

namespace {

/// The kind of the step's reward on a track, which places its picture; the item's kind for a step without one.
std::size_t KindOf(bool premium, int id) {
    const Steps& kinds = premium ? PREMIUM_REWARDS_ID : FREE_REWARDS_ID;
    const int kind = id >= 0 && id < TOTAL_REWARDS ? kinds[std::size_t(id)] : -1;
    // An id outside the track and a step without a reward both arrive as -1, which would be no
    // valid index into the placement tables.
    return std::size_t(kind >= 0 ? kind : REWARD_ID_ITEM);
}

int PointerOf(bool premium, int id) {
    return id >= 0 && id < TOTAL_REWARDS ? (premium ? PREMIUM_REWARDS : FREE_REWARDS)[std::size_t(id)] : -1;
}

} // namespace

float RoyalPassController::GetFreePassRewardScale(int id) {
    return REWARD_SCALE[KindOf(false, id)];
}

float RoyalPassController::GetPremiumPassRewardScale(int id) {
    return REWARD_SCALE[KindOf(true, id)];
}

Vec2 RoyalPassController::GetFreePassRewardPos(int id) {
    return {REWARD_LOCAL_POS_X[KindOf(false, id)], REWARD_LOCAL_POS_Y[KindOf(false, id)]};
}

Vec2 RoyalPassController::GetPremiumPassRewardPos(int id) {
    return {REWARD_LOCAL_POS_X[KindOf(true, id)], REWARD_LOCAL_POS_Y[KindOf(true, id)]};
}

int RoyalPassController::GetFreeRewardPointer(int id) {
    return PointerOf(false, id);
}

int RoyalPassController::GetPremiumRewardPointer(int id) {
    return PointerOf(true, id);
}

void RoyalPassController::DisableScrollAndPress(bool enableAfterDelay) {
    if (enableAfterDelay) {
        // The routine both sets the lock and lifts it half a second later, so the caller has
        // nothing to undo.
        StartRoutine(DisableForAWhile());
        return;
    }
    trackLocked = true;
    scrollRect->horizontal = false;
}

Routine RoyalPassController::DisableForAWhile() {
    trackLocked = true;
    scrollRect->horizontal = false;
    co_await Seconds(0.5f);
    EnableScrollAndPress();
}

void RoyalPassController::EnableScrollAndPress() {
    trackLocked = false;
    scrollRect->horizontal = true;
}

void RoyalPassController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

void RoyalPassController::PlaySoundClaim() {
    Sound::Play(*this, "challenges/pass_claim");
}

void RoyalPassController::ReceiveChips(std::int64_t value) {
    const std::int64_t total = The::Data().total;
    // Works back to the amount before the claim: a total of 5000 after a reward of 1000 starts the
    // animation from 4000.
    std::int64_t shown = total - value;
    The::EffectManager().PlayChipsAnimation(shown, m_total, total, chipsStartPos, *m_totalIcon);
}

void RoyalPassController::PressdBtnRoyalPassInfo() {
    if (trackLocked || royalPassInfoBubble->IsActiveSelf()) return;
    PlaySoundClick();
    // Set before the bubble becomes active; otherwise Update could take the touch that opens it
    // for one that dismisses it. ShowInfoBubble clears it once the bubble has grown.
    disabledRoyalPassInfoBubbleHide = true;
    StartRoutine(ShowInfoBubble());
}

Routine RoyalPassController::ShowInfoBubble() {
    Tweens::Kill(*royalPassInfoBubble);
    royalPassInfoBubble->SetScale(0).SetActive(true);
    TweenScale(*royalPassInfoBubble, 1, DURATION_SHOW_BTN).SetEase(Ease::OutBack);
    co_await Seconds(DURATION_SHOW_BTN);
    disabledRoyalPassInfoBubbleHide = false;
}

// Centres the trophy on a double press. The first press only opens a window of 0.2 seconds through
// CenterOnTrophyCountdown; a second one within it scrolls the track.
void RoyalPassController::PressedRoyalPass() {
    if (progressIntroActive) return;
    if (!centerOnTrophyFlag) {
        StartRoutine(CenterOnTrophyCountdown());
        return;
    }
    centerOnTrophyFlag = false;
    const float shift = scrollRectCenterPosition->WorldPosition().x - progressTrophy->WorldPosition().x;
    if (shift == 0) return;
    Object& content = *scrollRect->content;
    // Leftover scroll momentum would pull against the tween below.
    scrollRect->StopMovement();
    TweenWorldMove(content, content.WorldPosition() + Vec2{shift, 0}, DURATION_PROGRESS_INTRO).SetEase(Ease::OutCubic);
}

Routine RoyalPassController::CenterOnTrophyCountdown() {
    centerOnTrophyFlag = true;
    co_await Seconds(0.2f);
    centerOnTrophyFlag = false;
}

} // namespace Quorvel::Casino
