/*
 * Keeps three flags for a seat, the raise sign, the all-in sign and the badge, and brings the
 * objects into line with them. The setters change only flags and texts, then leave the display to
 * Show. At most one of the two signs is set at a time.
 */
#include "poker/seats/seat/seat_warnings.h"

#include "core/util/format.h"
#include "poker/seats/fades.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

namespace {
constexpr float SHOW = 0.25f;
constexpr float HIDE = 0.15f;

void Toggle(Object& object, bool shown, bool instant) {
    if (instant) return SetShown(object, shown);
    shown ? PopIn(object, SHOW, {0.6f, 0.6f}) : FadeOut(object, HIDE);
}
} // namespace

void SeatWarnings::SetRaiseWarning(bool active, int64_t value, bool instant) {
    m_raise = active;
    if (active) raiseWarningValue->SetText("+" + Format::GetMoney(value));
    // The badge is left alone here, whereas an active SetAllInWarning removes it.
    if (active) m_allIn = false;
    Show(instant);
}

void SeatWarnings::SetAllInWarning(bool active, int64_t value, bool instant) {
    m_allIn = active;
    if (active) {
        allInWarningValue->SetText("+" + Format::GetMoney(value));
        m_raise = false;
        m_badge = false;
    }
    Show(instant);
}

void SeatWarnings::SetAllInWarning2(bool instant) {
    m_badge = true;
    m_allIn = m_raise = false;
    Show(instant);
}

void SeatWarnings::Clear(bool instant) {
    m_raise = m_allIn = m_badge = false;
    Show(instant);
}

void SeatWarnings::Show(bool instant) {
    // The badge does not cover the bet; only the two signs do.
    const bool covered = m_raise || m_allIn;
    // Parts already in the wanted state are skipped, so a repeated call does not pop them in
    // again.
    if (raiseWarning->IsActiveSelf() != m_raise) Toggle(*raiseWarning, m_raise, instant);
    if (allInWarning->IsActiveSelf() != m_allIn) Toggle(*allInWarning, m_allIn, instant);
    if (allInWarningMain->IsActiveSelf() != m_badge) Toggle(*allInWarningMain, m_badge, instant);
    if (instant)
        betInfo->SetAlpha(covered ? 0 : 1);
    else
        TweenAlpha(*betInfo, covered ? 0 : 1, covered ? HIDE : SHOW);
}

} // namespace Quorvel::Casino::Poker
