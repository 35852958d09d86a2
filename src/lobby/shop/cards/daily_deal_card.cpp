/*
 * Shows how much waits behind a shop entry and asks the shop to open it. The counts in
 * `m_activeParts` feed both the card's badge and the shop's tab through Set, while `m_active`
 * drives the highlight separately.
 */
#include "lobby/shop/cards/daily_deal_card.h"

#include "core/audio/sound.h"
#include "engine/ui/button.h"
#include "kit/count_badge.h"
#include "lobby/shop/shop.h"

namespace Quorvel::Casino {

void DailyDealCard::Init() {
    m_btnOpen->onClick.Connect(*this, &DailyDealCard::OnClickOpen);
    Set(0);
}

void DailyDealCard::SetActiveParts(std::vector<int> activeParts) {
    m_activeParts = std::move(activeParts);
    if (Count() == 0) m_active = false;
    Set();
}

void DailyDealCard::AddActiveParts(int id, int value) {
    // An index past the end is ignored: a Challenges card starts with one part, so id 1 changes
    // nothing there.
    if (id >= std::ssize(m_activeParts)) return;
    m_activeParts[id] += value;
    if (value > 0) m_active = true;
    Set();
}

void DailyDealCard::SetBtnOpenInteractable(bool active) {
    m_btnOpen->SetInteractable(active);
}

void DailyDealCard::OnClickOpen() {
    if (m_shop->TakesPresses()) Sound::Play(*this, "ui/open");
    m_shop->OpenDialogTicketsWheels(m_type);
}

int DailyDealCard::Count() const {
    int count = 0;
    // Negative parts count as zero and can't cancel others: {2, -1} gives 2.
    for (const int part : m_activeParts) count += std::max(0, part);
    return count;
}

void DailyDealCard::Set(float seconds) {
    ShopUi::Fade(*m_bgActive, m_active, seconds);
    m_notification->SetCount(Count());
    // Tab numbers follow the enum from 1: Challenges 1, Tickets 2, Wheels 3. Reordering `Type`
    // would send counts to the wrong tabs.
    m_shop->SetTabCount(1 + int(m_type), Count());
}

} // namespace Quorvel::Casino
