#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class AvatarView;
class CountBadge;
class RoyalPassSprites;

/// The royal pass on the lobby's top bar: the progress on a trophy, the next checkpoint, the next reward and a badge
/// of the rewards waiting to be taken.
class ProfileRoyalPassScript : public Component {
public:
    static constexpr int FIXED_PROGRESS = 52;

    std::vector<Ref<Label>> progressValue;
    WIRED(Object, progressCheckPoint);
    std::vector<Ref<Label>> progressCheckPointValue;
    /// For 0 to 6 points below the next checkpoint.
    std::array<Ref<Object>, 7> progressCheckPointPositions;
    /// [0] the usual look, [1] the look of a reward to take.
    std::array<Ref<Object>, 2> bg, progress, infoText;
    WIRED(Image, nextRewardFree);
    WIRED(Image, nextRewardRoyal);
    /// Avatar items are drawn in these.
    WIRED(AvatarView, nextRewardFreeItem);
    WIRED(AvatarView, nextRewardRoyalItem);
    /// Behind an avatar item of each track: [0] the mannequin's stand, [1] its body, for clothes.
    std::array<Ref<Object>, 2> nextRewardFreeManequin;
    std::array<Ref<Object>, 2> nextRewardRoyalManequin;
    WIRED(Object, nextRewardEffects);
    WIRED(CountBadge, iconNotification);
    WIRED(RoyalPassSprites, m_royalPassSprites);

    /// Redraws all from the record.
    void SetProgress();

private:
    void Start() override;

    void SetCheckPoint();
    void SetNextReward();
};

} // namespace Quorvel::Casino
