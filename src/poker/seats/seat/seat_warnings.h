#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// What a seat's raise or all-in costs the player, shown in place of its bet, and the plain all-in badge.
class SeatWarnings : public Component {
public:
    WIRED(Object, betInfo);
    /// The first child of each of these two pulses.
    WIRED(Object, raiseWarning);
    WIRED(Object, allInWarning);
    WIRED(Label, raiseWarningValue);
    WIRED(Label, allInWarningValue);
    WIRED(Object, allInWarningMain);

    void SetRaiseWarning(bool active, int64_t value, bool instant);
    void SetAllInWarning(bool active, int64_t value, bool instant);
    /// The badge alone, with the bet in view again.
    void SetAllInWarning2(bool instant);
    /// No warning and no badge.
    void Clear(bool instant);
    bool IsRaiseWarningActive() const { return m_raise; }
    bool IsAllInWarningActive() const { return m_badge; }

private:
    void Show(bool instant);

    bool m_raise = false;
    bool m_allIn = false;
    bool m_badge = false;
};

} // namespace Quorvel::Casino::Poker
