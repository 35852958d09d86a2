#pragma once

namespace Quorvel::Casino {

/// Stands where the device's notification service would. Nothing is ever scheduled.
struct Notifications {
    static constexpr bool NOTIF_ENABLED = true;
};

} // namespace Quorvel::Casino
