#include "challenges/royal_pass/screen/royal_pass_item.h"

#include "challenges/royal_pass/rules/royal_pass.h"
#include "challenges/royal_pass/screen/check_mark_script.h"
#include "challenges/royal_pass/screen/royal_pass_controller.h"
#include "core/avatar/avatar_view.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/buttons.h"

namespace Quorvel::Casino {

using namespace RoyalPassDefs;

namespace {
constexpr float MIN_PICTURE_SCALE = 0.85f;
}

void RoyalPassItem::Awake() {
    free.btnClaim->onClick.Connect(*this, &RoyalPassItem::ClaimFreePassReward);
    premium.btnClaim->onClick.Connect(*this, &RoyalPassItem::ClaimRoyalPassReward);
}

void RoyalPassItem::Init(int step, RoyalPassController& royalPass, bool delay) {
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
    Tweens::Kill(button);
    if (!claimed && reached) {
        button.SetScale(0).SetActive(true);
        StartRoutine(PopInCoroutine(button, RoyalPassController::DURATION_PROGRESS_INTRO * (delay ? 1.5f : 0.25f)));
    } else {
        button.SetActive(false);
    }
    // The premium track shows off what is waiting, reached or not.
    track.effects->SetActive(!claimed && (reached || isPremium));
}

Routine RoyalPassItem::PopInCoroutine(Ref<Object> button, float wait) {
    co_await Seconds(wait);
    if (button) TweenScale(*button, 1, RoyalPassController::DURATION_SHOW_BTN).SetEase(Ease::OutBack);
}

void RoyalPassItem::HideButton(Object& button) {
    TweenScale(button, 0, RoyalPassController::DURATION_HIDE_BTN).OnComplete(*this, [&button] {
        button.SetActive(false);
    });
}

void RoyalPassItem::SetParams() {
    const bool hasFree = GetReward(false, id).has_value();
    free.content->SetActive(hasFree);
    free.particles->SetActive(false);
    premium.particles->SetActive(!RoyalPass::IsClaimed(The::Data(), true, id));
    if (hasFree) SetReward(false);
    SetReward(true);
}

void RoyalPassItem::SetReward(bool isPremium) {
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
        const Sprite sprite = m_royalPass->GetPassRewardSprite(isPremium, id, reward.emojiSlot);
        track.rewardImage->SetSprite(sprite);
        const float scale = REWARD_SCALE[std::size_t(reward.kind)];
        // Every picture is fitted to one frame first, so the tables' scales count from the premium chips' size; an
        // emoji is a picture of its own and would read small at its table's scale.
        track.rewardImage->Owner()
            .SetScale(std::max(scale / REWARD_SCALE[REWARD_ID_CHIPS_PREMIUM], MIN_PICTURE_SCALE))
            .At({REWARD_LOCAL_POS_X[std::size_t(reward.kind)], REWARD_LOCAL_POS_Y[std::size_t(reward.kind)] - 30});
    }
    const bool chips = reward.family == Chips;
    track.descriptionText->Owner().SetActive(!chips);
    track.descriptionChips->SetActive(chips);
    switch (reward.family) {
    case Chips: track.chipsValue->SetText(Format::GetMoney(reward.amount)); break;
    case LuckyWheels:
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("lucky_wheel0"));
        break;
    case RoyalWheels:
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("royal_wheel"));
        break;
    case LuckyTickets:
        track.descriptionText->SetText(std::to_string(reward.amount) + "x " + Localize("lucky_ticket"));
        break;
    case Emoji:
    case AvatarItem:
        track.descriptionText->SetText(std::string(REWARDS_CATEGORY_NAME[std::size_t(reward.category)]));
        break;
    }
}

void RoyalPassItem::Claim(bool isPremium) {
    if (RoyalPassController::closedFlag || RoyalPassController::disabledScrollAndPress) return;
    PlayerData& data = The::Data();
    if (RoyalPass::IsClaimed(data, isPremium, id)) return;
    Console::Line("{}()> id: {}", isPremium ? "ClaimRoyalPassReward" : "ClaimFreePassReward", id);
    m_royalPass->PlaySoundClick();
    m_royalPass->DisableScrollAndPress(true);

    const std::optional<Reward> reward = RoyalPass::Claim(data, The::PlayerManager().DataAvatar, isPremium, id);
    if (!reward) return;
    The::SaveData();
    Track& track = Of(isPremium);
    if (reward->family == Reward::Family::Chips) {
        m_royalPass->SetChipsStartPosition(track.iconChip->WorldPosition());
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
    if (track.checkMark->IsActiveSelf() != active) track.checkMark->SetActive(active);
    track.checkMark->SetAlpha(active ? 1 : 0);
    track.checkMarkScript->SetCheckMark(active, instant);
}

Routine RoyalPassItem::CheckMarkCoroutine(bool isPremium) {
    Track& track = Of(isPremium);
    Object& mark = *track.checkMark;
    if (!mark.IsActiveSelf()) {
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
