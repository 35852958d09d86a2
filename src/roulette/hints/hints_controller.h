#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace Quorvel {
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::Roulette {

/// The help switch of a strategy's card. Turned on, it dims the card and pops its hint bubbles up one by one.
class HintsController : public Component {
public:
    int strategyId = 0;
    /// What the two strategy-dependent bubbles say, by text key; the card fills them from its strategy.
    std::string betHintKey = "strategy_hint_starting_bet";
    std::string lengthHintKey = "strategy_hint_number_of_spins";
    /// The switch's background and mark for each state.
    WIRED(Object, bgOn);
    WIRED(Object, bgOff);
    WIRED(Object, btnOn);
    WIRED(Object, btnOff);
    /// The knob, and the local x of its two places.
    WIRED(Object, btn);
    float btnPositionOn = 0;
    float btnPositionOff = 0;
    /// Holds the bubbles.
    WIRED(Object, hints);
    std::vector<Ref<Object>> hintItem;
    /// The two texts that depend on the strategy.
    WIRED(Label, hintTextBet);
    WIRED(Label, hintTextLength);
    /// The parts of the card that are dimmed.
    std::vector<Ref<Object>> environment;
    /// The card plays the sounds.
    Signal<> onClick, onBubbleOpen, onBubbleClose;

    bool AreShown() const { return m_on; }
    /// Flips the switch, unless it is still moving.
    void PressedHelpSwitch();
    /// Turns it off even then.
    void ForcedHideHelp();

private:
    /// Whatever a closed card has cut short, it opens with the hints off.
    void OnEnable() override;

    void Flip(bool on);
    Routine ShowCoroutine();
    Routine HideCoroutine();

    bool m_on = false;
    RoutineHandle m_sequence;
};

} // namespace Quorvel::Casino::Roulette
