/*
 * Keeps the shop's wheel and ticket cards in step with the free turns the player has. `Start` sets
 * both cards from the saved data, and `Update` sets them again once the network is ready, then
 * watches the countdowns on each frame. Cards are filled by `ShowNotificationAnimation`, which may
 * wait a long time before it does so, and emptied by `ClearCard`. The turns are read afresh from
 * the player's data at each step, so changes must be stored there before a card is refreshed.
 */
#include "prizes/keeper/wheels_and_tickets_controller.h"

#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "lobby/shop/cards/daily_deal_card.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino::Prizes {
namespace {

using FreeTurns::Feature;

DailyDealCard::Type CardOf(Feature feature) {
    return feature == Feature::Wheels ? DailyDealCard::Type::Wheels : DailyDealCard::Type::Tickets;
}

} // namespace

void WheelsAndTicketsController::Start() {
    activeNotificationWheels = activeNotificationTickets = false;
    for (Feature feature : {Feature::Wheels, Feature::Tickets}) {
        // Without a valid clock nobody can tell which turns are due, so the card is left until the
        // network is ready.
        if (!NetworkTools::IsClockValid()) continue;
        const FreeTurns::Turns turns = FreeTurns::Of(The::Data(), feature);
        if (!FreeTurns::AnyAvailable(turns, feature, NetworkTools::nowTicks))
            ClearCard(feature);
        else if (!IsScreenActive(feature))
            StartRoutine(&WheelsAndTicketsController::ShowNotificationAnimation, feature);
    }
    InitFreeWheel();
    InitFreeTicket();
    Invoke(0.01f, [this] {
        SetShopBtnWheelsBg(false);
        SetShopBtnTicketsBg(false);
    });
    // Makes `Update` refresh both cards once more when the network is ready, even if the clock was
    // already valid here.
    m_waitingForInternetConnection = true;
}

void WheelsAndTicketsController::Update() {
    if (m_waitingForInternetConnection) {
        m_waitingForConnectionCounter -= Time::Delta();
        if (m_waitingForConnectionCounter > 0) return;
        // After a failed check the next one comes a second later, not on the next frame.
        m_waitingForConnectionCounter = 1;
        if (NetworkTools::IsReady()) {
            m_waitingForInternetConnection = false;
            InitFreeWheel();
            InitFreeTicket();
            return;
        }
    }
    // A connection lost later only pauses the countdowns; the cards keep what they show.
    if (!NetworkTools::IsReady()) return;
    UpdateNotifications(Feature::Wheels);
    UpdateNotifications(Feature::Tickets);
}

bool WheelsAndTicketsController::WheelsActive() const {
    return IsScreenActive(Feature::Wheels);
}

bool WheelsAndTicketsController::TicketsActive() const {
    return IsScreenActive(Feature::Tickets);
}

// With no active scene, neither screen counts as open.
bool WheelsAndTicketsController::IsScreenActive(Feature feature) const {
    const Scene* active = Scenes::Active();
    return active && active->Name() == (feature == Feature::Wheels ? WHEELS_SCENE : TICKETS_SCENE);
}

// Watches only the turn of kind 0. While one is in stock there is nothing to count down, so it
// returns early.
void WheelsAndTicketsController::UpdateNotifications(Feature feature) {
    PlayerData& data = The::Data();
    const FreeTurns::Turns turns = FreeTurns::Of(data, feature);
    const std::int64_t now = NetworkTools::nowTicks;
    bool& reminder = feature == Feature::Wheels ? activeNotificationWheels : activeNotificationTickets;
    if (turns.count[0] > 0) return;
    if (!FreeTurns::IsCountdownActive(turns, feature, 0, now)) {
        reminder = false;
        // The open screen brings its own turn back.
        if (IsScreenActive(feature) || turns.ready[0]) return;
        // The turn is granted and saved before `InitFree`, which reads the data again to decide
        // whether the card is filled or emptied.
        FreeTurns::ReArmLucky(data, feature, now);
        The::SaveData();
        InitFree(feature);
        return;
    }
    // `reminder` limits the save to one frame: with 5 s left it is set, at 0.4 s it is cleared and
    // the notification's id is dropped, and on the next frame neither branch runs.
    if (FreeTurns::TimeLeft(turns, feature, 0, now) >= Ticks::PER_SECOND) {
        reminder = true;
    } else if (reminder) {
        reminder = false;
        (feature == Feature::Wheels ? data.wheelNotificationId : data.ticketNotificationId) = -1;
        The::SaveData();
    }
}

void WheelsAndTicketsController::InitFree(Feature feature) {
    if (FreeTurns::AnyAvailable(FreeTurns::Of(The::Data(), feature), feature, NetworkTools::nowTicks))
        StartRoutine(&WheelsAndTicketsController::ShowNotificationAnimation, feature);
    else
        ClearCard(feature);
}

// Unlike `InitFree`, this can be called before the clock is valid; the card is then emptied rather
// than filled from a wrong time.
void WheelsAndTicketsController::SetNotificationIcon(Feature feature) {
    if (NetworkTools::IsClockValid())
        InitFree(feature);
    else
        ClearCard(feature);
}

void WheelsAndTicketsController::ClearCard(Feature feature) {
    m_shop->m_shop->SetActiveParts(CardOf(feature), {0, 0});
}

Routine WheelsAndTicketsController::ShowNotificationAnimation(Feature feature) {
    // Waits a quarter of a second at least, then checks four times a second, without limit, until
    // the feature's screen is closed and the player is online.
    co_await Seconds(0.25f);
    while (IsScreenActive(feature) || !NetworkTools::IsOnline()) co_await Seconds(0.25f);
    // Read only after the wait, since the turns may have been used up on the open screen
    // meanwhile.
    const FreeTurns::Turns turns = FreeTurns::Of(The::Data(), feature);
    const std::int64_t now = NetworkTools::nowTicks;
    if (!FreeTurns::AnyAvailable(turns, feature, now)) co_return;
    Shop& shop = *m_shop->m_shop;
    // `Start` can launch this routine twice for one feature. Emptying the card first keeps the
    // second run from adding the same turns again, and nothing is awaited between here and the
    // last addition.
    shop.SetActiveParts(CardOf(feature), {0, 0});
    DailyDealCard& card = shop.DealCard(CardOf(feature));
    for (int kind = 0; kind < 2; ++kind) card.AddActiveParts(kind, FreeTurns::Available(turns, feature, kind, now));
}

// The button looks active as soon as the total of both kinds is above zero; `instant` is passed on
// to its look.
void WheelsAndTicketsController::SetShopBtnBg(Feature feature, bool instant) {
    const bool active = FreeTurns::Total(FreeTurns::Of(The::Data(), feature), feature, NetworkTools::nowTicks) > 0;
    m_shop->m_shop->DealCard(CardOf(feature)).m_btnLook.Show(active, instant);
}

} // namespace Quorvel::Casino::Prizes
