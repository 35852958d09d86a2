/*
 * Draws one slot of the challenges screen and hands its button presses to the controller with the
 * slot's number. The info text has to be set before the flags, because an empty text is what marks
 * an empty slot. The controller fills a slot through the long Set, then price, location and
 * progress.
 */
#include "challenges/screen/challenge_item.h"

#include "challenges/rules/challenges_defs.h"
#include "challenges/screen/challenges_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "kit/gauges.h"

namespace Quorvel::Casino {

void ChallengeItem::Awake() {
    m_btnClaim->onClick.Connect(*this, &ChallengeItem::OnBtnClaimClick);
    m_btnChange->onClick.Connect(*this, &ChallengeItem::OnBtnChangeClick);
}

void ChallengeItem::Set(std::string reward, std::string info, bool active, bool claimed) {
    m_textReward->SetText(std::move(reward));
    m_textInfo->SetText(std::move(info));
    // The picture is just hidden here and not shown again, so SetLocation has to follow for a
    // filled slot.
    if (m_textInfo->Text().empty()) m_picture->Owner().SetActive(false);
    Set(active, claimed);
}

// Here active means complete. (true, false) gives the highlight and a live claim button; (true,
// true) keeps that button at half alpha beside the check mark and hides the progress. With (false,
// false) the info text decides between the change button and an empty slot with neither button.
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

void ChallengeItem::SetLocation(int location) {
    using namespace ChallengesDefs;
    Sprite sprite;
    switch (location) {
    case LOCATION_GAME_ROULETTE: sprite = "lobby/game_roulette"; break;
    case LOCATION_GAME_POKER: sprite = "lobby/game_poker"; break;
    case LOCATION_GAME_BLACKJACK: sprite = "lobby/game_blackjack"; break;
    case LOCATION_GAME_SLOTS: sprite = "lobby/game_slots"; break;
    case LOCATION_ANY_GAME: sprite = "item/chips_1"; break;
    case LOCATION_HAPPY_SLOT: sprite = "item/gift_2"; break;
    case LOCATION_WHEEL: sprite = "item/lucky_wheel"; break;
    case LOCATION_TICKET: sprite = "item/lucky_ticket"; break;
    case LOCATION_AD: sprite = "item/chips_2"; break;
    case LOCATION_DIAMONDS: sprite = "item/diamonds_1"; break;
    case LOCATION_PIGGY_BANK: sprite = "item/piggy_bank"; break;
    case LOCATION_PURCHASE: sprite = "item/gift_3"; break;
    case LOCATION_CASINO_GRAND_PRIZE: sprite = "item/trophy_gold"; break;
    default: break;
    }
    // A location without a case leaves the sprite empty and hides the picture; a listed one also
    // brings back a picture that an empty slot had hidden.
    m_picture->SetSprite(sprite);
    m_picture->Owner().SetActive(bool(sprite));
}

Vec2 ChallengeItem::GetBtnChangePos() const {
    return m_btnChange->Owner().WorldPosition();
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
