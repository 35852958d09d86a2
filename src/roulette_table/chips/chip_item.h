#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino::RouletteTable {

/// A chip that is drawn on the table. It is only a picture: the bets are in the `BetTable`.
class ChipItem : public Component {
public:
    static constexpr float SCALE_CHIP_NORMAL = 0.4f;
    /// For the 100M chip and the all-in chip.
    static constexpr float SCALE_CHIP_LARGE = 0.45f;
    static constexpr float SCALE_CHIP_MAX = 0.65f;

    /// Makes one at its resting scale.
    static ChipItem& Spawn(Object& parent, int chipValueId);

    explicit ChipItem(int chipValueId) : m_chipValueId(chipValueId) {}

    int GetChipValueId() const { return m_chipValueId; }
    float GetScale() const;

    void FlyIn(Vec2 fromWorld, Vec2 toWorld, float startScale, float duration);
    void FadeIn();

    // Each of these ends with the chip's destruction.

    void FadeOut();
    /// Back to the player's hand.
    void FlyBack(Vec2 toWorld);
    /// In an arc to the balance or the bank.
    void FlyAway(Vec2 toWorld, float duration);

private:
    void DestroyAfter(float seconds);

    int m_chipValueId;
};

} // namespace Quorvel::Casino::RouletteTable
