/*
 * Carries out purchases, piggy bank breaks and gains, and guards them with the lobby's lock. `Buy`
 * checks the lock and the network clock, then `OnPurchaseCompleted` locks the lobby and sends the
 * product to the card, screen or panel that grants it. Whoever ends the grant unlocks through
 * `EnableScrollAndPressInstant`, which gives way to `HoldLobbyLock`. The player's record is
 * changed before the animations play, so what is shown follows what is already stored there.
 */
#include "lobby/shop/shop_controller.h"

#include "core/audio/sound.h"
#include "core/effects/effect_manager.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "engine/base/console.h"
#include "lobby/free_turn_keeper.h"
#include "lobby/lobby_controller.h"
#include "lobby/rows/lobby_rows.h"
#include "lobby/shop/happy_slot/happy_slot_card.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/strip/piggy_bank_button.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {

void ShopController::Start() {
    shopItemSpecialOfferActive = !The::Data().piggyBankTutorial;
    shopItemDailyRewardActive = shopItemPiggyBankActive = true;
}

// The record is credited before the save is asked for, so the save includes the gain. Chips also
// refresh the casino settings afterwards, which diamonds do not.
void ShopController::AddChipsToTotal(std::int64_t value, std::string_view reason, FlightEnd from) {
    The::EffectManager().CreditChips(value, reason, m_lobbyController->TotalBarText, std::move(from),
                                     *m_lobbyController->totalIcon);
    The::SaveData();
    m_lobbyController->SetCasinoSettings();
}

void ShopController::AddDiamondsToTotal(std::int64_t value, std::string_view reason, FlightEnd from) {
    The::EffectManager().CreditDiamonds(value, reason, m_lobbyController->DiamondsBarText, std::move(from),
                                        *m_lobbyController->diamondIcon);
    The::SaveData();
}

bool ShopController::BuyVipCard(int id) {
    return Buy(ProductIds::productIdVipCard[id], fmt::format("VIP card {}", id));
}

bool ShopController::BuyChipsCard(int id) {
    return Buy(ProductIds::productIdChipsCard[id], fmt::format("Chips card {}", id));
}

bool ShopController::BuyDiamondsCard(int id) {
    return Buy(ProductIds::productIdDiamondsCard[id], fmt::format("Diamonds card {}", id));
}

bool ShopController::PressedBtnBuyCrazyDeal() {
    return Buy(ProductIds::productIdCrazyDeal, "CrazyDeal");
}

// Returns false before anything is granted. On success the grant has already begun when this
// returns, so callers must be ready for the card's `AfterBuyComplete` to run inside the call.
bool ShopController::Buy(std::string_view productId, const std::string& description) {
    if (IsLobbyLocked()) return false;
    Console::Line("IAP> {}", description);
    m_lobbyController->EndDrag();
    if (!NetworkTools::IsReady()) return false;
    OnPurchaseCompleted(productId);
    PlaySoundClick();
    return true;
}

void ShopController::OnPurchaseCompleted(std::string_view id) {
    using Kind = ShopRules::Product::Kind;
    // The lock comes before the switch because some cases lift it again within this same call.
    DisableScrollAndPressInstant();
    const auto [kind, index] = ShopRules::FindProduct(id);
    switch (kind) {
    case Kind::PiggyBank: StartRoutine(&ShopController::BreakPiggyBankCoroutine); break;
    case Kind::CrazyDeal: m_shop->m_happySlotCard->ClaimCrazyDeal(); break;
    case Kind::Wheel: onWheelPurchased.Raise(id); break;
    case Kind::Ticket: onTicketPurchased.Raise(id); break;
    // The index counts products from 0 and the cards' ids are one higher, so product 2 goes back
    // to card 3. This undoes the subtraction in `Shop::Buy`.
    case Kind::VipCard: m_shop->AfterBuyVipCards(index + 1); break;
    case Kind::ChipsCard: m_shop->AfterBuyChipsCard(index + 1); break;
    case Kind::DiamondsCard: m_shop->AfterBuyDiamondsCard(index + 1); break;
    // The panel gets its signal and the lobby is unlocked straight away, as nothing here waits for
    // a secret deal. An unknown id only has its lock lifted.
    case Kind::SecretDeal: onSecretDealPurchased.Raise(index); [[fallthrough]];
    case Kind::Unknown: EnableScrollAndPressInstant();
    }
    ChallengeHooks::MakePurchase();
}

