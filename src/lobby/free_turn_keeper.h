#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// The watcher of free wheel turns and tickets, as the shop knows it. Look for it on the lobby's object, and carry on
/// if it is not there.
class FreeTurnKeeper : public Component {
public:
    /// Lights the shop's button while turns are left.
    virtual void SetShopBtnWheelsBg(bool instant) = 0;
    virtual void SetShopBtnTicketsBg(bool instant) = 0;
    /// Brings the counts on the deal card up to date.
    virtual void SetWheelsNotificationIcon() = 0;
    virtual void SetTicketsNotificationIcon() = 0;
    /// Shows the badge if a free turn is ready, and hides it otherwise.
    virtual void InitFreeWheel() = 0;
    virtual void InitFreeTicket() = 0;
};

} // namespace Quorvel::Casino
