#pragma once

#include "engine/base/string_map.h"
#include "engine/scene/component.h"

#include <functional>

namespace Quorvel {

/// A few timed states, each entered from anywhere by the trigger of its name. It rests until the first trigger, and
/// again after its object was deactivated.
///
///     animator.AddState("Loop", {.length = 0.2f,
///                                .show = [cells = Ref(cells)](float u) { cells->SetAnchoredY(220 * (1 - u)); },
///                                .speedParameter = "SpeedMultiplier"});
///     animator.SetTrigger("Loop");
class Animator : public Component {
public:
    struct State {
        float length = 0;
        /// Gets the share of the length that has passed: 0 on entering, then once a frame, ending on 1.
        std::function<void(float)> show = {};
        /// The float that multiplies its speed.
        std::string speedParameter = {};
        /// The state that follows, which may be itself. With none, the end is held.
        std::string next = {};
    };

    Animator& AddState(std::string name, State state);

    /// Enters the state at once and from its beginning. An unknown trigger is an error.
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view parameter, float value);
    /// 1 until it is set.
    float GetFloat(std::string_view parameter) const;

    /// Empty at rest.
    const std::string& CurrentState() const { return m_current; }
    bool IsPlaying() const { return m_playing; }

private:
    void Update() override;
    void OnDisable() override;
    void Enter(std::string_view name, float time);

    StringMap<State> m_states;
    StringMap<float> m_floats;
    std::string m_current;
    float m_time = 0;
    bool m_playing = false;
};

} // namespace Quorvel
