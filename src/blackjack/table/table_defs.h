#pragma once

#include "engine/base/math.h"

#include <cstdint>

// The table's measures and times, in units of its 1920-wide canvas and in seconds.
namespace Quorvel::Casino::Blackjack {

inline constexpr float CARD_WIDTH = 132;
inline constexpr Vec2 CARD_SIZE{132, 132 * 176.0f / 126};
inline constexpr float CHIP_SIDE = 76;
inline constexpr float BAR_CHIP_SIDE = 112;

struct TableTimes {
    float actionDelay = 0.5f;
    float cardAnimationTime = 0.35f;
    /// Between two cards leaving a pile of the shuffle: a frame's time, so each pile gives a card a frame.
    float cardCollectingDelay = 0.008f;
    float cardRotationTime = 0.3f;
    float cardAngleRange = 4;
    float cardCheckAngle = 18;
    float cardCheckOffset = 0.18f;
    float cardCheckTime = 0.8f;
    float activeHandScaleTime = 0.2f;
    float resultFadeSpeed = 0.2f;
    float clearRate = 0.08f;
    float cardClearSpeed = 0.08f;
    float splitAnimationTime = 0.35f;
    float aiDelayMin = 0.5f;
    float aiDelayMax = 1.5f;
    float chipFlightMin = 0.3f;
    float chipFlightMax = 0.45f;
    float chunkDelay = 0.06f;
    int maxChunkCount = 4;
    float cardSelectTime = 0.12f;
    float cardSpacing = 0.28f; // Between the cards of a hand, as a share of a card's width.
};
inline constexpr TableTimes TIMES{};

/// Resting scales; an active hand grows to 1.
inline constexpr float CARD_SCALE_SMALL = 0.8f;
inline constexpr float CARD_SCALE_NORMAL = 0.85f;

/// The shoe: decks, and the share dealt before the cut card.
inline constexpr int NUMBER_OF_DECKS = 4;
inline constexpr float INITIAL_CUT_SHARE = 0.75f;
inline constexpr int MAX_CARDS_TO_CUT = 20;
inline constexpr float TIME_BEFORE_CUT_TUTORIAL = 2;
inline constexpr float TIME_BEFORE_AUTO_CUT = 3;

inline constexpr float TURN_TIME = 15;
inline constexpr float ALERT_TIME = 5;

inline constexpr std::int64_t TUTORIAL_CHIP_VALUE = 1'000;

} // namespace Quorvel::Casino::Blackjack
