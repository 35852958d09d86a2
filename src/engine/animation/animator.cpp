/*
 * Plays named, timed states by handing each one's `show` the share of its length that has passed.
 * SetTrigger and the end of a state with a `next` both go through Enter, which sets the current
 * state, its time and the playing flag that Update depends on.
 */
#include "engine/animation/animator.h"

#include "engine/base/console.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Quorvel {

Animator& Animator::AddState(std::string name, State state) {
    m_states.insert_or_assign(std::move(name), std::move(state));
    return *this;
}

void Animator::SetTrigger(std::string_view name) {
    Enter(name, 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    m_floats.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = m_floats.find(parameter);
    return found == m_floats.end() ? 1 : found->second;
}

void Animator::Update() {
    if (!m_playing) return;
    const State& state = m_states.at(m_current);
    // A negative speed counts as 0, so a state can stand still but not run backwards.
    m_time += Time::Delta() * std::max(GetFloat(state.speedParameter), 0.f);
    // Cleared before `show` runs: if it is true again afterwards, `show` has entered a state, and
    // `next` must not replace that one.
    m_playing = m_time < state.length;
    const bool ended = !m_playing;
    if (state.show) state.show(ended ? 1 : m_time / state.length);
    // `show` may itself have set a trigger.
    if (ended && !m_playing && !state.next.empty()) Enter(state.next, m_time - state.length);
}

void Animator::OnDisable() {
    m_current.clear();
    m_playing = false;
}

void Animator::Enter(std::string_view name, float time) {
    const auto found = m_states.find(name);
    if (found == m_states.end()) return Console::Error("An animator has no state \"{}\"", name);
    const State& state = found->second;
    m_current = found->first;
    // Time left over from the last state carries on: 0.05 s too much enters a 0.2 s state at 0.05,
    // and 0.45 s does too, as whole rounds are dropped.
    m_time = state.length > 0 ? std::fmod(time, state.length) : 0;
    m_playing = true;
    if (state.show) state.show(state.length > 0 ? m_time / state.length : 0);
}

} // namespace Quorvel
