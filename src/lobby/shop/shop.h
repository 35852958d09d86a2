#pragma once

#include "core/effects/flight.h"
#include "lobby/shop/cards/daily_deal_card.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/shop_offers.h"

#include <string_view>

namespace Quorvel {
class Particles;
}

namespace Quorvel::Casino {

class ChipsCard;
class DiamondsCard;
class HappySlotCard;
class LobbyController;
class ShopCarousel;
class ShopController;
class TopBar;
class VipCard;

/// The shop's screen. It holds the cards, passes their wishes on to the `ShopController`, and keeps the controls off
/// while a grant plays.
class Shop : public Component, public ShopOffers, public CountdownTexts {
public:
    static constexpr int AREA_VIP_CARDS = 1;
    /// How long a claim or a purchase plays.
    static constexpr float GRANT_SECONDS = 3;

    WIRED(ShopController, m_shopController);
    WIRED(LobbyController, m_lobbyController);
    WIRED(TopBar, m_topBar);
    WIRED(ShopCarousel, m_carousel);
    WIRED(HappySlotCard, m_happySlotCard);
    std::array<Ref<DailyDealCard>, 3> m_dailyDealCards;
    ByCard<Ref<VipCard>> m_vipCards;
    ByCard<Ref<ChipsCard>> m_chipsCards;
    ByCard<Ref<DiamondsCard>> m_diamondsCards;
    WIRED(Object, m_vipCardsShadow);
    /// They cover the lobby's bars while the controls are off.
    std::vector<Ref<Object>> m_barOverlay;
    WIRED(Particles, particles);

    void ForcedNavigationItemReselect();
    /// From whichever tab is shown.
    void MoveToVipCards();

    void SetBtnsInteractable(bool active);
    void EnableBtns();
    /// Unless `permanent`, for the length of a grant.
    void DisableBtns(bool permanent);
    bool IsDisabledBtns() const { return disabledBtns; }
    /// Neither the shop nor the lobby is busy.
    bool TakesPresses() const;
    void EnableScrollAndPress();

    /// By card id. False if the buy was refused, which leaves the controls on.
    bool BuyVipCard(int id);
    bool BuyChipsCard(int id);
    bool BuyDiamondsCard(int id);
    void AfterBuyVipCards(int id);
    void AfterBuyChipsCard(int id);
    void AfterBuyDiamondsCard(int id);
    /// As the controller's, with the controls off meanwhile.
    void AddChipsToTotal(std::int64_t value, std::string_view reason, FlightEnd from);
    void AddDiamondsToTotal(std::int64_t value, std::string_view reason, FlightEnd from);

    DailyDealCard& DealCard(DailyDealCard::Type type) const;
    void OpenDialogTicketsWheels(DailyDealCard::Type type);
    /// One count for the challenges; the lucky and the royal count for tickets and wheels.
    void SetActiveParts(DailyDealCard::Type type, std::vector<int> activeParts);
    void AddWheels(int value, bool royal) { DealCard(DailyDealCard::Type::Wheels).AddActiveParts(royal, value); }
    void AddTickets(int value, bool royal) { DealCard(DailyDealCard::Type::Tickets).AddActiveParts(royal, value); }
    void AddVipCard(int value, int id);
    /// One of the counts that add up to the shop tab's badge: 0 is the happy slot's, then the deal cards' by type.
    void SetTabCount(int slot, int count);

    /// Darkens the cards around a bought one.
    void SetVipCardsShadow(int vipCardId, bool bought);
    /// A burst of confetti at a world point.
    void PlayParticles(Vec2 pos);

private:
    void Start() override;

    void InitDailyDeals();
    void InitVipCards();
    void InitChips();
    void InitDiamonds();
    bool Buy(bool (ShopController::*buy)(int), int id);
    Routine MoveToVipCardsCoroutine();

    bool disabledBtns = false;
};

} // namespace Quorvel::Casino
