#include "events/secret_deals/secret_deals_item.h"

#include "core/defs/emoji_defs.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "core/widgets/decimal_mark.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "events/rules/secret_deals_defs.h"
#include "events/secret_deals/secret_deals.h"
#include "kit/faced_button.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/shop_controller.h"

#include <fmt/format.h>

namespace Quorvel::Casino {
namespace {

using Defs = EventRules::SecretDealsDefs;

/// "3x" for three of a reward, nothing for one.
std::string Count(int count) {
    return count >= 2 ? std::to_string(count) + "x" : "";
}

} // namespace

void SecretDealsItem::Start() {
    m_btn->onClick.Connect(*this, &SecretDealsItem::Claim);
}

void SecretDealsItem::Init(int id, int type, SecretDeals& deals) {
    // 1. The deal from its table; the line of chips, diamonds and tokens shows only when the deal has one of them.
    m_id = id;
    m_type = type;
    m_secretDeals = deals;
    const Defs::Item item = *Defs::GetItem(type, id);
    m_rewardContent->SetColor(WHITE.WithAlpha(item.chips > 0 || item.diamonds > 0 || item.tokens > 0 ? 1 : 0));
    m_rewardContent->Owner().SetSize(Defs::IsLongReward(type, id) ? Vec2{428, 74} : Vec2{324, 74});

    // 2. One piece for each kind of reward in the deal, with a plus between pieces that share a line.
    m_rewardChipsValue->SetText(std::string(item.chipsText));
    m_rewardChips->SetActive(item.chips > 0);
    m_rewardDiamondsValue->SetText(std::to_string(item.diamonds));
    m_rewardDiamonds->SetActive(item.diamonds > 0);
    m_rewardPlus->SetActive(item.chips >= 1 && item.diamonds > 0);
    m_rewardEmoji->SetActive(item.emoji > 0);
    if (item.emoji > 0) m_rewardEmoji->Child(0).Get<Image>().SetSprite(deals.GetEmojiSprite());
    const auto counted = [](Ref<Object>& piece, Ref<Label>& label, int count) {
        label->SetText(Count(count));
        piece->SetActive(count > 0);
    };
    counted(m_rewardWheel, m_rewardWheelsValue, item.wheels);
    counted(m_rewardTicket, m_rewardTicketsValue, item.tickets);
    counted(m_rewardRoyalWheel, m_rewardRoyalWheelsValue, item.royalWheels);
    counted(m_rewardRoyalTicket, m_rewardRoyalTicketsValue, item.royalTickets);
    m_rewardPlus2->SetActive(item.wheels >= 1 && item.tickets >= 1);
    m_rewardPiggyBank->SetActive(item.piggyBanks > 0);
    m_rewardDiamondVIPcard->SetActive(item.vipCards > 0);
    m_rewardTokensValue->SetText(std::to_string(item.tokens));
    m_rewardTokens->SetActive(item.tokens > 0);
    m_rewardPlus3->SetActive(item.tokens > 0);

    // 3. A deal of chips or diamonds alone gets a large picture of them in the room the other pieces would take.
    const bool others = item.emoji + item.wheels + item.tickets + item.royalWheels + item.royalTickets +
                            item.piggyBanks + item.vipCards >
                        0;
    if (m_showcase) {
        const int size = item.chips >= 100'000'000 ? 6 : item.chips >= 1'000'000 ? 4 : 2;
        // A deal of nothing at all still shows a present.
        m_showcase->Owner().SetActive(!others);
        m_showcase->SetSprite(item.chips > 0      ? "item/chips_" + std::to_string(size)
                              : item.diamonds > 0 ? "item/diamonds_" + std::to_string(item.diamonds >= 100 ? 5 : 2)
                                                  : "item/gift_3");
    }
    // 4. How many are left, as the record keeps them (one it has never counted has them all), and the button's
    //    price: an advert, a purchase or nothing.
    const int saved = The::Data().secretDealsAvailable[id];
    m_availableRewards = saved < 0 ? Defs::AVAILABLE_REWARDS : saved;
    SetAvailableText();
    m_btnText->SetText(item.variant == Defs::Variant::Ad    ? Texts::Get("deals_ad")
                       : item.variant == Defs::Variant::IAP ? Format::GetPrice(item.price)
                                                            : Texts::Get("deals_free"));
    DecimalMark::Follow(*m_btnText);
    m_btn->SetTone(item.variant == Defs::Variant::Ad    ? Tone::Violet
                   : item.variant == Defs::Variant::IAP ? Tone::Gold
                                                        : Tone::Green);
    Set();
}

void SecretDealsItem::SetAvailableText() {
    m_available->SetText(
        Texts::Get("deals_available", std::to_string(m_availableRewards), std::to_string(Defs::AVAILABLE_REWARDS)));
}

void SecretDealsItem::Set() {
    SetAvailableText();
    const bool interactable = m_availableRewards > 0;
    Tweens::Kill(m_btnText->Owner());
    m_btn->SetInteractable(interactable);
    m_btnText->Owner().SetAlpha(interactable ? 1 : 0.5f);
}

void SecretDealsItem::SetBtnActive(bool active) {
    const bool on = active && m_availableRewards > 0;
    m_btn->SetInteractable(on);
    m_btnText->Owner().SetAlpha(on ? 1 : 0.5f);
}

void SecretDealsItem::Claim() {
    if (!m_btn->IsInteractable() || m_secretDeals->IsInteractionsDisabled() ||
        !m_secretDeals->IsItemInteractable(m_id) || m_availableRewards <= 0)
        return;
    m_btn->SetInteractable(false);
    TweenAlpha(m_btnText->Owner(), 0.5f, 0.25f);
    m_secretDeals->PressedClaimReward(m_id);
}

void SecretDealsItem::ClaimReady() {
    if (m_availableRewards > 0) {
        The::Data().secretDealsAvailable[m_id] = --m_availableRewards;
        The::SaveData();
        SetAvailableText();
    }
    m_secretDeals->ClaimReward(m_id, *m_rewardChipIcon, *m_rewardDiamondIcon, m_rewardContent->Owner());
    Invoke(2, &SecretDealsItem::AfterClaim);
}

} // namespace Quorvel::Casino
