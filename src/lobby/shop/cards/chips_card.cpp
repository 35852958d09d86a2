/*
 * Drives a chips card in one of two roles. Cards other than 0 set up a priced pack and leave the
 * purchase flow to `PackCard`, supplying Buy and Pay. Card 0 shows a ladder of rewards whose state
 * is `chipsAdRewardSelected`: -1 while cooling down, otherwise the index of the step on offer. Its
 * countdown is set from the saved date once the clock wait reports, and Set redraws from the saved
 * state.
 */
#include "lobby/shop/cards/chips_card.h"

#include "core/services/the.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/widgets/countdown_view.h"

namespace Quorvel::Casino {

void ChipsCard::Init() {
    if (m_id != 0) {
        m_rewardValue->SetText(Shop::CHIPS_REWARD_STRING[m_id]);
        return InitPack(Shop::CHIPS_PRICE[m_id]);
    }
    m_nextClaimInfo->onEnded.Connect(*this, &ChipsCard::OnCountdownEnded);
    Set(0);
}

void ChipsCard::Update() {
    if (m_id != 0 || !m_clockWait.Poll()) return;
    const double wait = ShopRules::SecondsUntil(The::Data().chipsRewardNextDate, NetworkTools::nowTicks);
    m_nextClaimInfo->SetSeconds(wait);
    if (wait == 0) OnCountdownEnded();
}

bool ChipsCard::Buy() {
    return m_shop->BuyChipsCard(m_id);
}

void ChipsCard::Pay() {
    m_shop->AddChipsToTotal(Shop::CHIPS_REWARD[m_id], "chips pack", *m_iconChip);
}

void ChipsCard::SetNextClaimCountdown(int days, int hours, int minutes, int seconds) {
    const std::int64_t wait = ShopRules::TicksOf(days, hours, minutes, seconds);
    // Measured from 0, the length of the wait itself is turned into seconds for the view, while
    // the saved date is that length added to the current ticks.
    m_nextClaimInfo->SetSeconds(ShopRules::SecondsUntil(wait, 0));
    The::Data().chipsRewardNextDate = NetworkTools::nowTicks + wait;
    The::SaveData();
}

void ChipsCard::OnCountdownEnded() {
    // Only a cooling-down ladder goes back to step 0; a step already on offer is kept. A repeated
    // call therefore just redraws.
    if (int& step = The::Data().chipsAdRewardSelected; step == -1) {
        step = 0;
        The::SaveData();
    }
    Set(ShopUi::FADE_SECONDS);
}

void ChipsCard::Set(float seconds) {
    const int onOffer = The::Data().chipsAdRewardSelected;
    const bool coolingDown = onOffer == -1;
    ShopUi::Fade(*m_adRewardsBgGradient, coolingDown, seconds);
    ShopUi::Fade(m_nextClaimInfo->Owner(), coolingDown, seconds);
    m_btnAdInactive->SetActive(coolingDown);
    ShopUi::FadeTo(*m_btnAdContent, coolingDown ? 0.5f : 1, seconds);
    ShopUi::FadeTo(*m_adRewards, coolingDown ? 0.25f : 1, seconds);
    for (int step = 0; step < std::ssize(m_adRewardItems); ++step) {
        // With step 1 on offer, item 1 is fully opaque with its selector shown and the rest stay
        // at 0.75. While cooling down, -1 matches no item, so no selector shows.
        m_adRewardItems[step].content->SetAlpha(step == onOffer ? 1 : 0.75f);
        ShopUi::Fade(*m_adRewardItems[step].selector, step == onOffer, seconds);
    }
}

} // namespace Quorvel::Casino