void ShopController::OnPurchaseFailed(std::string_view id) {
    const auto [kind, index] = ShopRules::FindProduct(id);
    if (kind == ShopRules::Product::Kind::CrazyDeal) m_shop->m_happySlotCard->CrazyDealPurchaseFailed();
    if (kind == ShopRules::Product::Kind::SecretDeal) onSecretDealFailed.Raise(index);
}

void ShopController::PressedBtnPiggyBank() {
    if (IsLobbyLocked()) return;
    Console::Line("piggy bank");
    m_lobbyController->EndDrag();
    const PlayerData& data = The::Data();
    // An empty bank ends the press here, before the click is heard or a free break is used up.
    if (data.piggyBankBalance <= 0) return;

    PlaySoundClick();
    if (data.piggyBankCount > 0 || (data.piggyBankFull && data.piggyBankTutorial))
        ClaimPiggyBankValue();
    else
        OnPurchaseCompleted(ProductIds::productIdPiggyBank);
}

// Uses up one free break, the tutorial's before a counted one. With a full bank, the tutorial open
// and a count of 2, the first call ends the tutorial and leaves 2; the next lowers the count to 1
// and shows that on the top bar.
void ShopController::ClaimPiggyBankValue() {
    PlayerData& data = The::Data();
    if (data.piggyBankFull && data.piggyBankTutorial)
        data.piggyBankTutorial = false;
    else if (data.piggyBankCount > 0)
        m_shop->m_topBar->SetNotification(TopBar::TopBarItem::PiggyBank, --data.piggyBankCount);
    OnPurchaseCompleted(ProductIds::productIdPiggyBank);
}

Routine ShopController::BreakPiggyBankCoroutine() {
    PlayerData& data = The::Data();
    // The balance is taken out and set to 0 before the chips are credited, so the save in
    // `AddChipsToTotal` holds both the empty bank and the gain. The local copy is still needed for
    // the drain animation, and a negative balance counts as 0.
    const std::int64_t balance = std::max<std::int64_t>(0, std::exchange(data.piggyBankBalance, 0));
    data.piggyBankFull = false;
    PlaySoundBreakPiggyBank();
    AddChipsToTotal(balance, "piggy bank", m_piggyBank->picture->Owner());
    ChallengeHooks::BreakPiggyBank();
    // The lobby stays locked until the drain has played.
    co_await m_piggyBank->DrainCoroutine(balance);
    EnableScrollAndPressInstant();
}

void ShopController::OpenScreen(std::string name) {
    if (IsLobbyLocked()) return;
    m_lobbyController->EndDrag();
    m_lobbyController->OpenLobbyScreen(std::move(name));
}

void ShopController::SetChallengesNotifications() {
    const PlayerData& data = The::Data();
    // A claimed slot stays complete for the rest of the week: only those that can still be claimed count.
    int count = 0;
    // With slots 0 and 1 complete and slot 0 claimed, the count is 1. Without an active challenge
    // it is 0, which is still passed on so that an old count disappears.
    if (data.challengeActive)
        for (std::size_t slot = 0; slot < data.challengeItemActive.size(); ++slot)
            count += data.challengeItemActive[slot] && !data.challengeItemClaimed[slot];
    m_shop->SetActiveParts(DailyDealCard::Type::Challenges, {count});
}

// Looks the keeper up at each call and may return null, so callers have to test the result.
FreeTurnKeeper* ShopController::WheelsAndTickets() const {
    return Owner().Find<FreeTurnKeeper>();
}

