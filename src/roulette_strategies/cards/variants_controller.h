#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "roulette_strategies/rules/variants.h"

#include <array>

namespace Quorvel::Casino {
class FacedButton;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// A card's variant picker: up to six lettered buttons, a plan of the table that marks where the chosen variant
/// bets, and for 150 and 666 a button that draws their numbers anew.
class VariantsController : public Component {
public:
    static constexpr std::array<const char*, 6> BTN_NAMES{"A", "B", "C", "D", "E", "F"};

    int strategyId = 0;
    std::array<Ref<FacedButton>, 6> btns;
    std::array<Ref<Object>, 6> btnsActive;
    /// 0 European, 1 American.
    std::array<Ref<Object>, 2> plans;
    /// By plan id, on each plan.
    std::array<std::array<Ref<Object>, RouletteStrategies::Plan::TOTAL_POSITIONS>, 2> positions;
    WIRED(Object, btnRandomize);
    WIRED(Object, btnRandomizeIcon);
    /// The card plays the sounds.
    Signal<> onClick, onRandomize;

    void SetVariant(int id);
    void PressedBtnRandomize();
    /// Shows the plan of the table in play and marks the stored variant on it.
    void SetPlan();

private:
    void OnEnable() override;
    void ShowVariant(int id);
    void ShowMarks();
    Routine AnimateRandomizeIconCoroutine();
};

} // namespace Quorvel::Casino::RouletteStrategies
