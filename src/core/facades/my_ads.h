#pragma once

#include "core/services/settings.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Stands where an advertising service would. No advert is ever shown; it only remembers what it is told.
class MyAds : public Component {
public:
    static constexpr int ID_PLACEMENT_SHOP = 0;
    static constexpr int ID_PLACEMENT_TABLE = 1;
    static constexpr int ID_PLACEMENT_LUCKY_WHEEL = 2;
    static constexpr int ID_PLACEMENT_LUCKY_TICKET = 3;
    static constexpr std::array<std::string_view, 4> PLACEMENT_NAMES{"shop", "table", "lucky_wheel", "lucky_ticket"};

    bool success = false;
    bool closed = false;
    bool rewardedVideoAvailability = false;
    bool rewardedVideoFlag = false;

    void OnAdClosed() { closed = true; }
    void OnAdRewarded() { success = true; }
    void OnAvailabilityChanged(bool available) { rewardedVideoAvailability = available; }
};

struct Ads {
    static constexpr bool ADS_ENABLED = true;
};

struct AdsController {
    static const std::string& AccountId() { return Settings::Get("adsAccountId"); }
};

} // namespace Quorvel::Casino
