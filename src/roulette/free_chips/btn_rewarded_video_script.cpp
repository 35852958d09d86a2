/*
 * Shows the offer bubble in answer to a message, hides it, pays the reward and then displays a
 * clock in place of the offer. The bubble opens only while the table is free, and its routine
 * checks that again once the opening time has passed. The reward enters the record at once, while
 * RewardCoroutine plays the effects and sends the chips flying. Update later removes the clock and
 * renews the offer, when the network is ready, the table is free and no strategy autospin is
 * active.
 */
#include "roulette/free_chips/btn_rewarded_video_script.h"

#include "core/audio/sound.h"
#include "core/defs/aspect_steps.h"
#include "core/time/network_tools.h"
#include "core/util/money.h"
#include "engine/animation/particles.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "roulette/controls/balance.h"
#include "roulette/controls/side_menus.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float ALPHA_INACTIVE_BTN = 0.5f;
constexpr float ALPHA_TAKEN_CONTENT = 0.6f;
constexpr float DURATION_OPEN_B = 0.5f;
constexpr float DURATION_CLOSE_B = 0.25f;
constexpr float DURATION_CLOSE_B_FORCED = 0.1f;
constexpr float DURATION_FLIGHT = 0.5f;
constexpr int CHIP_SOUNDS = 5;

} // namespace

BtnRewardedVideoScript::BtnRewardedVideoScript() {
    Receive("ShowRewardedVideoBtnTable", &BtnRewardedVideoScript::ShowRewardedVideoBtnTable);
}

namespace {
float ShownScale() {
    return AspectSteps::Now(AspectSteps::Row::FreeChipsButtonScale);
}
} // namespace

void BtnRewardedVideoScript::Awake() {
    // A button that is shown takes its size for the screen's shape; one that opens grows to it.
    m_shownScale = ShownScale();
    Screen::LayOut(*this, [this] {
        const float before = std::exchange(m_shownScale, ShownScale());
        // Scale tweens under way are adjusted by the ratio of new to old size: going from 1 to 0.8
        // gives 0.8.
        Tweens::RemapScales(*btnRewardedVideo, Vec2(m_shownScale / before));
        // Only a bubble standing at the full old size is set directly, so a closed one at scale 0
        // stays closed.
        if (std::abs(btnRewardedVideo->Scale().x - before) < 1e-3f) btnRewardedVideo->SetScale(m_shownScale);
    });
    btnRewardedVideo->SetScale(0).SetAlpha(0);
    btnRewardedVideoTime->SetScale(0).SetAlpha(0);
    for (const Ref<Object>& chip : chipFromPurchase) chip->SetActive(false);
}

void BtnRewardedVideoScript::Update() {
    if (!NetworkTools::IsReady()) {
        // Only a fully opaque bubble is dimmed; one that is hidden or still fading keeps its
        // alpha.
        if (btnRewardedVideo->Alpha() == 1) btnRewardedVideo->SetAlpha(ALPHA_INACTIVE_BTN);
    } else if (m_timeShown && IsTableFree() && !Record().strategyAutospinActive) {
        HideTime(DURATION_CLOSE_B);
        btnRewardedVideoContent->SetAlpha(1);
        m_offerAvailable = true;
    }
}

bool BtnRewardedVideoScript::IsTableFree() const {
    return game->IsIdle() && !Record().tutorial && !game->sideMenus->CoversTable();
}

void BtnRewardedVideoScript::ShowRewardedVideoBtnTable() {
    // A bubble dimmed to 0.5 passes this test too, so a new request can bring it back to full
    // alpha.
    if (btnRewardedVideo->Alpha() < 1) RestartRoutine(&BtnRewardedVideoScript::ShowRewardedVideoBtnAnimation);
}

