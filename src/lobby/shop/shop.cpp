/*
 * Joins the shop's cards, its carousel and the lobby's `ShopController`. A purchase goes from a
 * card through `Buy` to the controller and comes back to the same card through an `AfterBuy`
 * method, while gains go out through the two `ToTotal` methods. `disabledBtns` ties these
 * together: a buy or a gain turns the controls off, and a refusal or the timer of a grant turns
 * them on again.
 */
#include "lobby/shop/shop.h"

#include "engine/animation/particles.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/cards/chips_card.h"
#include "lobby/shop/cards/diamonds_card.h"
#include "lobby/shop/cards/vip_card.h"
#include "lobby/shop/happy_slot/happy_slot_card.h"
#include "lobby/shop/shop_carousel.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {

void Shop::Start() {
    m_topBar->OnClick(TopBar::TopBarItem::VipCard).Connect(*this, &Shop::MoveToVipCards);
    m_topBar->onWheelsAdded.Connect(*this, &Shop::AddWheels);
    m_topBar->onTicketsAdded.Connect(*this, &Shop::AddTickets);
    m_topBar->onVipCardAdded.Connect(*this, &Shop::AddVipCard);

    InitDailyDeals();
    InitVipCards();
    InitChips();
    InitDiamonds();
}

void Shop::InitDailyDeals() {
    m_happySlotCard->Init();
    for (const auto& card : m_dailyDealCards) card->Init();
}

void Shop::InitVipCards() {
    for (const auto& card : m_vipCards) card->Init();
}

void Shop::InitChips() {
    for (const auto& card : m_chipsCards) card->Init();
}

void Shop::InitDiamonds() {
    for (const auto& card : m_diamondsCards) card->Init();
}

void Shop::ForcedNavigationItemReselect() {
    m_carousel->CentreActualArea();
}

void Shop::MoveToVipCards() {
    StartRoutine(&Shop::MoveToVipCardsCoroutine);
}

// Changes the tab first if another one is shown, and waits a moment before the carousel moves.
// With the controls off the tab still changes, but `OnNavigationItemClick` then refuses the move.
Routine Shop::MoveToVipCardsCoroutine() {
    if (m_lobbyController->SelectedScreen() != LobbyController::ID_SHOP) {
        m_lobbyController->PressedBtnContent(LobbyController::ID_SHOP);
        co_await Seconds(0.01f);
    }
    m_carousel->OnNavigationItemClick(AREA_VIP_CARDS);
}

void Shop::SetBtnsInteractable(bool active) {
    for (const auto& card : m_dailyDealCards) card->SetBtnOpenInteractable(active);
    m_carousel->SetInteractable(active);
    for (const auto& overlay : m_barOverlay) overlay->SetActive(!active);
}

void Shop::EnableBtns() {
    CancelInvoke(&Shop::EnableBtns);
    disabledBtns = false;
    SetBtnsInteractable(true);
}

// A waiting `EnableBtns` is cancelled first, so an earlier grant's timer cannot end a later one:
// with grants at 0 s and 2 s, the controls return at 5 s, not at 3 s. After a permanent call they
// stay off until `EnableBtns` or a later timed call.
void Shop::DisableBtns(bool permanent) {
    CancelInvoke(&Shop::EnableBtns);
    disabledBtns = true;
    SetBtnsInteractable(false);
    if (!permanent) Invoke(GRANT_SECONDS, &Shop::EnableBtns);
}

bool Shop::TakesPresses() const {
    return !disabledBtns && !m_shopController->IsLobbyLocked();
}

void Shop::EnableScrollAndPress() {
    m_shopController->EnableScrollAndPressInstant();
}

// Card ids are one ahead of the product lists, so card 3 buys product 2. Card 0 has no product and
// must not be passed.
bool Shop::Buy(bool (ShopController::*buy)(int), int id) {
    if (!TakesPresses()) return false;
    // This has to come before the call, since the controller completes a purchase inside it. If
    // the card's grant starts a timed `DisableBtns` there, a permanent one afterwards would cancel
    // that timer and leave the controls off.
    DisableBtns(true);
    if ((*m_shopController.*buy)(id - 1)) return true;
    EnableBtns();
    return false;
}

bool Shop::BuyVipCard(int id) {
    return Buy(&ShopController::BuyVipCard, id);
}

bool Shop::BuyChipsCard(int id) {
    return Buy(&ShopController::BuyChipsCard, id);
}

bool Shop::BuyDiamondsCard(int id) {
    return Buy(&ShopController::BuyDiamondsCard, id);
}

void Shop::AfterBuyVipCards(int id) {
    m_vipCards[id]->AfterBuyComplete();
}

void Shop::AfterBuyChipsCard(int id) {
    m_chipsCards[id]->AfterBuyComplete();
}

void Shop::AfterBuyDiamondsCard(int id) {
    m_diamondsCards[id]->AfterBuyComplete();
}

// Starts the timer anew for each gain, and also turns a permanent hold from `Buy` into a timed
// one.
void Shop::AddChipsToTotal(std::int64_t value, std::string_view reason, FlightEnd from) {
    DisableBtns(false);
    m_shopController->AddChipsToTotal(value, reason, std::move(from));
}

void Shop::AddDiamondsToTotal(std::int64_t value, std::string_view reason, FlightEnd from) {
    DisableBtns(false);
    m_shopController->AddDiamondsToTotal(value, reason, std::move(from));
}

// A type without a card of its own falls back to the first card: with three cards, 2 gives the
// last one and 3 gives card 0. The cast to unsigned sends negative values there too.
DailyDealCard& Shop::DealCard(DailyDealCard::Type type) const {
    return *m_dailyDealCards[std::size_t(type) < m_dailyDealCards.size() ? int(type) : 0];
}

void Shop::OpenDialogTicketsWheels(DailyDealCard::Type type) {
    switch (type) {
    case DailyDealCard::Type::Challenges: return m_shopController->PressedBtnChallenges();
    case DailyDealCard::Type::Tickets: return m_shopController->PressedBtnTickets();
    case DailyDealCard::Type::Wheels: return m_shopController->PressedBtnWheels();
    }
}

void Shop::SetActiveParts(DailyDealCard::Type type, std::vector<int> activeParts) {
    DealCard(type).SetActiveParts(std::move(activeParts));
}

// The amount comes before the card id. Both are `int`, so swapped arguments would still compile.
void Shop::AddVipCard(int value, int id) {
    m_vipCards[id]->AddNotification(value);
}

void Shop::SetTabCount(int slot, int count) {
    m_lobbyController->SetNotificationCount(LobbyController::ID_SHOP, slot, 0, count);
}

// With `bought` false the shadow leaves all cards, whatever id is passed.
void Shop::SetVipCardsShadow(int vipCardId, bool bought) {
    ShopUi::Fade(*m_vipCardsShadow, bought);
    for (const auto& card : m_vipCards) card->SetShadow(bought && card->Id() != vipCardId);
}

void Shop::PlayParticles(Vec2 pos) {
    particles->Owner().SetWorldPosition(pos);
    particles->Play();
}

} // namespace Quorvel::Casino
