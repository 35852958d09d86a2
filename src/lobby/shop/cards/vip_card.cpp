/*
 * Runs a VIP card from purchase through repeated claims to the end of its period. The saved player
 * data is the source of truth: CheckVipCards reads it into `m_bought`, `m_active` and the two
 * countdowns, and Set draws the result. Purchases and claims change the data first and then
 * refresh the card. Card 0 counts as bought from the start and has no buy step.
 */
#include "lobby/shop/cards/vip_card.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "kit/count_badge.h"
#include "lobby/shop/rules/vip_cards.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/widgets/countdown_view.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {

void VipCard::Init() {
    m_btnBuy->onClick.Connect(*this, &VipCard::OnClickBuy);
    m_btnClaim->onClick.Connect(*this, &VipCard::OnClickClaim);
    m_btnFreeClaim->onClick.Connect(*this, &VipCard::OnClickClaim);
    m_nextClaimInfo->onEnded.Connect(*this, &VipCard::OnNextClaimReady);

    m_bought = m_id == 0;
    // For card 0 the saved flag is set and written only the first time, as exchange returns true
    // afterwards. For other cards the test stops at `m_bought`, leaving the flag untouched.
    if (m_bought && !std::exchange(The::Data().vipCardBought[0], true)) The::SaveData();
    Set(0);
}

void VipCard::Update() {
    using enum GameCountdown::Tick;
    // A new second only refreshes the digits. The end of the period changes what is shown, so the
    // whole card is redrawn.
    const auto tick = m_activeCardCountdown.Advance();
    if (tick == NewSecond) SetCountdownValues();
    if (tick == Ended) {
        EndPeriod();
        Set();
    }
    if (m_clockWait.Poll()) CheckVipCards();
}

void VipCard::CheckVipCards() {
    // An expired period is closed before the status is read, so the fields below describe the card
    // after its end.
    if (ShopRules::HasVipCardRunOut(The::Data(), m_id, NetworkTools::nowTicks)) EndPeriod();
    const auto status = ShopRules::ReadVipCard(The::Data(), m_id, NetworkTools::nowTicks);
    m_bought = status.bought;
    m_active = status.claimable;
    m_activeCardCountdown.Set(status.periodSeconds);
    m_nextClaimInfo->SetSeconds(status.nextClaimSeconds);
    Set();
    // A bought card whose claim is ready, found at start or once the clock is back, shows on the top bar too.
    if (m_id != 0 && m_bought && m_active) SetTopBarBadge(true);
}

void VipCard::EndPeriod() {
    // Nothing is redrawn here; both callers go on to Set, which must follow for the card to match.
    m_bought = m_active = false;
    ShopRules::EndVipPeriod(The::Data(), m_id);
    The::SaveData();
    m_topBar->InitVipCard();
}

void VipCard::OnClickBuy() {
    if (m_id != 0 && !m_bought) m_shop->BuyVipCard(m_id);
}

void VipCard::AddNotification(int value) {
    // The amount only matters as a sign: 1 or 3 both run the purchase completion once, and zero or
    // less does nothing.
    if (value > 0) AfterBuyComplete();
}

void VipCard::AfterBuyComplete() {
    // The period has to be recorded before CheckVipCards, which takes the card's state from the
    // saved data.
    ShopRules::StartVipPeriod(The::Data(), m_id, NetworkTools::nowTicks);
    The::SaveData();
    // With a valid clock the check below replaces the pending one. Left waiting, the clock wait
    // would also make OnClickClaim refuse the new card's claim.
    if (NetworkTools::IsClockValid()) m_clockWait.Stop();
    CheckVipCards();
    Sound::Play(*this, "shop/vip");
    m_shop->PlayParticles(m_iconChip->WorldPosition());
    m_shop->EnableScrollAndPress();
    m_shop->EnableBtns();
    m_topBar->SetVipCard();
    SetTopBarBadge(true);
}

