/*
 * Reports the outcome of a purchase to the ShopController, which has to sit on the same object.
 * The payments flag is raised in Start, without waiting for OnInitialized.
 */
#include "lobby/shop/ia_purchaser.h"

#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {

void IAPurchaser::Start() {
    InitializePurchasing();
    paymentsInitialized = true;
}

void IAPurchaser::OnInitialized() {
    Console::Line("OnInitialized: PASS");
    paymentsInitialized = true;
}

Routine IAPurchaser::DelayInitFailed() {
    co_await Seconds(5);
    InitializePurchasing();
}

// Only an id that FindProduct knows counts as bought; another one is passed on as a failed
// purchase.
void IAPurchaser::CompletePurchase(std::string_view id) {
    auto& shop = Owner().Get<ShopController>();
    if (ShopRules::FindProduct(id).kind == ShopRules::Product::Kind::Unknown) {
        Console::Line(">> ProcessPurchase: ERROR. Product: '{}'", id);
        shop.OnPurchaseFailed(id);
    } else {
        Console::Line("ProcessPurchase: PASS. Product: '{}'", id);
        shop.OnPurchaseCompleted(id);
    }
}

} // namespace Quorvel::Casino
