/*
 * Runs one step's two tracks: what each shows, and what a press on its claim button does. The
 * screen calls Init with the step, which sets up buttons and check marks from the player's data
 * and then fills in pictures and captions. Both buttons lead to one Claim, which checks the
 * screen's static flags, takes the reward into the data, saves, and only then starts the visual
 * effects. Of picks the track from a bool, so a change to the shared code affects both tracks
 * unless it tests isPremium.
 */
#include "challenges/royal_pass/screen/royal_pass_item.h"

#include "challenges/royal_pass/rules/royal_pass.h"
#include "challenges/royal_pass/screen/check_mark_script.h"
#include "challenges/royal_pass/screen/royal_pass_controller.h"
#include "challenges/royal_pass/screen/royal_pass_sprites.h"
#include "core/avatar/avatar_view.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"

namespace Quorvel::Casino {

using namespace RoyalPassDefs;

namespace {

/// The texts of `REWARDS_CATEGORY_NAME`, whose English they are.
constexpr std::array<const char*, REWARDS_CATEGORY_NAME.size()> CATEGORY_KEYS{"royal_pass_face",
                                                                              "royal_pass_face",
                                                                              "royal_pass_hairstyle",
                                                                              "royal_pass_beard",
                                                                              "royal_pass_clothes",
                                                                              "royal_pass_headwear",
                                                                              "royal_pass_eyewear",
                                                                              "royal_pass_accessories",
                                                                              "royal_pass_emoji",
                                                                              nullptr,
                                                                              nullptr,
                                                                              nullptr};

std::string CategoryName(int category) {
    // A negative category wraps to a huge index, so the single bound check below rejects it too.
    // Categories with a null key also give an empty name.
    const auto index = std::size_t(category);
    if (index >= CATEGORY_KEYS.size() || !CATEGORY_KEYS[index]) return {};
    return Localize(CATEGORY_KEYS[index]);
}

} // namespace

void RoyalPassItem::Awake() {
    // Connected outside Init, which runs again on the same item when the screen is enabled again.
    free.btnClaim->onClick.Connect(*this, &RoyalPassItem::ClaimFreePassReward);
    premium.btnClaim->onClick.Connect(*this, &RoyalPassItem::ClaimRoyalPassReward);
}

void RoyalPassItem::Init(int step, RoyalPassController& royalPass, bool delay) {
    // The id and the checkpoint's value must be set before SetUpTrack, which reads both to tell
    // whether the step is reached and claimed. SetParams in turn needs m_royalPass.
    id = step;
    m_royalPass = royalPass;
    checkPointPositionValue = GetCheckPointPositionValue(step);
    SetUpTrack(false, delay);
    SetUpTrack(true, delay);
    SetParams();
}

void RoyalPassItem::SetUpTrack(bool isPremium, bool delay) {
    const PlayerData& data = The::Data();
    Track& track = Of(isPremium);
    const bool reached = checkPointPositionValue <= float(data.royalPassProgress);
    const bool claimed = RoyalPass::IsClaimed(data, isPremium, id);
    SetCheckMark(isPremium, claimed, true);
    Object& button = track.btnClaim->Owner();
    // A pop or a shrink still running from before would go on changing the scale of a button that
    // is being reset.
    Tweens::Kill(button);
    if (!claimed && reached) {
        button.SetScale(0).SetActive(true);
        // With the delay the button waits 0.75 seconds, just past the intro's 0.125 of pause and
        // 0.5 of growth, so it pops once the bar has arrived. Without it the wait is 0.125
        // seconds.
        StartRoutine(PopInCoroutine(button, RoyalPassController::DURATION_PROGRESS_INTRO * (delay ? 1.5f : 0.25f)));
    } else {
        button.SetActive(false);
    }
    // The premium track shows off what is waiting, reached or not.
    track.effects->SetActive(!claimed && (reached || isPremium));
}

Routine RoyalPassItem::PopInCoroutine(Ref<Object> button, float wait) {
    co_await Seconds(wait);
    // The button may have been destroyed during the wait, as CreateItems replaces the items; the
    // Ref is tested for that.
    if (button) TweenScale(*button, 1, RoyalPassController::DURATION_SHOW_BTN).SetEase(Ease::OutBack);
}

void RoyalPassItem::HideButton(Object& button) {
    // Deactivated only on completion, since an inactive button would not be seen shrinking.
    TweenScale(button, 0, RoyalPassController::DURATION_HIDE_BTN).OnComplete(*this, [&button] {
        button.SetActive(false);
    });
}

void RoyalPassItem::SetParams() {
    const bool hasFree = m_royalPass->GetFreeRewardPointer(id) != -1;
    free.content->SetActive(hasFree);
    free.particles->SetActive(false);
    premium.particles->SetActive(m_royalPass->GetPremiumRewardPointer(id) != -1 &&
                                 !RoyalPass::IsClaimed(The::Data(), true, id));
    // A step may lack a free reward, and SetReward dereferences what GetReward returns, so the
    // free track is filled only when it has one.
    if (hasFree) SetReward(false);
    SetReward(true);
}

void RoyalPassItem::SetReward(bool isPremium) {
    // 1. The picture: an avatar item worn by the mannequin, or the reward's own picture fitted to the card.
    const Reward reward = *GetReward(isPremium, id);
    Track& track = Of(isPremium);
    using enum Reward::Family;
    const bool isItem = reward.family == AvatarItem;
    track.rewardAvatar->Owner().SetActive(isItem);
    track.rewardImage->Owner().SetActive(!isItem);
    const std::array<bool, 2> mannequin = MannequinParts(reward);
    for (std::size_t part = 0; part < mannequin.size(); ++part) track.manequin[part]->SetActive(mannequin[part]);
    if (isItem) {
        track.rewardAvatar->ShowItem(MenuCategory(reward.category), reward.itemIndex);
    } else {
        RoyalPassController& screen = *m_royalPass;
        // More than a lookup for an emoji reward: the screen may draw the slot's emoji here and
        // save the player's data.
        track.rewardImage->SetSprite(isPremium ? screen.GetPremiumPassRewardSprite(id, reward.emojiSlot)
                                               : screen.GetFreePassRewardSprite(id, reward.emojiSlot));
        const RewardPictureFit fit =
            isPremium ? FitRewardPicture(screen.GetPremiumPassRewardScale(id), screen.GetPremiumPassRewardPos(id))
                      : FitRewardPicture(screen.GetFreePassRewardScale(id), screen.GetFreePassRewardPos(id));
        track.rewardImage->Owner().SetScale(fit.scale).At(fit.offset);
    }
    // 2. The caption: an amount of chips, a count of wheels or tickets, or the name of the item's category.
    const bool chips = reward.family == Chips;
    track.descriptionText->Owner().SetActive(!chips);
    track.descriptionChips->SetActive(chips);
    switch (reward.family) {
    case Chips: track.chipsValue->SetText(Format::GetMoney(reward.amount)); break;
    case LuckyWheels:
        // An amount of 3 reads as "3x " followed by the translated name.
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("lucky_wheel0"));
        break;
    case RoyalWheels:
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("royal_wheel"));
        break;
    case LuckyTickets:
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("lucky_ticket"));
        break;
    case Emoji:
    case AvatarItem: track.descriptionText->SetText(CategoryName(reward.category)); break;
    }
}

