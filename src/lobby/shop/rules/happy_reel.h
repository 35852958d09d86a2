#pragma once

#include "core/records/player_data.h"
#include "engine/base/random.h"

#include <optional>

namespace Quorvel::Casino::ShopRules {

/// 0 if the happy slot can be played.
double SecondsUntilHappySlot(const PlayerData& data, std::int64_t now);
/// By weight, and never the same as last time.
int DrawHappySlotReward(int previousId, Random& random);

/// The happy slot's strip of symbols. It rolls down, by a fixed step each frame, past a window at y 0.
class HappyReel {
public:
    static constexpr int TOTAL_ITEMS = 5;
    static constexpr float DURATION = 10;
    static constexpr float SPEED_MAX = 60;
    static constexpr float SPEED_MIN = 20;
    static constexpr float SPEED_DECELERATOR = 0.25f;

    struct Item {
        int id;
        float y;
    };

    /// The previous reward, or −1, is put in the window.
    HappyReel(float spacing, int previousId, Random& random);

    const std::array<Item, TOTAL_ITEMS>& Items() const { return m_items; }
    int DrawnReward() const { return happySlotId; }

    /// Draws the reward and gets up to speed.
    void Start(int previousId, Random& random);
    /// One frame. Gives the item with the drawn reward once that has come to the window slowly enough.
    std::optional<int> Roll(float delta, Random& random);
    void Shift(float up);

private:
    int NextSymbol(bool finalPhase, Random& random);

    std::array<Item, TOTAL_ITEMS> m_items;
    float itemsSpaceY;
    float currentSpeed = SPEED_MAX;
    float currentDuration = 0;
    int happySlotId = -1;
    int lastCreatedId = -1;
    int lastCreatedType = -1;
    bool m_rewardIsNext = false;
};

} // namespace Quorvel::Casino::ShopRules
