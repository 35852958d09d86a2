#include "challenges/screen/challenge_item.h"

#include "challenges/screen/challenges_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "kit/buttons.h"
#include "kit/gauges.h"

namespace Quorvel::Casino {

void ChallengeItem::Awake() {
    m_btnClaim->onClick.Connect(*this, &ChallengeItem::OnBtnClaimClick);
    m_btnChange->onClick.Connect(*this, &ChallengeItem::OnBtnChangeClick);
}

void ChallengeItem::Set(std::string reward, std::string info, bool active, bool claimed) {
    m_textReward->SetText(std::move(reward));
    m_textInfo->SetText(std::move(info));
    Set(active, claimed);
}

void ChallengeItem::Set(bool active, bool claimed) {
    const bool open = !m_textInfo->Text().empty();
    m_bgActive->SetActive(active && !claimed);
    m_btnClaim->Owner().SetActive(active);
    m_btnChange->Owner().SetActive(!active && open);
    m_btnClaim->SetInteractable(active && !claimed);
    m_btnClaim->Owner().SetAlpha(claimed ? 0.5f : 1);
    m_checkMark->SetActive(claimed);
    m_progress->Owner().SetActive(open && !claimed);
}

void ChallengeItem::SetProgress(float share, std::string text) {
    m_progress->SetShare(share);
    m_progressText->SetText(std::move(text));
}

void ChallengeItem::SetPrice(int price) {
    m_textPrice->SetText(std::to_string(price));
}

Vec2 ChallengeItem::GetBtnChangePos() const {
    return m_btnChange->Owner().WorldPosition();
}

Vec2 ChallengeItem::GetIconChipPos() const {
    return m_iconChip->WorldPosition();
}

void ChallengeItem::SetRewardAlpha(float alpha) {
    if (m_reward->Alpha() != alpha) TweenAlpha(*m_reward, alpha, 0.25f);
}

void ChallengeItem::OnBtnClaimClick() {
    m_controller->OnBtnClaimClick(m_id);
}

void ChallengeItem::OnBtnChangeClick() {
    m_controller->OnBtnChangeClick(m_id);
}

} // namespace Quorvel::Casino
