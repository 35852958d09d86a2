#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Button;
class Image;
} // namespace Quorvel

namespace Quorvel::Casino {

/// The event buttons of the lobby's top bar, and the way by which the events hand out all but chips and diamonds.
class TopBar : public Component {
public:
    enum class TopBarItem {
        MillionairesFestival,
        NeverendingFun,
        SpecialOffer,
        SecretDeals,
        CasinoGrandPrize,
        PiggyBank,
        VipCard
    };
    enum class VipCardType { Black, Bronze, Silver, Gold, Platinum, Diamond };
    static constexpr int TOTAL_ITEMS = 7;
    static constexpr std::array<std::string_view, TOTAL_ITEMS> ITEM_NAMES{
        "MillionairesFestival", "NeverendingFun", "SpecialOffer", "SecretDeals",
        "CasinoGrandPrize",     "PiggyBank",      "VipCard"};

    /// Show the buttons whatever the date and the player's history.
    bool MILLIONAIRES_FESTIVAL_FORCED = true;
    bool CASINO_GRAND_PRIZE_FORCED = true;

    /// By item. A badge's first child is its label.
    std::array<Ref<Button>, TOTAL_ITEMS> m_buttons;
    std::array<Ref<Object>, TOTAL_ITEMS> m_notifications;
    WIRED(Image, m_vipCardImage);
    /// By `VipCardType`.
    std::array<Sprite, 6> m_vipCardImages;

    /// An event's panel shows itself on this; on the VIP card's the shop moves to its VIP cards.
    Signal<>& OnClick(TopBarItem item) { return m_onClick[int(item)]; }
    // For the panels
    Signal<> onFestivalShown;
    Signal<std::int64_t> onFestivalChipsAdded;
    Signal<int> onTokensAdded;
    // For the shop's cards: the count and whether they are royal; the count and the VIP card's id
    Signal<int, bool> onWheelsAdded, onTicketsAdded;
    Signal<int, int> onVipCardAdded;

    /// A value of 0 or less hides the badge.
    void SetNotification(TopBarItem item, int value);
    /// In the world, also while the button is hidden.
    Vec2 GetEventButtonPos(TopBarItem item) const;

    bool IsMillionairesFestivalActive() const;
    bool IsNeverendingFunActive() const;
    /// With the condition set, changes nothing unless the festival's button is shown.
    void InitNeverendingFun(bool active, bool conditionMillionairesFestival);
    void InitSecretDeals();
    /// Falls back on the free card if none is selected.
    void InitVipCard();
    void SetVipCard();

    void AddChipsToMillionairesFestivalTotal(std::int64_t value) { onFestivalChipsAdded.Raise(value); }
    void AddTokens(int value) { onTokensAdded.Raise(value); }
    void AddVipCard(int value, int id) { onVipCardAdded.Raise(value, id); }
    void AddWheels(int value, bool royal);
    void AddTickets(int value, bool royal);
    void AddPiggyBank(int value);
    /// {set, index}
    void AddEmoji(std::array<int, 2> emojiId);
    /// {assets category, index}
    void AddItem(std::array<int, 2> itemId);

private:
    void Start() override { InitEvents(); }
    void Update() override;

    void InitEvents();
    void InitMillionairesFestivalActive();
    void InitCasinoGrandPrize();
    Object& ButtonOf(TopBarItem item) const;

    std::array<Signal<>, TOTAL_ITEMS> m_onClick;
    bool m_waitingForInternetConnection = false;
    float m_internetConnectionDelayCounter = 0;
};

} // namespace Quorvel::Casino
