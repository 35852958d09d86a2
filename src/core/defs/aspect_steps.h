#pragma once

#include "engine/scene/screen.h"

#include <array>
#include <cstddef>
#include <string_view>

/// What the screens move at which shape of the screen, in one table. Each row names what it moves and the value that
/// thing takes by the screen's width over its height: `below` under the row's first ratio, and from each ratio on,
/// up to the next, that ratio's value. A ratio equal to a step's takes that step.
///
/// A screen reads its rows in the function that lays it out (`Screen::LayOut`), which runs at its build and after
/// every change of shape; so a row here and a read of it there are all it takes for a part to follow the shape.
namespace Quorvel::Casino::AspectSteps {

enum class Row {
    StartLogoX,
    RouletteWheelScale,
    FreeChipsButtonScale,
    RouletteWinPanelDrop,
    RouletteTableDrop,
    StrategiesCarouselScale,
    StrategiesTitleHeight,
    StrategiesListRaise,
    StatisticsShift,
    RunPanelHeight,
    RunPanelDrop,
    PokerSeatY,
    PokerRankingsHeight,
    COUNT
};

struct Step {
    float from = 0;
    float value = 0;
};

inline constexpr std::size_t MOST_STEPS = 7;

struct Steps {
    Row row;
    /// What moves, and how, as the game's screens name it.
    std::string_view moves;
    float below;
    /// Rising ratios; the steps left at their default after the last are not used.
    std::array<Step, MOST_STEPS> steps;
};

// clang-format off
inline constexpr std::array<Steps, std::size_t(Row::COUNT)> TABLE{{
    {Row::StartLogoX, "start: the logo's x, added to its place", -50, {{{1.34f, 0}}}},
    {Row::RouletteWheelScale, "roulette: the wheel's scale", 1, {{{1.9f, 0.9f}}}},
    {Row::FreeChipsButtonScale, "roulette: the free chips button's scale once shown", 1, {{{1.9f, 0.9f}}}},
    {Row::RouletteWinPanelDrop, "roulette: how far the win panel stands lower", 20, {{{1.9f, 0}}}},
    {Row::RouletteTableDrop, "roulette: how far the table lies lower", 0, {{{1.9f, 10}}}},
    {Row::StrategiesCarouselScale, "strategies: the card strip's scale, and the statistics' content", 1,
     {{{1.9f, 0.875f}, {2.05f, 0.85f}, {2.1f, 0.825f}, {2.16f, 0.8f}}}},
    {Row::StrategiesTitleHeight, "strategies: the height scale of the menu's and the statistics' title", 1,
     {{{1.9f, 0.975f}, {2.05f, 0.95f}, {2.1f, 0.925f}, {2.16f, 0.9f}}}},
    {Row::StrategiesListRaise, "strategies: how far the card list's upper edge is raised", 0,
     {{{1.9f, 1}, {2.05f, 2}, {2.1f, 3}, {2.16f, 4}}}},
    {Row::StatisticsShift, "strategies: how far the statistics' left panel moves left and the totals right", 0,
     {{{1.9f, 10}, {2.05f, 20}, {2.1f, 30}, {2.16f, 40}}}},
    {Row::RunPanelHeight, "strategies: the run's info panel's height scale", 1,
     {{{1.9f, 0.98f}, {2.0f, 0.96f}, {2.1f, 0.94f}, {2.2f, 0.92f}, {2.3f, 0.9f}}}},
    {Row::RunPanelDrop, "strategies: how far the run's info panel rests lower, in world units", 0,
     {{{1.9f, 0.02f}, {2.0f, 0.04f}, {2.1f, 0.06f}, {2.2f, 0.08f}, {2.3f, 0.1f}}}},
    {Row::PokerSeatY, "poker: the player's seat's local y", -400,
     {{{2.0f, -418}, {2.05f, -405}, {2.11f, -392}, {2.16f, -379}, {2.22f, -368}, {2.27f, -357}, {2.33f, -346}}}},
    {Row::PokerRankingsHeight, "poker: the hand rankings' open size", 1, {{{2.14f, 0.975f}, {2.2f, 0.95f}}}},
}};
// clang-format on

constexpr const Steps& Of(Row row) {
    return TABLE[std::size_t(row)];
}

/// The steps' value at a screen of that width over its height.
constexpr float At(const Steps& steps, float aspect) {
    float value = steps.below;
    for (const Step& step : steps.steps)
        if (step.from > 0 && aspect >= step.from) value = step.value;
    return value;
}
constexpr float At(Row row, float aspect) {
    return At(Of(row), aspect);
}

/// The row's value at the screen's shape now.
inline float Now(Row row) {
    return At(row, Screen::Aspect());
}

} // namespace Quorvel::Casino::AspectSteps
