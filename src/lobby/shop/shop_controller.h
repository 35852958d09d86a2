#pragma once

#include "core/effects/flight.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "lobby/shop_tab.h"

#include <string_view>

namespace Quorvel::Casino {

class FreeTurnKeeper;
class IAPurchaser;
class LobbyController;
class PiggyBankButton;
class Shop;

/// The shop's dealings with the rest of the game, on the lobby's object: buying, granting, and all gains of chips and
/// diamonds that are shown in the lobby.
class ShopController : public ShopTab {
public:
    static constexpr float SHOP_ITEM_WIDTH = 495;
    static constexpr float SHOP_ITEM_SPECIAL_OFFER_WIDTH = 715;
    static constexpr float DURATION_CHANGE_BTN = 0.25f;

    // Which items the strip holds
    bool shopItemSpecialOfferActive = false;
    bool shopItemDailyRewardActive = false;
    bool shopItemFirstPurchaseBonusActive = false;
    bool shopItemPiggyBankActive = false;

    WIRED(Shop, m_shop);
    WIRED(IAPurchaser, m_IAPurchaser);
    WIRED(LobbyController, m_lobbyController);
    WIRED(PiggyBankButton, m_piggyBank);
    /// Over the items of the strip.
    std::vector<Ref<Object>> overlayIAP;

    /// The open wheels or tickets screen grants these, by product id.
    Signal<std::string_view> onWheelPurchased, onTicketPurchased;
    /// The secret deals' panel takes these, by the product's index in its list.
    Signal<int> onSecretDealPurchased, onSecretDealFailed;

    /// Raises the record at once, asks for a save and starts a flight from that world point to the top bar.
    void AddChipsToTotal(std::int64_t value, std::string_view reason, FlightEnd from);
    void AddDiamondsToTotal(std::int64_t value, std::string_view reason, FlightEnd from);
    /// The strip's items pay nothing.
    void MoveChipsToTotal(int /*id*/, std::int64_t /*value*/) {}

    /// By index into the list of products. False if the lobby is locked or the network clock cannot be used.
    bool BuyVipCard(int id);
    bool BuyChipsCard(int id);
    bool BuyDiamondsCard(int id);
    bool PressedBtnBuyCrazyDeal();
    /// Grants a product and reports the purchase to the challenges. The lobby is locked until the grant has played,
    /// or, for a wheel or a ticket, until its screen closes.
    void OnPurchaseCompleted(std::string_view id);
    void OnPurchaseFailed(std::string_view id);

    void PressedBtnPiggyBank();
    /// A break that costs nothing.
    void ClaimPiggyBankValue();

    void PressedBtnChallenges() { OpenScreen("Challenges"); }
    void PressedBtnTickets() { OpenScreen("Tickets"); }
    void PressedBtnWheels() { OpenScreen("Wheels"); }

    /// Each brings its deal card up to date with the record.
    void SetChallengesNotifications();
    void DeactivateWheels();
    void DeactivateTickets();
    FreeTurnKeeper* WheelsAndTickets() const;

    bool IsLobbyLocked() const;
    void DisableScrollAndPressInstant();
    void EnableScrollAndPressInstant();
    /// Locks the lobby until it is called with false, whatever other grant ends meanwhile.
    void HoldLobbyLock(bool held);

    void PlaySoundClick();
    void PlaySoundBreakPiggyBank();

    // For developers
    void TestAddLuckyWheels(int value) { TestAddWheels(0, value); }
    void TestAddRoyalWheels(int value) { TestAddWheels(1, value); }
    void TestAddLuckyTickets(int value) { TestAddTickets(0, value); }
    void TestAddRoyalTickets(int value) { TestAddTickets(1, value); }

    ShopStripItems StripItems() const override;
    StripLimits GetShopLimits() const override;
    void SetOverlaysIAPs() override;
    void ForcedNavigationItemReselect() override;

private:
    void Start() override;

    bool Buy(std::string_view productId, const std::string& description);
    Routine BreakPiggyBankCoroutine();
    void OpenScreen(std::string name);
    void TestAddWheels(int kind, int value);
    void TestAddTickets(int kind, int value);

    bool m_lockHeld = false;
};

} // namespace Quorvel::Casino
