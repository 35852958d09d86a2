#include "lobby/shop/widgets/countdown_view.h"

#include "core/widgets/pulses.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {

void CountdownView::SetSeconds(double seconds) {
    m_countdown.seconds = seconds;
    value->SetText(CountdownTexts::GetTimeString(seconds));
}

void CountdownView::Update() {
    using enum ShopRules::Countdown::Tick;
    const auto tick = m_countdown.Advance(Time::Delta());
    if (tick == Nothing) return;
    SetSeconds(m_countdown.seconds);
    clock->NextStep();
    if (tick == Ended) onEnded.Raise();
}

} // namespace Quorvel::Casino
