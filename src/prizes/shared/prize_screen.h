#pragma once

#include "lobby/lobby_screen_controller.h"
#include "prizes/rules/free_turns.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {
class CountBadge;
class ShopController;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Prizes {

class DialogJackpotRaise;
class SwitchItems;

/// What the wheels screen and the tickets screen have in common: the counters, the switch, the raise dialog, the
/// top bar that comes forward after a credit, and what the result dialog asks of them.
class PrizeScreen : public LobbyScreenController {
public:
    static constexpr float ALPHA_TEXT_ACTIVE = 1;

    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    /// Where the chips of a prize land.
    WIRED(Object, m_totalIcon);
    WIRED(SwitchItems, switchItems);
    WIRED(DialogJackpotRaise, dialogJackpotRaise);

    virtual FreeTurns::Feature GetFeature() const = 0;
    /// The raise dialog has closed at this level.
    virtual void SetJackpot(int id, int jackpotUpgrade) = 0;
    /// The prize is in the record: the screen stores with it what it must, and saves.
    virtual void OnPrizeSettled() = 0;
    /// The result dialog has closed.
    virtual void OnResultClosed() = 0;

    /// Draws the top bar over the dialog for a while.
    void SetTopBarOnTop(float duration);
    bool IsSwitchInteractable() const;
    void SetSwitchInteractable(bool active);
    ShopController* Shop() const;
    void ShowTotals();

protected:
    void OnScreenLoaded() override { ShowTotals(); }
    void OnScreenReloaded() override { ShowTotals(); }
    /// The lobby's counters and the shop's button and deal card catch up.
    void OnScreenClosed() override;
    static void ShowBadge(CountBadge& badge, int count);

private:
    Routine TopBarOnTopCoroutine(float duration);
    RoutineHandle m_topBarOnTop;
};

} // namespace Quorvel::Casino::Prizes
