#include "core/defs/aspect_steps.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::AspectSteps {
namespace {

// Each row sits at its own place and rises in its ratios, so that reading it takes the highest step reached.
TEST(AspectSteps, EachRowIsInItsPlaceAndItsRatiosRise) {
    for (std::size_t index = 0; index < TABLE.size(); ++index) {
        const Steps& steps = TABLE[index];
        EXPECT_EQ(std::size_t(steps.row), index) << steps.moves;
        EXPECT_FALSE(steps.moves.empty()) << index;
        float last = 0;
        bool ended = false;
        for (const Step& step : steps.steps) {
            if (step.from == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << steps.moves << ": a step after the unused ones";
            EXPECT_GT(step.from, last) << steps.moves;
            last = step.from;
        }
        EXPECT_GT(last, 0) << steps.moves << " has no step";
    }
}

// The values at the edges of the steps: a ratio equal to a step's takes that step, one just below keeps the last.
TEST(AspectSteps, ARatioAtAStepTakesItAndOneBelowDoesNot) {
    struct Case {
        Row row;
        float aspect;
        float value;
    };
    const Case cases[] = {
        {Row::StartLogoX, 4.f / 3, -50},
        {Row::StartLogoX, 16.f / 9, 0},
        {Row::RouletteWheelScale, 1.9f, 0.9f},
        {Row::RouletteWheelScale, 1.89f, 1},
        {Row::FreeChipsButtonScale, 1.9f, 0.9f},
        {Row::RouletteWinPanelDrop, 1.9f, 0},
        {Row::RouletteWinPanelDrop, 1.89f, 20},
        {Row::StrategiesCarouselScale, 2.2f, 0.8f},
        {Row::StrategiesTitleHeight, 2.2f, 0.9f},
        {Row::StrategiesListRaise, 2.2f, 4},
        {Row::StrategiesCarouselScale, 16.f / 9, 1},
        {Row::RunPanelHeight, 2.25f, 0.92f},
        {Row::RunPanelDrop, 2.25f, 0.08f},
        {Row::PokerSeatY, 1.99f, -400},
        {Row::PokerSeatY, 2560.f / 1280, -418},
        {Row::PokerSeatY, 2.11f, -392},
        {Row::PokerSeatY, 7.f / 3, -346},
        {Row::PokerRankingsHeight, 2.13f, 1},
        {Row::PokerRankingsHeight, 2.14f, 0.975f},
        {Row::PokerRankingsHeight, 2.2f, 0.95f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(At(c.row, c.aspect), c.value) << Of(c.row).moves << " at " << c.aspect;
}

} // namespace
} // namespace Quorvel::Casino::AspectSteps
