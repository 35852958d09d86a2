/*
 * Steps a counter at each completed test purchase, and plays particles and a sound a tenth of a
 * second later.
 */
#include "lobby/shop/widgets/test_offer_inapp.h"

#include "core/audio/sound.h"

namespace Quorvel::Casino {

void TestOfferInapp::OnPurchaseCompletedTestOfferInapp(std::string_view) {
    constexpr int LAST_OFFER = 12;
    StartRoutine(&TestOfferInapp::ShowParticlesPurchasedItemAnimation);
    // The counter runs from 0 to 12 and then starts again at 0.
    offerInapp = offerInapp < LAST_OFFER ? offerInapp + 1 : 0;
}

Routine TestOfferInapp::ShowParticlesPurchasedItemAnimation() {
    co_await Seconds(0.1f);
    particles->Play();
    Sound::Play(*this, "ui/reward");
}

} // namespace Quorvel::Casino
