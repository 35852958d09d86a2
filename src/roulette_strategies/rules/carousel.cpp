/*
 * Times the moves of the card strip and turns a held arrow into repeated steps. A press begins
 * with Start, is fed frame times through Advance and finishes with End; CountStep has to follow
 * each step taken, since the speed it sets shortens Advance's next wait.
 */
#include "roulette_strategies/rules/carousel.h"

#include <algorithm>
#include <cstdlib>

namespace Quorvel::Casino::RouletteStrategies::Carousel {

float MoveDuration(int from, int to) {
    const int steps = std::abs(to - from);
    if (steps < 1) return 0;
    return from < 0 ? 0.5f + 0.25f * float(steps - 1) : 0.5f + float(steps - 1) / 6.f;
}

float FirstLegDuration(int from, int to) {
    const int steps = std::abs(to - from);
    const float whole = MoveDuration(from, to);
    // From card 0 to 3 the whole move lasts about 0.83 s, and the first leg takes 2 / 5.5 of it,
    // about 0.30 s.
    return steps > 1 ? whole * float(steps - 1) / (float(steps) + 2.5f) : whole;
}

void LongPress::Start() {
    m_ready = true;
    m_running = false;
    m_counter = m_speed = 0;
    m_steps = 0;
}

bool LongPress::End() {
    const bool wasRunning = m_running;
    m_ready = m_running = false;
    return wasRunning;
}

bool LongPress::Advance(float seconds) {
    // Frame times add up with rounding errors; a step that is due within a hair of now is due now.
    constexpr float SLACK = 1e-4f;
    if (!IsHeld()) return false;
    m_counter += seconds;
    if (m_ready) {
        if (m_counter + SLACK < DEFAULT_DELAY / 2.5f) return false;
        // Filling the counter makes the check below pass, so the first step falls in this same
        // call.
        m_counter = DEFAULT_DELAY;
        m_ready = false;
        m_running = true;
    }
    if (m_counter + SLACK < std::max(0.1f, DEFAULT_DELAY - m_speed)) return false;
    m_counter = 0;
    return true;
}

void LongPress::CountStep() {
    if (++m_steps > 2) m_speed = MAX_DELAY;
}

} // namespace Quorvel::Casino::RouletteStrategies::Carousel