void ShopController::DeactivateWheels() {
    if (FreeTurnKeeper* keeper = WheelsAndTickets()) {
        keeper->SetShopBtnWheelsBg(false);
        keeper->SetWheelsNotificationIcon();
    }
}

void ShopController::DeactivateTickets() {
    if (FreeTurnKeeper* keeper = WheelsAndTickets()) {
        keeper->SetShopBtnTicketsBg(false);
        keeper->SetTicketsNotificationIcon();
    }
}

// `kind` is 0 for lucky and 1 for royal. The record is raised and saved even when no keeper is
// found; only the update of the display is left out.
void ShopController::TestAddWheels(int kind, int value) {
    The::Data().wheelCount[kind] += value;
    The::SaveData();
    if (FreeTurnKeeper* keeper = WheelsAndTickets()) {
        keeper->SetShopBtnWheelsBg(false);
        keeper->InitFreeWheel();
    }
}

void ShopController::TestAddTickets(int kind, int value) {
    The::Data().ticketCount[kind] += value;
    The::SaveData();
    if (FreeTurnKeeper* keeper = WheelsAndTickets()) {
        keeper->SetShopBtnTicketsBg(false);
        keeper->InitFreeTicket();
    }
}

bool ShopController::IsLobbyLocked() const {
    return m_lobbyController->disabledScrollAndPress;
}

void ShopController::DisableScrollAndPressInstant() {
    m_lobbyController->DisableScrollAndPress();
}

// Does nothing while the lock is held, so a grant that ends in the meantime cannot open the lobby.
void ShopController::EnableScrollAndPressInstant() {
    if (!m_lockHeld) m_lobbyController->EnableScrollAndPress();
}

void ShopController::HoldLobbyLock(bool held) {
    // The flag must change before the call below, because `EnableScrollAndPressInstant` reads it
    // and would otherwise refuse the release. It is a plain flag, so holds do not add up: one call
    // with false ends them.
    m_lockHeld = held;
    held ? DisableScrollAndPressInstant() : EnableScrollAndPressInstant();
}

void ShopController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

void ShopController::PlaySoundBreakPiggyBank() {
    Sound::Play(*this, "shop/piggy_break");
}

ShopStripItems ShopController::StripItems() const {
    return {.specialOffer = shopItemSpecialOfferActive,
            .dailyReward = shopItemDailyRewardActive,
            .firstPurchaseBonus = shopItemFirstPurchaseBonusActive,
            .piggyBank = shopItemPiggyBankActive};
}

// With the special offer and the first purchase bonus both present the limits are 715 and -495; an
// absent item makes its limit 0.
StripLimits ShopController::GetShopLimits() const {
    return {shopItemSpecialOfferActive ? SHOP_ITEM_SPECIAL_OFFER_WIDTH : 0,
            shopItemFirstPurchaseBonusActive ? -SHOP_ITEM_WIDTH : 0};
}

void ShopController::SetOverlaysIAPs() {
    const float leftEnd = GetShopLimits().left;
    // A limit of 0 is ruled out, since a strip resting at 0 would otherwise count as being at the
    // offer. The comparison is exact, so the overlays go as soon as the strip is shifted away from
    // its limit.
    const bool atSpecialOffer = leftEnd != 0 && leftEnd == m_lobbyController->rows->ShopScreenShiftX();
    // The first two overlays belong to the strip with the first purchase bonus, those from index 2
    // on to the strip without it. Away from the offer they are all hidden.
    for (std::size_t i = 0; i < overlayIAP.size(); ++i)
        overlayIAP[i]->SetActive(atSpecialOffer && (i < 2) == shopItemFirstPurchaseBonusActive);
}

void ShopController::ForcedNavigationItemReselect() {
    m_shop->ForcedNavigationItemReselect();
}

} // namespace Quorvel::Casino