Routine BtnRewardedVideoScript::ShowRewardedVideoBtnAnimation() {
    // The flag is cleared as it is read, so only the first run waits the extra second.
    if (std::exchange(m_afterStart, false)) co_await Seconds(1);
    if (IsTableFree()) {
        TweenScale(*btnRewardedVideo, ShownScale(), DURATION_OPEN_B).SetEase(Ease::OutBack);
        TweenAlpha(*btnRewardedVideo, 1, DURATION_OPEN_B);
        Sound::Play(*this, "ui/pop");
    }
    co_await Seconds(DURATION_OPEN_B);
    // The table may have become busy while the bubble opened. The call stops this very routine, so
    // it must stay the last step.
    if (!IsTableFree()) HideRewardedVideoBtnTable(true);
}

void BtnRewardedVideoScript::HideRewardedVideoBtnTable(bool forced) {
    // The opening routine and its tweens go first, or they would keep pulling the bubble open
    // against the closing ones.
    StopRoutine(&BtnRewardedVideoScript::ShowRewardedVideoBtnAnimation);
    Tweens::Kill(*btnRewardedVideo);
    if (btnRewardedVideo->Alpha() == 0) return;
    const float seconds = forced ? DURATION_CLOSE_B_FORCED : DURATION_CLOSE_B;
    TweenScale(*btnRewardedVideo, 0, seconds).SetEase(Ease::Flash);
    TweenAlpha(*btnRewardedVideo, 0, seconds).SetEase(Ease::OutFlash);
    if (IsTableFree()) Sound::Play(*this, "ui/close");
}

void BtnRewardedVideoScript::HideTime(float seconds) {
    m_timeShown = false;
    Tweens::Kill(*btnRewardedVideoTime);
    TweenScale(*btnRewardedVideoTime, 0, seconds);
    TweenAlpha(*btnRewardedVideoTime, 0, seconds);
}

void BtnRewardedVideoScript::RewardedVideoResultCompleteTable() {
    // Added before the effects start, so the amount is in the record even if the routine is cut
    // short.
    Record().resultSession = Money::Add(Record().resultSession, REWARDED_VIDEO_VALUE);
    StartRoutine(RewardCoroutine());
}

Routine BtnRewardedVideoScript::RewardCoroutine() {
    co_await Seconds(0.1f);
    particles->Play();
    Sound::Play(*this, "ui/reward");
    co_await Seconds(0.9f);
    // The chips leave 0.1 s apart: chip 0 without delay, chip 3 after 0.3 s.
    for (std::size_t chip = 0; chip < chipFromPurchase.size(); ++chip)
        Invoke(0.1f * float(chip), [this, chip] { FlyChip(chip); });
    co_await Seconds(1);

    m_offerAvailable = false;
    m_timeShown = true;
    btnRewardedVideoContent->SetAlpha(ALPHA_TAKEN_CONTENT);
    TweenScale(*btnRewardedVideoTime, 1, DURATION_OPEN_B).SetEase(Ease::OutBack).SetDelay(0.25f);
    TweenAlpha(*btnRewardedVideoTime, 1, DURATION_OPEN_B).SetDelay(0.25f);
    game->ActivateBtnRebet();
}

void BtnRewardedVideoScript::FlyChip(std::size_t index) {
    Object& chip = *chipFromPurchase[index];
    chip.SetWorldPosition(btnRewardedVideo->WorldPosition()).SetScale(0.3f).SetAlpha(1).SetActive(true);
    TweenScale(chip, 0.5f, DURATION_FLIGHT);
    TweenAlpha(chip, 0.5f, DURATION_FLIGHT);
    TweenWorldMoveBetween(chip, PlaceOf(*btnRewardedVideo), PlaceOf(*game->balance->iconChipTotal), DURATION_FLIGHT)
        .SetEase(Ease::Flash)
        .OnComplete(*this, [this, index] {
            chipFromPurchase[index]->SetActive(false);
            // Only the first chip reports the amount; if each one did, the 300 would be passed on
            // once per chip. The list therefore needs at least one chip.
            if (index == 0) game->UpdateBalance(REWARDED_VIDEO_VALUE);
            const int sound = Random::Stream("roulette").Range(1, CHIP_SOUNDS + 1);
            Sound::Play(*this, "roulette_table/chip_on_chip_" + std::to_string(sound));
        });
}

} // namespace Quorvel::Casino::Roulette
