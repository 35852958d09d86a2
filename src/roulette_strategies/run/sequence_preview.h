#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quorvel {
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteStrategies {

/// The live sequence of Fibonacci and the two Labouchères as a strip of bubbles joined by arrows. Up to four values
/// show whole; from five on, the first two and the last two with dots between them. The bubbles that make the bet
/// are lit, and each change of the sequence is animated.
class SequencePreview : public Component {
public:
    static constexpr int SLOTS = 4;
    /// Bubbles and arrows on hand: a change may need one more of each than the strip shows, while an old one
    /// slides away under the dots as the new ones come in.
    static constexpr int POOL = SLOTS + 2;
    static constexpr float ITEMS_MAX_SCALE = 1.25f;

    struct Item {
        Ref<Object> root;
        Ref<Object> lit;
        Ref<Label> value;
    };
    /// Item k shows the k-th bubble from the left whenever no change is under way; the last two are spares.
    std::array<Item, POOL> items;
    /// Arrow k follows the bubble of item k at rest.
    std::array<Ref<Object>, POOL> arrows;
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
    /// A bubble's place in the values before a change, or -1 for one that goes.
    using Remap = int (*)(int index, int oldCount);

    /// Everything at its resting place at once: the shown values in items 0 to 3 and the arrows after them.
    void Settle();
    /// The resting x of each shown bubble and arrow, and the strip's width, for `count` values.
    static constexpr float NO_ARROW = -1e9f;
    struct Places {
        std::vector<int> indexes;
        std::vector<float> items;
        std::vector<float> arrows; // After the bubble of the same place; none before the dots.
        bool dots = false;
        float width = 0;
    };
    Places PlacesOf(int count) const;
    /// How new bubbles follow one another out of the centre: the last one first, the one before it a beat later
    /// (the end of the strip was cut); or all together (both ends were cut).
    enum class Stagger { FromTheEnd, Together };
    /// Moves the bubbles that stay, slides the ones that go under the centre, and grows the new ones out of it;
    /// `popIn` is the index of a value that pops in at its own place once the others have moved.
    Routine Reflow(int oldCount, Remap remap, int popIn, Stagger stagger);
    Routine AddNumberCoroutine();
    Routine RemoveCoroutine(int oldCount, Remap remap, Stagger stagger);

    int strategyId = 0;
    std::vector<std::int64_t> values;
    /// The value index that each item and each arrow stands for; -1 when it is not in use.
    static constexpr std::array<int, POOL> UNUSED = [] {
        std::array<int, POOL> all{};
        all.fill(-1);
        return all;
    }();
    std::array<int, POOL> m_itemIndex = UNUSED;
    std::array<int, POOL> m_arrowIndex = UNUSED;
};

} // namespace Quorvel::Casino::RouletteStrategies
