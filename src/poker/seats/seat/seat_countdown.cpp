/*
 * Times an overlay that fades in, counts down and reports its end through onEnded. It keeps the
 * time itself and hands it to the ring each frame.
 */
#include "poker/seats/seat/seat_countdown.h"

#include "engine/scene/time.h"
#include "poker/seats/fades.h"

namespace Quorvel::Casino::Poker {

void SeatCountdown::Show() {
    // A repeated call does not give the time back.
    if (m_shown) return;
    m_shown = true;
    m_counting = false;
    m_left = ring->FullTime();
    ring->Init(false);
    CancelAllInvokes();
    FadeIn(Owner(), DURATION_SHOW);
    Invoke(DURATION_SHOW, &SeatCountdown::BeginCounting);
}

void SeatCountdown::BeginCounting() {
    if (!m_shown) return;
    m_counting = true;
    ring->Init(true);
}

void SeatCountdown::Hide() {
    if (!m_shown) return;
    m_shown = m_counting = false;
    CancelAllInvokes();
    FadeOut(Owner(), DURATION_HIDE);
}

void SeatCountdown::HideForced() {
    m_shown = m_counting = false;
    CancelAllInvokes();
    SetShown(Owner(), false);
}

void SeatCountdown::Update() {
    if (!m_counting) return;
    m_left -= Time::Delta();
    ring->SetCounter(m_left);
    if (m_left > 0) return;
    // The state is cleared and the fade started before the signal, so a listener may call Show
    // again at once.
    m_counting = false;
    m_shown = false;
    FadeOut(Owner(), DURATION_HIDE);
    onEnded.Raise();
}

} // namespace Quorvel::Casino::Poker
