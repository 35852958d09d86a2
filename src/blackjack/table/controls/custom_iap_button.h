/*
 * Keeps a store button's price text and a one-time request to hear the price, both served by the
 * component's next Update.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"

#include <functional>
#include <string>

namespace Quorvel::Casino::Blackjack {

/// A store button's price: the store facade's fixed price.
class CustomIAPButtonBlackjack : public Component {
public:
    /// In euros.
    static constexpr float PRICE = 11.99f;
    std::function<void(const std::string&)> priceCallback;
    Ref<Label> PriceText() const { return priceText; }
    // The callback does not run here but in the next Update; a second request before then replaces
    // the first, whose callback is dropped.
    void UpdateButton(std::function<void(const std::string&)> callback) {
        priceCallback = std::move(callback);
        updated = false;
    }

private:
    void Awake() override { priceText = Owner().FindInChildren<Label>(); }
    void Update() override;

    Ref<Label> priceText;
    bool updated = false;
};

} // namespace Quorvel::Casino::Blackjack
