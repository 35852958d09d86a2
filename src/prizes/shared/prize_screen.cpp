#include "prizes/shared/prize_screen.h"

#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/ui/button.h"
#include "kit/badge.h"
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
    badge.SetCount(std::max(count, 0));
}

} // namespace Quorvel::Casino::Prizes
