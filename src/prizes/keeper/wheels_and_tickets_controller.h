#pragma once

#include "lobby/free_turn_keeper.h"
#include "prizes/rules/free_turns.h"

namespace Quorvel::Casino {
class ShopController;
}

namespace Quorvel::Casino::Prizes {

/// On the lobby's object: brings the lucky wheel and the lucky ticket back while the player is elsewhere, and keeps
/// the shop's deal cards and buttons in step with the turns there are.
class WheelsAndTicketsController : public FreeTurnKeeper {
public:
    static constexpr const char* WHEELS_SCENE = "SceneWheels";
    static constexpr const char* TICKETS_SCENE = "SceneTickets";

    WIRED(ShopController, m_shop);

    void SetShopBtnWheelsBg(bool instant) override { SetShopBtnBg(FreeTurns::Feature::Wheels, instant); }
    void SetShopBtnTicketsBg(bool instant) override { SetShopBtnBg(FreeTurns::Feature::Tickets, instant); }
    void SetWheelsNotificationIcon() override { SetNotificationIcon(FreeTurns::Feature::Wheels); }
    void SetTicketsNotificationIcon() override { SetNotificationIcon(FreeTurns::Feature::Tickets); }
    void InitFreeWheel() override { InitFree(FreeTurns::Feature::Wheels); }
    void InitFreeTicket() override { InitFree(FreeTurns::Feature::Tickets); }

    bool WheelsActive() const;
    bool TicketsActive() const;
    bool activeNotificationWheels = false;
    bool activeNotificationTickets = false;

private:
    void Start() override;
    void Update() override;

    void InitFree(FreeTurns::Feature feature);
    void SetNotificationIcon(FreeTurns::Feature feature);
    void SetShopBtnBg(FreeTurns::Feature feature, bool instant);
    void ClearCard(FreeTurns::Feature feature);
    void UpdateNotifications(FreeTurns::Feature feature);
    Routine ShowNotificationAnimation(FreeTurns::Feature feature);
    bool IsScreenActive(FreeTurns::Feature feature) const;

    bool m_waitingForInternetConnection = true;
    float m_waitingForConnectionCounter = 0;
};

} // namespace Quorvel::Casino::Prizes
