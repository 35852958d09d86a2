/*
 * Takes one free spin from the press to the prize, then starts the wait for the next. The flags
 * steer it: m_active while a spin is ready, m_claimed once it is used, m_crazyDeal when the result
 * is for sale rather than paid. The reel's onLanded leads to EndHappySlot; from there a plain
 * prize goes through PayCoroutine, the crazy deal through the buy button and ClaimCrazyDeal, and
 * both end in AfterHappySlot. Set2 draws the card from the flags, so they have to be right before
 * it runs.
 */
#include "lobby/shop/happy_slot/happy_slot_card.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/widgets/decimal_mark.h"
#include "engine/tween/tween.h"
#include "kit/count_badge.h"
#include "lobby/free_turn_keeper.h"
#include "lobby/shop/happy_slot/happy_slot_script.h"
#include "lobby/shop/ia_purchaser.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/shop/widgets/countdown_view.h"

namespace Quorvel::Casino {
namespace {

using ShopUi::FADE_SECONDS;
using ShopUi::WAITING_ALPHA;

constexpr double COOLDOWN_SECONDS = Shop::HAPPY_SLOT_REWARD_FREE_COOLDOWN_IN_HOURS * 3600;
constexpr float CONTROLS_DELAY = 0.5f;

// The id is negative until a first reward is recorded, and must be caught before it serves as an
// index.
bool IsCrazyDeal(int rewardId) {
    return rewardId >= 0 && Shop::HAPPY_SLOT_REWARD_TYPE[rewardId] == Shop::HAPPY_SLOT_TYPE_CRAZY_DEAL;
}

void Unfold(Object& sign) {
    TweenScaleY(sign.SetScale({1, 0}).SetActive(true), 1, FADE_SECONDS);
}

} // namespace

// The full cooldown goes in first because CheckHappySlot leaves the countdown alone while the
// network clock is not ready.
void HappySlotCard::Init() {
    m_btnClaim->onClick.Connect(*this, &HappySlotCard::OnClickClaim);
    m_btnBuy->onClick.Connect(*this, &HappySlotCard::OnClickBuyCrazyDeal);
    m_reel->onLanded.Connect(*this, &HappySlotCard::EndHappySlot);
    m_nextRewardInfo->onEnded.Connect(*this, &HappySlotCard::OnCountdownEnded);

    m_nextRewardInfo->SetSeconds(COOLDOWN_SECONDS);
    CheckHappySlot();
    Set2(0);
}

void HappySlotCard::Update() {
    if (!m_clockWait.Poll()) return;
    CheckHappySlot();
    Set();
}

// Derives the flags from the saved record. Without the network clock the card counts as not ready,
// and Update checks again when m_clockWait polls true. Comparing with exactly 0 works because
// SecondsUntil returns a plain 0 for a date that has passed.
void HappySlotCard::CheckHappySlot() {
    PlayerData& data = The::Data();
    m_active = false;
    if (NetworkTools::IsReady()) {
        m_clockWait.Stop();
        const double wait = ShopRules::SecondsUntilHappySlot(data, NetworkTools::nowTicks);
        m_nextRewardInfo->SetSeconds(wait);
        m_active = wait == 0;
    }
    data.happySlotActive = m_active;
    if (m_active) data.happySlotClaimed = false;
    m_claimed = data.happySlotClaimed;
    m_crazyDeal = IsCrazyDeal(data.happySlotRewardId);
    The::SaveData();
}

void HappySlotCard::OnCountdownEnded() {
    m_active = true;
    m_claimed = m_crazyDeal = false;
    Set();
}

void HappySlotCard::OnClickClaim() {
    if (!m_active || m_claimed || m_clockWait.IsWaiting() || !m_shop->TakesPresses()) return;
    m_claimed = true;
    m_crazyDeal = false;
    // Saved before the reel turns, so that the claim and its time are on record while the result
    // is still open. AfterHappySlot dates it again after the payout.
    The::Data().happySlotClaimed = true;
    The::Data().happySlotLastDate = NetworkTools::nowTicks;
    The::SaveData();

    // Held until the prize is paid or the deal is on offer; PayCoroutine and ShowCrazyDealBtnBuy
    // release it.
    m_shopController->HoldLobbyLock(true);
    m_shop->SetBtnsInteractable(false);
    m_btnClaimContent->SetAlpha(WAITING_ALPHA);
    SetNotification();
    Sound::Play(*this, "shop/lever");
    m_reel->StartHappySlot();
    onSpin.Raise();
}

void HappySlotCard::EndHappySlot(int rewardId) {
    The::Data().happySlotRewardId = rewardId;
    The::SaveData();
    m_shop->PlayParticles(m_contentBgActive->WorldPosition());

    if (IsCrazyDeal(rewardId)) {
        Sound::Play(*this, "ui/fanfare");
        Unfold(*m_contentLabelCrazyDeal);
        return ShowCrazyDealBtnBuy();
    }
    Sound::Play(*this, "ui/win");
    if (Shop::HAPPY_SLOT_REWARD_VALUE[rewardId] > 1) {
        m_contentLabelValue->SetText(Shop::HAPPY_SLOT_REWARD_INFO[rewardId]);
        Unfold(*m_contentLabel);
    }
    StartRoutine(&HappySlotCard::PayCoroutine, rewardId);
}

Routine HappySlotCard::PayCoroutine(int rewardId) {
    const int type = Shop::HAPPY_SLOT_REWARD_TYPE[rewardId];
    co_await Seconds(1);
    Pay(type, Shop::HAPPY_SLOT_REWARD_VALUE[rewardId], false);
    m_shopController->HoldLobbyLock(false);
    const bool flies = type == Shop::HAPPY_SLOT_TYPE_CHIPS || type == Shop::HAPPY_SLOT_TYPE_DIAMOND;
    co_await Seconds(flies ? Shop::GRANT_SECONDS : 1);
    AfterHappySlot();
}

// `royal` picks the entry of the wheel and ticket counts, 0 for false and 1 for true. Chips and
// diamonds return through the controller and never reach the save below. Without a keeper the
// count still grows, only the icon is not refreshed.
void HappySlotCard::Pay(int type, int value, bool royal) {
    FreeTurnKeeper* keeper = m_shopController->WheelsAndTickets();
    switch (type) {
    case Shop::HAPPY_SLOT_TYPE_CHIPS: return m_shopController->AddChipsToTotal(value, "happy slot", Owner());
    case Shop::HAPPY_SLOT_TYPE_DIAMOND: return m_shopController->AddDiamondsToTotal(value, "happy slot", Owner());
    case Shop::HAPPY_SLOT_TYPE_WHEEL:
        The::Data().wheelCount[royal] += value;
        if (keeper) keeper->SetWheelsNotificationIcon();
        break;
    case Shop::HAPPY_SLOT_TYPE_TICKET:
        The::Data().ticketCount[royal] += value;
        if (keeper) keeper->SetTicketsNotificationIcon();
        break;
    }
    The::SaveData();
}

void HappySlotCard::ShowCrazyDealBtnBuy() {
    m_crazyDeal = true;
    m_btnBuyValue->SetText(ShopRules::PriceText(IAPurchaser::TEST_PRICE));
    DecimalMark::Follow(*m_btnBuyValue);
    m_btnBuyContent->SetAlpha(1);
    ShopUi::Fade(m_btnClaim->Owner(), false);
    ShopUi::Fade(m_btnBuy->Owner(), true);
    m_shopController->HoldLobbyLock(false);
    Invoke(CONTROLS_DELAY, &HappySlotCard::SetBtnsInteractable);
}

void HappySlotCard::OnClickBuyCrazyDeal() {
    if (!m_claimed || !m_crazyDeal) return;
    // Cleared before the request, so that a second press stops at the check above. If the request
    // is refused, CrazyDealPurchaseFailed sets them again.
    m_claimed = m_crazyDeal = false;
    if (!m_shopController->PressedBtnBuyCrazyDeal()) CrazyDealPurchaseFailed();
}

void HappySlotCard::CrazyDealPurchaseFailed() {
    m_claimed = true;
    m_crazyDeal = m_btnBuy->Owner().IsActiveSelf();
    m_btnBuyContent->SetAlpha(1);
}

void HappySlotCard::ClaimCrazyDeal() {
    // The delayed call from ShowCrazyDealBtnBuy may still be pending and would switch the buttons
    // on in the middle of the payout.
    CancelInvoke(&HappySlotCard::SetBtnsInteractable);
    m_shop->SetBtnsInteractable(false);
    m_btnBuyContent->SetAlpha(WAITING_ALPHA);
    Sound::Play(*this, "ui/purchase");
    // The index into the bundle is itself the reward type, so the order of that array must follow
    // the HAPPY_SLOT_TYPE numbers.
    for (int type = 0; type < std::ssize(Shop::HAPPY_SLOT_CRAZY_DEAL_REWARD); ++type)
        Pay(type, Shop::HAPPY_SLOT_CRAZY_DEAL_REWARD[type], true);
    Invoke(Shop::GRANT_SECONDS, [this] {
        m_shop->EnableScrollAndPress();
        AfterHappySlot();
    });
}

void HappySlotCard::AfterHappySlot() {
    m_active = false;
    m_nextRewardInfo->SetSeconds(COOLDOWN_SECONDS);
    Set();
    ShopUi::Fade(m_btnBuy->Owner(), false, 0.1f);
    Invoke(CONTROLS_DELAY, &HappySlotCard::SetBtnsInteractable);
    The::Data().happySlotClaimed = false;
    // Replaces the time of the press, so that the saved wait starts together with the countdown
    // set above.
    The::Data().happySlotLastDate = NetworkTools::nowTicks;
    The::SaveData();
    ChallengeHooks::CollectHappySlot();
}

void HappySlotCard::SetBtnsInteractable() {
    if (!m_shop->IsDisabledBtns()) m_shop->SetBtnsInteractable(true);
}

void HappySlotCard::Set() {
    bool folding = false;
    for (Object* sign : {m_contentLabel.Get(), m_contentLabelCrazyDeal.Get()}) {
        if (!sign->IsActiveSelf()) continue;
        folding = true;
        TweenScaleY(*sign, 0, FADE_SECONDS).OnComplete(*sign, [sign] { sign->SetActive(false); });
    }
    // With a sign open, the rest changes only after it has folded. Set2 then reads the flags as
    // they are at that later moment.
    if (folding)
        Invoke(FADE_SECONDS, [this] { Set2(FADE_SECONDS); });
    else
        Set2(FADE_SECONDS);
}

// The claim button and the countdown take turns, depending on m_active. The buy button is not
// handled here: ShowCrazyDealBtnBuy shows it and AfterHappySlot hides it.
void HappySlotCard::Set2(float seconds) {
    ShopUi::Fade(*m_bgActive, m_active, seconds);
    ShopUi::Fade(*m_contentBgActive, m_active, seconds);
    ShopUi::Fade(m_btnClaim->Owner(), m_active, seconds);
    ShopUi::Fade(m_nextRewardInfo->Owner(), !m_active, seconds);
    m_btnClaimContent->SetAlpha(m_active && m_claimed ? WAITING_ALPHA : 1);
    SetNotification();
}

void HappySlotCard::SetNotification() {
    const int count = m_active && !m_claimed ? 1 : 0;
    m_notification->SetCount(count);
    m_shop->SetTabCount(0, count);
}

} // namespace Quorvel::Casino
