/*
 * Drives a diamonds card, either a priced pack or, as card 0, a free claim on a timer. Both start
 * inactive and wait for `m_clockWait`; then a pack simply becomes buyable, while card 0 compares
 * the saved date with the network ticks. A claim saves the next date, pays, and after the grant
 * delay reads that date again before handing control back to the shop. Packs follow the purchase
 * flow in `PackCard`.
 */
#include "lobby/shop/cards/diamonds_card.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/widgets/countdown_view.h"

namespace Quorvel::Casino {

void DiamondsCard::Init() {
    m_rewardValue->SetText(Format::GetMoney(Shop::DIAMONDS_REWARD[m_id]));
    if (m_id != 0) return InitPack(Shop::DIAMONDS_PRICE[m_id]);

    // Must be read before Set(0), which moves the still inactive button to its waiting height;
    // read later, the ready position would be lost.
    m_readyY = m_btnFreeClaim->Owner().LocalPosition().y;
    m_btnFreeClaim->onClick.Connect(*this, &DiamondsCard::OnClickClaim);
    m_nextClaimInfo->onEnded.Connect(*this, [this] {
        m_active = true;
        Set(ShopUi::FADE_SECONDS);
    });
    Set(0);
}

void DiamondsCard::Update() {
    if (!m_clockWait.Poll()) return;
    if (m_id == 0)
        CheckFreeDiamond();
    else
        m_active = true;
}

void DiamondsCard::OnClickBuy() {
    if (m_id == 0 || m_shop->IsDisabledBtns()) return;
    Console::Line("BUY> {}> m_active: {}", m_id, m_active ? "True" : "False");
    PackCard::OnClickBuy();
}

bool DiamondsCard::Buy() {
    return m_shop->BuyDiamondsCard(m_id);
}

void DiamondsCard::Pay() {
    // The first card's diamond is the free one that comes back every few hours; the others are bought.
    m_shop->AddDiamondsToTotal(Shop::DIAMONDS_REWARD[m_id], m_id == 0 ? "free diamond" : "diamonds pack",
                               *m_iconDiamond);
}

void DiamondsCard::OnClickClaim() {
    if (m_id != 0 || !m_shop->TakesPresses()) return;
    Console::Line("CLAIM> {}> m_active: {}", m_id, m_active ? "True" : "False");
    // Closes the claim before anything is paid, so a second press during the grant finds false and
    // stops here.
    if (!std::exchange(m_active, false)) return;

    // The next date is saved before the diamonds are paid, and AfterClaim depends on it: with the
    // old date still in place, CheckFreeDiamond would open the claim again.
    SetNextClaimCountdown(0, Shop::DIAMONDS_REWARD_FREE_COOLDOWN_IN_HOURS, 0, 0);
    Pay();
    Sound::Play(*this, "ui/reward");
    ShopUi::FadeTo(m_btnFreeClaim->Owner(), ShopUi::WAITING_ALPHA);
    Invoke(Shop::GRANT_SECONDS, &DiamondsCard::AfterClaim);
}

void DiamondsCard::SetNextClaimCountdown(int days, int hours, int minutes, int seconds) {
    const std::int64_t wait = ShopRules::TicksOf(days, hours, minutes, seconds);
    m_nextClaimInfo->SetSeconds(ShopRules::SecondsUntil(wait, 0));
    The::Data().diamondsRewardNextDate = NetworkTools::nowTicks + wait;
    The::SaveData();
}

void DiamondsCard::AfterClaim() {
    CheckFreeDiamond();
    EndGrant();
}

void DiamondsCard::CheckFreeDiamond() {
    const double wait = ShopRules::SecondsUntil(The::Data().diamondsRewardNextDate, NetworkTools::nowTicks);
    m_nextClaimInfo->SetSeconds(wait);
    // Any time left keeps the claim closed: a wait of 1 second leaves it inactive, and exactly 0
    // opens it.
    m_active = wait == 0;
    Set(ShopUi::FADE_SECONDS);
}

void DiamondsCard::Set(float seconds) {
    ShopUi::PlaceButton(m_btnFreeClaim->Owner(), m_active ? 1 : ShopUi::WAITING_ALPHA,
                        m_active ? m_readyY : m_btnFreeClaimPos, seconds);
    ShopUi::Fade(m_nextClaimInfo->Owner(), !m_active, seconds);
}

} // namespace Quorvel::Casino
