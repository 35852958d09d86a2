#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// A developer's counter of test purchases. No screen carries it.
class TestOfferInapp : public Component {
public:
    int offerInapp = 0;
    WIRED(Label, offerInappValue);
    WIRED(Particles, particles);

    /// There is no product to buy.
    void BuyTestOfferInapp() {}
    void OnPurchaseCompletedTestOfferInapp(std::string_view id);

private:
    void Update() override { offerInappValue->SetText(std::to_string(offerInapp)); }

    Routine ShowParticlesPurchasedItemAnimation();
};

} // namespace Quorvel::Casino
