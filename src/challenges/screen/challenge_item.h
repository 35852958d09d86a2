#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class ChallengesController;
class FacedButton;
class ProgressBar;

/// One of the three challenges on the screen.
class ChallengeItem : public Component {
public:
    WIRED(ChallengesController, m_controller);
    int m_id = 0;
    WIRED(FacedButton, m_btnClaim);
    WIRED(FacedButton, m_btnChange);
    WIRED(Label, m_textReward);
    WIRED(Label, m_textInfo);
    /// Where the challenge is played.
    WIRED(Image, m_picture);
    WIRED(Label, m_textPrice);
    /// Lit while the challenge is complete.
    WIRED(Object, m_bgActive);
    WIRED(Object, m_reward);
    WIRED(Object, m_iconChip);
    WIRED(ProgressBar, m_progress);
    WIRED(Label, m_progressText);
    WIRED(Object, m_checkMark);

    void Set(std::string reward, std::string info, bool active, bool claimed);
    /// Complete: the claim button, greyed once claimed. Open: the change button.
    void Set(bool active, bool claimed);
    /// How far the challenge has come, as "3 / 5" or in chips.
    void SetProgress(float share, std::string text);
    void SetPrice(int price);
    /// The picture of the place where the challenge is played, or none.
    void SetLocation(int location);
    Vec2 GetBtnChangePos() const;
    const Object& GetIconChip() const { return *m_iconChip; }
    void SetRewardAlpha(float alpha);

    void OnBtnClaimClick();
    void OnBtnChangeClick();

private:
    void Awake() override;
};

} // namespace Quorvel::Casino
