/*
 * Empties a ring as its counter falls and varies the alpha of its frame near the end. Init fills
 * the ring and chooses whether it works or waits; Update then draws until the counter reaches 0
 * and the state becomes End.
 */
#include "poker/seats/seat/waiting_counter_script.h"

#include "engine/scene/time.h"
#include "poker/table/rules/table_defs.h"

#include <cmath>

namespace Quorvel::Casino::Poker {

namespace {
/// The time left at which the frame begins to pulse, and then to blink.
constexpr std::array TIME_LIMITS{10.f, 3.f};
constexpr float PULSE = 0.8f;
constexpr float BLINK = 0.3f;
} // namespace

float WaitingCounterScript::FullTime() const {
    switch (type) {
    case Type::Normal: return PokerDefs::DURATION_WAITING_FOR_PLAYER;
    case Type::OutOfChips: return PokerDefs::DURATION_OUT_OF_CHIPS;
    case Type::AwayFromKeyboard: return PokerDefs::DURATION_AWAY_FROM_KEYBOARD;
    }
    // Not 0, since Update divides by this.
    return 1;
}

void WaitingCounterScript::Init(bool startCounter) {
    counter = FullTime();
    state = startCounter ? State::Working : State::Ready;
    imgWaitingCounterMask->SetFillAmount(1);
    waitingCounterFrame->SetAlpha(1);
}

float WaitingCounterScript::FrameAlpha() const {
    if (counter > TIME_LIMITS[0]) return 1;
    if (counter > TIME_LIMITS[1]) {
        // Down to nothing and back in quarter steps.
        const float phase = std::fmod(TIME_LIMITS[0] - counter, PULSE) / PULSE;
        // Eight steps of 0.1 s give 0.75, 0.5, 0.25, 0, 0.25, 0.5, 0.75 and 1. At 9.45 s left the
        // step is 5, and the alpha 0.5.
        const int quarter = int(phase * 8);
        return quarter < 4 ? 1 - 0.25f * float(quarter + 1) : 0.25f * float(quarter - 3);
    }
    // Dark first: at 2.9 s left the frame is hidden, at 2.8 s it is visible.
    return std::fmod(TIME_LIMITS[1] - counter, BLINK) < BLINK / 2 ? 0 : 1;
}

void WaitingCounterScript::Update() {
    if (type == Type::Normal && counter > 0) counter -= Time::Delta();
    if (state != State::Working) return;
    imgWaitingCounterMask->SetFillAmount(std::max(counter, 0.f) / FullTime());
    waitingCounterFrame->SetAlpha(FrameAlpha());
    if (counter > 0) return;
    imgWaitingCounterMask->SetFillAmount(0);
    // The blink may have stopped on a hidden frame, so it is made visible again.
    waitingCounterFrame->SetAlpha(1);
    state = State::End;
}

} // namespace Quorvel::Casino::Poker
