#include "prizes/shared/prize_screen.h"

#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "kit/count_badge.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/shop_controller.h"
#include "prizes/shared/switch_items.h"

namespace Quorvel::Casino::Prizes {

void PrizeScreen::SetTopBarOnTop(float duration) {
    RestartRoutine(m_topBarOnTop, TopBarOnTopCoroutine(duration));
}

Routine PrizeScreen::TopBarOnTopCoroutine(float duration) {
    m_topBar->SetAsLastSibling();
    co_await Seconds(duration);
    // The backdrop is not among the bar's siblings, so the bar may go first without being covered.
    m_topBar->SetAsFirstSibling();
}

bool PrizeScreen::IsSwitchInteractable() const {
    return switchItems->IsSwitchInteractable();
}

void PrizeScreen::SetSwitchInteractable(bool active) {
    switchItems->SetSwitchInteractable(active);
    m_closeButton->SetInteractable(active);
}

ShopController* PrizeScreen::Shop() const {
    return m_lobbyController ? m_lobbyController->Owner().Find<ShopController>() : nullptr;
}

void PrizeScreen::ShowTotals() {
    m_total->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void PrizeScreen::OnScreenClosed() {
    ShopController* shop = Shop();
    if (!shop) return;
    GetFeature() == FreeTurns::Feature::Wheels ? shop->DeactivateWheels() : shop->DeactivateTickets();
}

void PrizeScreen::ShowBadge(CountBadge& badge, int count) {
    const int shown = badge.Count();
    badge.SetCount(std::max(count, 0));
    // A number that changes on a badge in full view is punched; one that appears scales in by itself.
    if (shown > 0 && count > 0 && count != shown && badge.Owner().Scale().x == 1)
        TweenPunchScale(badge.Owner(), Vec2(LobbyController::PUNCH_SCALE_ICON_NOTIFICATION[0]),
                        LobbyController::DURATION_ICON_NOTIFICATION_SHOW);
}

} // namespace Quorvel::Casino::Prizes
