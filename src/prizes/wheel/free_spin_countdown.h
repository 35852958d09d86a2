#pragma once

#include "engine/base/ref.h"
#include "engine/routine/routine.h"

#include <string>

namespace Quorvel {
class Component;
class Label;
class Object;
} // namespace Quorvel

namespace Quorvel::Casino::Prizes {

/// Pops a label under a wheel in, or shrinks it away; the tweens belong to `owner`.
void ShowInfo(Component& owner, Object& label, bool shown);

/// The lucky wheel's wait for its next free turn, as the label under the wheel shows it. The routines and delayed
/// calls run on the screen that owns it.
class FreeSpinCountdown {
public:
    static constexpr float DURATION_SHOW_INFO_TEXT = 0.5f;
    static constexpr float DURATION_HIDE_INFO_TEXT = 0.15f;

    FreeSpinCountdown(Component& owner, const Ref<Object>& panel, const Ref<Label>& time);

    /// Puts the label up while a wait runs and the network is there; one put up less than 30 frames ago is not put
    /// up again.
    void Show(bool offline);
    void Hide();
    /// A frame of a running wait: the label is put up if it is down, and its time is read four times a second.
    void Tick(bool offline);
    /// Counts the frames since the label was put up.
    void EndFrame();
    bool JustShown() const { return m_afterShownCounter > 0; }
    /// For a second after a wait has started the label shows no time.
    void HoldTime();
    /// The time left until the free lucky turn, as its label reads it.
    std::string Text() const;

private:
    /// The label's pop-in, a moment after the countdown is put up.
    Routine NextFreeSpinBasicAnimation();

    Component& m_owner;
    const Ref<Object>& m_panel;
    const Ref<Label>& m_time;
    bool m_shown = false;
    bool m_editTime = false;
    float m_timeCounter = 0;
    /// Frames since the countdown was put up.
    int m_afterShownCounter = 0;
    RoutineHandle m_popIn;
};

} // namespace Quorvel::Casino::Prizes
