#pragma once

#include <array>

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class AvatarView;
class CheckMarkScript;
class FacedButton;
class RoyalPassController;

/// One step of the royal pass: its free reward above the bar, its premium one below.
class RoyalPassItem : public Component {
public:
    static constexpr int ID_DESCRIPTION_TEXT = 0;
    static constexpr int ID_DESCRIPTION_CHIPS = 1;

    /// The parts of one track.
    struct Track {
        Ref<Object> content;
        Ref<FacedButton> btnClaim;
        Ref<Object> checkMark;
        Ref<CheckMarkScript> checkMarkScript;
        Ref<Image> rewardImage;
        /// Draws avatar items.
        Ref<AvatarView> rewardAvatar;
        /// Behind an avatar item: [0] the mannequin's stand, [1] its body, for clothes.
        std::array<Ref<Object>, 2> manequin;
        Ref<Label> descriptionText;
        Ref<Object> descriptionChips;
        Ref<Label> chipsValue;
        Ref<Object> iconChip;
        Ref<Object> effects;
        Ref<Object> particles;
    };

    /// Holds both tracks.
    Ref<Object> view;
    Track free;
    Track premium;
    int id = 0;
    float checkPointPositionValue = 0;

    void Init(int step, RoyalPassController& royalPass, bool delay);
    void ClaimFreePassReward() { Claim(false); }
    void ClaimRoyalPassReward() { Claim(true); }

private:
    void Awake() override;

    Track& Of(bool isPremium) { return isPremium ? premium : free; }
    void SetUpTrack(bool isPremium, bool delay);
    void SetParams();
    void SetReward(bool isPremium);
    void Claim(bool isPremium);
    Routine PopInCoroutine(Ref<Object> button, float wait);
    void HideButton(Object& button);
    void SetCheckMark(bool isPremium, bool active, bool instant);
    Routine CheckMarkCoroutine(bool isPremium);

    Ref<RoyalPassController> m_royalPass;
};

} // namespace Quorvel::Casino
