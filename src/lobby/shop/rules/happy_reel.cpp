/*
 * Decides when the happy slot may be played, which reward it gives and how the strip moves until
 * that reward is in the window. Start draws the reward before anything rolls; Roll then only has
 * to bring it into view, with NextSymbol filling the places that wrap round to the top.
 */
#include "lobby/shop/rules/happy_reel.h"

#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/shop_offers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quorvel::Casino::ShopRules {
namespace {

constexpr int MIDDLE = HappyReel::TOTAL_ITEMS / 2;

int AnySymbol(Random& random) {
    return random.Range(0, ShopOffers::TOTAL_HAPPY_SLOT_REWARDS);
}

} // namespace

// Instead of adding the cooldown to the last date, it is taken off `now`, which leaves the same
// difference.
double SecondsUntilHappySlot(const PlayerData& data, std::int64_t now) {
    if (data.happySlotRewardId < 0) return 0;
    return SecondsUntil(data.happySlotLastDate,
                        now - ShopOffers::HAPPY_SLOT_REWARD_FREE_COOLDOWN_IN_HOURS * Ticks::PER_HOUR);
}

int DrawHappySlotReward(int previousId, Random& random) {
    const auto& weights = ShopOffers::HAPPY_SLOT_REWARD_PERCENTAGE;
    // Draws again until the id differs from the last, so at least two rewards need a weight above
    // 0. With weights 50, 30 and 20, a lot of 60 passes the first, leaves 10 and lands on id 1.
    for (;;) {
        int lot = random.Range(0, std::reduce(weights.begin(), weights.end()));
        int id = 0;
        while (lot >= weights[id]) lot -= weights[id++];
        if (id != previousId) return id;
    }
}

HappyReel::HappyReel(float spacing, int previousId, Random& random) : itemsSpaceY(spacing) {
    for (int i = 0; i < TOTAL_ITEMS; ++i) {
        m_items[i] = {i == MIDDLE ? std::max(previousId, 0) : 0, float(i - MIDDLE) * spacing};
        if (i == 0 || i == MIDDLE) continue;
        do m_items[i].id = AnySymbol(random);
        while (m_items[i].id == m_items[i - 1].id);
    }
}

void HappyReel::Start(int previousId, Random& random) {
    currentSpeed = SPEED_MAX + float(random.Range(0, 5));
    currentDuration = 0;
    lastCreatedId = previousId;
    lastCreatedType = -1;
    happySlotId = DrawHappySlotReward(previousId, random);
    m_rewardIsNext = false;
}

void HappyReel::Shift(float up) {
    for (Item& item : m_items) item.y += up;
}

std::optional<int> HappyReel::Roll(float delta, Random& random) {
    currentSpeed = std::max(SPEED_MIN, currentSpeed - SPEED_DECELERATOR);
    currentDuration += delta;
    // Reached by time or by speed, whichever comes first: from 60, at 0.25 a frame, the slowest
    // speed takes 160 frames.
    const bool finalPhase = currentDuration >= DURATION || currentSpeed == SPEED_MIN;

    Shift(-currentSpeed);
    // An item that drops below the lowest place moves up by the whole strip. With a spacing of
    // 100, one at −210 returns at 290 with a new symbol.
    for (Item& item : m_items)
        if (item.y < -MIDDLE * itemsSpaceY) item = {NextSymbol(finalPhase, random), item.y + TOTAL_ITEMS * itemsSpaceY};

    // The window is as high as the slowest step, so that no symbol can jump it.
    for (int i = 0; finalPhase && i < TOTAL_ITEMS; ++i)
        if (m_items[i].id == happySlotId && std::abs(m_items[i].y) <= SPEED_MIN / 2) return i;
    return {};
}

// In the final phase random symbols and the drawn reward alternate, so the reward comes round
// again if it is needed. A random symbol never shares its id or type with the one before it.
int HappyReel::NextSymbol(bool finalPhase, Random& random) {
    int id = happySlotId;
    if (!m_rewardIsNext) {
        do id = AnySymbol(random);
        while (id == lastCreatedId || ShopOffers::HAPPY_SLOT_REWARD_TYPE[id] == lastCreatedType);
    }
    m_rewardIsNext = finalPhase && !m_rewardIsNext;
    lastCreatedType = ShopOffers::HAPPY_SLOT_REWARD_TYPE[id];
    return lastCreatedId = id;
}

} // namespace Quorvel::Casino::ShopRules
