#pragma once

#include "core/effects/flight.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <optional>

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

    // The ends of each flight are found again at each step, so that a chip on its way keeps to them when the screen
    // changes shape.

    void FlyIn(FlightEnd from, FlightEnd to, float startScale, float duration);
    void FadeIn();
    /// Off its pile into the layer that flights cross. Its flight sets out from the pile's place as that moves.
    void Leave(Object& layer);

    // Each of these ends with the chip's destruction.

    void FadeOut();
    /// Back to the player's hand.
    void FlyBack(FlightEnd to);
    /// In an arc to the balance or the bank.
    void FlyAway(FlightEnd to, float duration);

private:
    void Awake() override;

    /// Moves the chip along a path from its share of the way to a world point, which is asked again at each step and
    /// when the screen changes shape.
    Tween Fly(std::function<Vec2(float)> path, float duration);
    /// Where the chip left its pile, or else where it stands now, in the space of what holds it.
    FlightEnd Here() const;
    void DestroyAfter(float seconds);

    int m_chipValueId;
    std::optional<FlightEnd> m_left;
    std::function<Vec2(float)> m_path;
    float m_share = 0;
    Tween m_flight;
};

} // namespace Quorvel::Casino::RouletteTable
