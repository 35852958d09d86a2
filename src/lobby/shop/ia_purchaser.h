#pragma once

#include "core/flow/run_state.h"
#include "engine/scene/component.h"
#include "lobby/shop/rules/products.h"

namespace Quorvel::Casino {

/// The face of a store, on the lobby's object. No store stands behind it: nothing is charged, and buy buttons go
/// straight to `ShopController::OnPurchaseCompleted`.
class IAPurchaser : public Component, public ProductIds {
public:
    static constexpr float TEST_PRICE = 11.99f;
    static inline bool paymentsInitialized = false;
    static inline const bool runStateKept = RunState::Keep(paymentsInitialized);

    /// The product last asked for.
    std::string productID;

    static bool IsInitialized() { return true; }
    static float GetPriceFloat(std::string_view /*productID*/) { return TEST_PRICE; }
    static std::string GetCurrency(std::string_view /*productID*/) { return " €"; }
    static std::string GetPrice(std::string_view id) { return ShopRules::PriceText(GetPriceFloat(id)); }

    /// Where a store would be connected.
    void InitializePurchasing() {}
    void BuyProductID(std::string_view productId) { productID = productId; }

    // What a store would call
    void OnInitialized();
    void OnInitializeFailed() { StartRoutine(&IAPurchaser::DelayInitFailed); }
    void OnPurchaseFailed() {}
    void CompletePurchase(std::string_view id);

private:
    void Start() override;
    void OnDisable() override { paymentsInitialized = false; }

    Routine DelayInitFailed();
};

} // namespace Quorvel::Casino
