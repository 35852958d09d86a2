#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel::Casino {

/// A panel that holds no offer. Nothing opens it.
class SpecialOffer : public EventPanel {
public:
    /// As nothing opens it, it also opens at the message "ShowSpecialOffer" to the top bar.
    SpecialOffer() : EventPanel(TopBar::TopBarItem::SpecialOffer) { Receive("ShowSpecialOffer", &SpecialOffer::Open); }

    void Init() override;

private:
    void Open() { Show(); }
    void Check() override { WaitForClock(); }
};

} // namespace Quorvel::Casino
