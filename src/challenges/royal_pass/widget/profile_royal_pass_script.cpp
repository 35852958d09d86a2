#include "challenges/royal_pass/widget/profile_royal_pass_script.h"

#include "challenges/royal_pass/rules/royal_pass.h"
#include "challenges/royal_pass/screen/emoji_sprites.h"
#include "challenges/royal_pass/screen/royal_pass_sprites.h"
#include "core/avatar/avatar_view.h"
#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "kit/count_badge.h"
#include "lobby/lobby_controller.h"

#include <span>

namespace Quorvel::Casino {

using namespace RoyalPassDefs;

namespace {
/// The preview's frame against a step's on the royal pass screen.
constexpr float PREVIEW_UNIT = 100.f / 170.f;
} // namespace

void ProfileRoyalPassScript::Start() {
    The::Data().royalPassProgress = FIXED_PROGRESS;
    The::SaveData();
    if (LobbyController* lobby = The::GameManager().LobbyAs<LobbyController>())
        lobby->onProfileProgress.Connect(*this, &ProfileRoyalPassScript::SetProgress);
    SetProgress();
}

void ProfileRoyalPassScript::SetProgress() {
    // 1. The widget has two looks, one for a reward waiting to be claimed and one for the way to the next.
    const PlayerData& data = The::Data();
    for (const Ref<Label>& label : progressValue) label->SetText(std::to_string(data.royalPassProgress));
    SetCheckPoint();
    SetNextReward();
    const int count = RoyalPass::BadgeCount(data);
    iconNotification->SetCount(count);
    nextRewardEffects->SetActive(count > 0);
}

void ProfileRoyalPassScript::SetCheckPoint() {
    const int progressNow = The::Data().royalPassProgress;
    const int target = RoyalPass::CheckpointTarget(progressNow);
    for (const Ref<Label>& label : progressCheckPointValue) label->SetText(std::to_string(target));
    const int distance = target - progressNow;
    const bool near = distance >= 0 && distance < int(progressCheckPointPositions.size());
    progressCheckPoint->SetActive(near);
    if (near) progressCheckPoint->SetLocalX(progressCheckPointPositions[std::size_t(distance)]->LocalPosition().x);
}

void ProfileRoyalPassScript::SetNextReward() {
    PlayerData& data = The::Data();
    const std::optional<RoyalPass::Preview> preview = RoyalPass::NextReward(data);
    const bool ready = preview && preview->readyToClaim;
    for (int look = 0; look < 2; ++look) {
        bg[std::size_t(look)]->SetActive((look == 1) == ready);
        progress[std::size_t(look)]->SetActive((look == 1) == ready);
        infoText[std::size_t(look)]->SetActive((look == 1) == ready);
    }
    // 2. Every picture off; the next reward shows one of them, on the free track's side or the royal one's.
    nextRewardFree->Owner().SetActive(false);
    nextRewardRoyal->Owner().SetActive(false);
    nextRewardFreeItem->Owner().SetActive(false);
    nextRewardRoyalItem->Owner().SetActive(false);
    for (const auto* parts : {&nextRewardFreeManequin, &nextRewardRoyalManequin})
        for (const Ref<Object>& part : *parts) part->SetActive(false);
    if (!preview) return;

    // 3. An avatar item is shown worn by the mannequin, as the pass itself shows it.
    const Reward reward = *GetReward(preview->premium, preview->step);
    const std::array<bool, 2> mannequin = MannequinParts(reward);
    std::array<Ref<Object>, 2>& shown = preview->premium ? nextRewardRoyalManequin : nextRewardFreeManequin;
    for (std::size_t part = 0; part < mannequin.size(); ++part) shown[part]->SetActive(mannequin[part]);
    if (reward.family == Reward::Family::AvatarItem) {
        AvatarView& view = preview->premium ? *nextRewardRoyalItem : *nextRewardFreeItem;
        view.Owner().SetActive(true);
        view.ShowItem(MenuCategory(reward.category), reward.itemIndex);
        return;
    }
    // 4. Anything else is a picture. An emoji reward is drawn the first time it is previewed and kept in the record,
    //    so that the emoji shown is the one that will be given.
    Sprite sprite;
    if (reward.family == Reward::Family::Emoji) {
        const bool drawn = RoyalPass::PickEmoji(data, preview->premium, reward.emojiSlot, Random::Stream("challenges"));
        if (const auto emoji = RoyalPass::ChosenEmoji(data, preview->premium, reward.emojiSlot)) {
            if (drawn) {
                The::SaveData();
                const std::span<const int> picks = preview->premium ? std::span<const int>(data.premiumPassEmojiId)
                                                                    : std::span<const int>(data.freePassEmojiId);
                Console::Line("> selectedEmojiId: {} [{}, {}]", picks[std::size_t(reward.emojiSlot)], (*emoji)[0],
                              (*emoji)[1]);
            }
            sprite = EmojiSprites::Get((*emoji)[0], (*emoji)[1]);
        }
    } else {
        sprite = m_royalPassSprites->Get(preview->premium, reward.rewardId);
    }
    Image& image = preview->premium ? *nextRewardRoyal : *nextRewardFree;
    const std::size_t kind = std::size_t(reward.kind);
    const RewardPictureFit fit =
        FitRewardPicture(REWARD_SCALE[kind], {REWARD_LOCAL_POS_X[kind], REWARD_LOCAL_POS_Y[kind]}, PREVIEW_UNIT);
    image.Owner().SetActive(true).SetScale(fit.scale).At(fit.offset);
    image.SetSprite(sprite);
}

} // namespace Quorvel::Casino