void RoyalPassItem::Claim(bool isPremium) {
    // Drops presses while the screen is disabled, during the intro and in the half second after
    // another claim.
    if (RoyalPassController::closedFlag || RoyalPassController::trackLocked) return;
    PlayerData& data = The::Data();
    if (RoyalPass::IsClaimed(data, isPremium, id)) return;
    Console::Line("{}()> id: {}", isPremium ? "ClaimRoyalPassReward" : "ClaimFreePassReward", id);
    m_royalPass->PlaySoundClick();
    m_royalPass->DisableScrollAndPress(true);

    const std::optional<Reward> reward = RoyalPass::Claim(data, The::PlayerManager().DataAvatar, isPremium, id);
    // Without a reward nothing is saved or animated, and the button stays. The lock taken above
    // still lifts by its own timer.
    if (!reward) return;
    // Saved before any animation starts, so the reward is kept even if the screen closes midway.
    The::SaveData();
    Track& track = Of(isPremium);
    if (reward->family == Reward::Family::Chips) {
        // Must come before ReceiveChips, which launches the flight from the stored position.
        m_royalPass->SetChipsStartPosition(*track.iconChip);
        m_royalPass->ReceiveChips(reward->amount);
        m_royalPass->DisableScrollAndPress(true);
    }
    StartRoutine(CheckMarkCoroutine(isPremium));
    HideButton(track.btnClaim->Owner());
    track.effects->SetActive(false);
    track.particles->SetActive(false);
}

void RoyalPassItem::SetCheckMark(bool isPremium, bool active, bool instant) {
    Track& track = Of(isPremium);
    // Switches the object only on a real change; the alpha and the mask are set every time,
    // because a fade may have left them partway.
    if (track.checkMark->IsActiveSelf() != active) track.checkMark->SetActive(active);
    track.checkMark->SetAlpha(active ? 1 : 0);
    track.checkMarkScript->SetCheckMark(active, instant);
}

Routine RoyalPassItem::CheckMarkCoroutine(bool isPremium) {
    Track& track = Of(isPremium);
    Object& mark = *track.checkMark;
    if (!mark.IsActiveSelf()) {
        // Starts invisible with the mask shrunk at once, so that the fade does not show a finished
        // mark. After 0.1 seconds the claim sound plays and the growing mask draws it.
        mark.SetAlpha(0).SetActive(true);
        track.checkMarkScript->SetCheckMark(false, true);
    }
    TweenAlpha(mark, 1, 0.1f);
    co_await Seconds(0.1f);
    co_await EndOfFrame();
    m_royalPass->PlaySoundClaim();
    track.checkMarkScript->SetCheckMark(true, false);
}

} // namespace Quorvel::Casino
