/*
 * Fills in the price on the first update and again after an UpdateButton request.
 */
#include "blackjack/table/controls/custom_iap_button.h"

#include "core/util/format.h"

#include <utility>

namespace Quorvel::Casino::Blackjack {

void CustomIAPButtonBlackjack::Update() {
    if (updated) return;
    const std::string price = Format::GetPrice(PRICE);
    if (priceText) priceText->SetText(price);
    // Taken out before the call, so a callback runs at most once.
    if (const auto callback = std::exchange(priceCallback, {})) callback(price);
    updated = true;
}

} // namespace Quorvel::Casino::Blackjack
