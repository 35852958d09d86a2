#pragma once

#include "core/time/network_tools.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino::ShopUi {

/// Looks at the network clock in the first frame and then once a second, until it can be used.
class ClockWait {
public:
    bool IsWaiting() const { return m_waitingForInternetConnection; }
    void Stop() { m_waitingForInternetConnection = false; }

    /// Call it every frame. True in the one frame in which the wait ends.
    bool Poll() {
        if (!IsWaiting() || (m_internetConnectionDelayCounter -= Time::Delta()) > 0) return false;
        m_internetConnectionDelayCounter = 1;
        m_waitingForInternetConnection = !NetworkTools::IsReady();
        return !IsWaiting();
    }

private:
    bool m_waitingForInternetConnection = true;
    float m_internetConnectionDelayCounter = 0;
};

} // namespace Quorvel::Casino::ShopUi
