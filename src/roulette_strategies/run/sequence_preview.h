#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// The live sequence of Fibonacci and the two Labouchères as a strip of bubbles joined by arrows. Up to four values
/// show whole; from five on, the first two and the last two with dots between them. The bubbles that make the bet
/// are lit, and each change of the sequence is animated.
class SequencePreview : public Component {
public:
    static constexpr int SLOTS = 4;
    static constexpr float ITEMS_MAX_SCALE = 1.25f;

    struct Item {
        Ref<Object> root;
        Ref<Object> lit;
        Ref<Label> value;
    };
    std::array<Item, SLOTS> items;
    std::array<Ref<Object>, SLOTS - 1> arrows;
    WIRED(Object, dots);
    WIRED(Object, content);
    float itemWidth = 150;
    float arrowWidth = 40;
    float dotsWidth = 64;

    void SetStrategyId(int id) { strategyId = id; }
    void Init(const std::vector<std::int64_t>& values);
    void AddNumber(std::int64_t value);
    void RemoveLastTwoNumbers();
    void RemoveFirstAndLastNumber();

    const std::vector<std::int64_t>& Values() const { return values; }
    /// The values the bubbles show, left to right, and which of them are lit.
    std::vector<std::int64_t> ShownValues() const;
    std::vector<bool> LitValues() const;

private:
    void Layout(float seconds, int popIn);
    Routine AddNumberCoroutine();
    Routine RemoveCoroutine(std::vector<int> pulsed);

    int strategyId = 0;
    std::vector<std::int64_t> values;
};

} // namespace Quorvel::Casino