void VipCard::OnClickClaim() {
    PlayerData& data = The::Data();
    if (!m_shop->TakesPresses() || m_clockWait.IsWaiting()) return;
    // Either a ready claim or a stored free one is enough: an inactive card with a free count of 2
    // still passes.
    if (!m_active && data.vipCardFreeCount[m_id] <= 0) return;

    m_active = false;
    // Comes before SetNotification and SetFreeClaim, which read the free count again from the
    // saved data.
    ShopRules::MarkVipClaimed(data, m_id, NetworkTools::nowTicks);
    m_shop->AddChipsToTotal(Shop::VIP_CARD_REWARD[m_id], "VIP card", *m_iconChip);
    Sound::Play(*this, "ui/reward");
    SetNotification();
    SetFreeClaim();
    SetTopBarBadge(false);
    Invoke(Shop::GRANT_SECONDS, &VipCard::AfterClaim);
}

void VipCard::AfterClaim() {
    CheckVipCards();
    m_shop->EnableScrollAndPress();
    m_shop->EnableBtns();
}

void VipCard::OnNextClaimReady() {
    // The countdown may end on a card that isn't bought; it then stays inactive and the top bar
    // badge is cleared.
    m_active = m_bought;
    The::Data().vipCardActive[m_id] = m_active;
    The::SaveData();
    Set();
    SetTopBarBadge(m_bought);
}

void VipCard::SetTopBarBadge(bool shown) {
    m_topBar->SetNotification(TopBar::TopBarItem::VipCard, shown ? 1 : 0);
}

void VipCard::SetCountdownValues() {
    for (int part = 0; part < std::ssize(m_countdownValues); ++part)
        m_countdownValues[part]->SetText(Shop::GetPartFromTimeString(m_activeCardCountdown.Left(), part, part > 0));
}

void VipCard::Set(float seconds) {
    const bool running = m_activeCardCountdown.IsRunning();
    SetCountdownValues();
    ShopUi::Fade(*m_countdown, running, seconds);
    ShopUi::Fade(*m_infoDaysActivated, running, seconds);
    ShopUi::Fade(*m_infoDays, m_id != 0 && !running, seconds);
    ShopUi::Fade(m_nextClaimInfo->Owner(), m_bought && !m_active, seconds);
    SetNotification();
    SetFreeClaim(seconds);
    // Card 0 ends here, without a shadow or glow update.
    if (m_id == 0) return;
    m_shop->SetVipCardsShadow(m_id, m_bought);
    ShopUi::Fade(*m_glow, m_active, seconds);
}

void VipCard::SetNotification() {
    m_notification->SetCount(The::Data().vipCardFreeCount[m_id]);
}

void VipCard::HideNotification() {
    // Clears only the display. The saved count stays, so the next SetNotification shows it again.
    m_notification->SetCount(0);
}

void VipCard::SetFreeClaim(float seconds) {
    // A stored free claim takes over on cards other than 0: the free button shows, and both the
    // claim and buy buttons hide. Without one, a bought card shows claim and an unbought card
    // shows buy. For example, card 2, bought and waiting with a count of 0, has its claim button
    // at `WAITING_ALPHA` and `m_claimLocalPosY2`; a count of 1 puts the free button there at full
    // alpha instead.
    const bool gift = m_id != 0 && The::Data().vipCardFreeCount[m_id] > 0;
    const float alpha = m_active ? 1 : ShopUi::WAITING_ALPHA;
    const float y = m_bought && !m_active ? m_claimLocalPosY2 : m_claimLocalPosY1;

    // Card 0 keeps its free button in view, only dimmed and moved while it waits.
    if (m_id == 0)
        ShopUi::PlaceButton(m_btnFreeClaim->Owner(), alpha, y, seconds);
    else
        ShopUi::PlaceButton(m_btnFreeClaim->Owner(), gift ? 1 : 0, gift ? m_claimLocalPosY2 : m_claimLocalPosY1,
                            seconds);
    ShopUi::PlaceButton(m_btnClaim->Owner(), m_id != 0 && m_bought && !gift ? alpha : 0, y, seconds);
    ShopUi::Fade(m_btnBuy->Owner(), !m_bought && !gift, seconds);
}

} // namespace Quorvel::Casino
