/*
 * Shows a countdown as text, and on each reported tick rewrites it and steps the clock beside it.
 */
#include "lobby/shop/widgets/countdown_view.h"

#include "core/widgets/pulses.h"

namespace Quorvel::Casino {

void CountdownView::SetSeconds(double seconds) {
    m_countdown.Set(seconds);
    Show();
}

void CountdownView::Show() {
    value->SetText(CountdownTexts::GetTimeString(m_countdown.Left()));
}

void CountdownView::Update() {
    using enum GameCountdown::Tick;
    const auto tick = m_countdown.Advance();
    if (tick == Nothing) return;
    Show();
    clock->NextStep();
    // Raised last, so that listeners find the text and the clock already brought up to date.
    if (tick == Ended) onEnded.Raise();
}

} // namespace Quorvel::Casino
