#pragma once

#include "engine/scene/component.h"
#include "roulette_strategies/rules/card_values.h"

#include <array>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteStrategies {

/// A card's example run: seven spins won and lost in a fixed order, each with the stake the strategy would lay.
class PotencialOutcomesController : public Component {
public:
    struct Spin {
        Ref<Object> root;
        Ref<Image> bg;
        Ref<Label> value;
        Ref<Label> info;
    };
    int strategyId = 0;
    std::array<Spin, RouletteStrategies::MAX_POTENCIAL_OUTCOMES> potencialOutcomes;
    WIRED(Object, textExampleOfOutcomes);
    /// 0: the balance pays no round; 1: nothing else to show.
    std::array<Ref<Object>, 2> infoTexts;

    /// Recomputed in the next frame.
    void UpdateOutcomes() { updateOutcomesFlag = true; }
    int ShownCount() const { return potencialOutcomesCount; }

private:
    void OnEnable() override { Set(); }
    void Update() override;
    void Set();

    bool updateOutcomesFlag = false;
    int potencialOutcomesCount = 0;
};

} // namespace Quorvel::Casino::RouletteStrategies
