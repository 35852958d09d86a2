/*
 * Launches one flight of coins and answers its callbacks with sounds and a pulsing icon. The
 * flight handle bars a second launch until the first flight has destroyed itself.
 */
#include "core/effects/coins_animation_script.h"

#include "core/audio/sound.h"
#include "core/effects/flight.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {
namespace {

constexpr float SCALE_START = 0.41f;
constexpr float SCALE_START_2 = 1.5f;
constexpr float SCALE_END = 0.85f;
constexpr float ICON_CHIP_SCALE_SIZE = 1.05f;
constexpr float ICON_CHIP_SCALE_DURATION = 0.05f;
constexpr float ICON_CHIP_SCALE_DURATION_2 = 0.2f;

} // namespace

float CoinsAnimationScript::GetAnimationDuration() const {
    // StartAnimation leaves the transport time and departure gap at their defaults, so a default
    // plan gives the same timing; overriding them there means changing this sum too.
    const FlightPlan plan;
    return FlightPlan::DURATION_INTRO + FlightPlan::COINS_DELAY * float(coinsCount) + plan.transportDuration +
           plan.departureGap * float(coinsCount / 2);
}

void CoinsAnimationScript::StartAnimation(bool resultDialog) {
    StartAnimation(startPos, endPosCoin ? *endPosCoin : *totalIconCoin, resultDialog);
}

void CoinsAnimationScript::StartAnimation(FlightEnd from, FlightEnd to, bool resultDialog) {
    // A request during a flight is dropped, not queued.
    if (m_flight) return;
    FlightPlan plan{.sprite = "item/coin",
                    .count = coinsCount,
                    .from = std::move(from),
                    .to = std::move(to),
                    .startScale = resultDialog ? SCALE_START_2 : SCALE_START,
                    .endScale = SCALE_END,
                    .spread = resultDialog ? FlightPlan::SHIFT_BIG : FlightPlan::SHIFT_BASIC};
    plan.onBurst = [this](int id) {
        if (id % 2 == 0) Sound::Play(*this, "ui/coin", 0.5f);
    };
    plan.onLand = [this](int id) { OnLand(id); };
    m_flight = Flight::Launch(*this, std::move(plan));
}

void CoinsAnimationScript::OnLand(int id) {
    if (id == 0 && !IsRunning(&CoinsAnimationScript::PulseIcon)) StartRoutine(&CoinsAnimationScript::PulseIcon);
    // Range leaves out its upper end, so the last argument runs from 0.9 to 1.1.
    if (id % 2 == 0) Sound::Play(*this, "ui/chip", 1, 0.9f + 0.05f * float(Random::Stream("core").Range(0, 5)));
}

Routine CoinsAnimationScript::PulseIcon() {
    // Sixteen coins give 5 pulses of 0.1 seconds each; two coins would give 0, hence the floor of
    // 1.
    for (int pulses = std::max(1, coinsCount / 3); pulses > 0; --pulses) {
        co_await TweenScale(*totalIconCoin, ICON_CHIP_SCALE_SIZE, ICON_CHIP_SCALE_DURATION);
        co_await TweenScale(*totalIconCoin, 1, ICON_CHIP_SCALE_DURATION);
    }
    // The routine still counts as running during this rest, so a new flight's first coin cannot
    // start another pulse yet.
    co_await Seconds(ICON_CHIP_SCALE_DURATION_2);
}

} // namespace Quorvel::Casino
