/*
 * Looks up the screens' scales and shifts by aspect ratio in the shared table of bands.
 */
#include "roulette_strategies/rules/wide_screen.h"

#include "core/defs/aspect_steps.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteStrategies::WideScreen {

using AspectSteps::At;
using AspectSteps::Row;

float CarouselScale(float aspect) {
    return At(Row::StrategiesCarouselScale, aspect);
}

float LabelHeightScale(float aspect) {
    return At(Row::StrategiesTitleHeight, aspect);
}

float ListRaise(float aspect) {
    return At(Row::StrategiesListRaise, aspect);
}

// At an aspect of 2.16, 0.8 becomes about 0.97; at 2.4 it would be 1.08 and is held to 1. Up to
// 16:9 the scale stays as given.
float OnCanvas(float scale, float aspect) {
    constexpr float WIDE = 16.f / 9;
    return std::min(1.f, scale * std::max(aspect, WIDE) / WIDE);
}

StatisticsFit Statistics(float aspect) {
    return {CarouselScale(aspect), LabelHeightScale(aspect), At(Row::StatisticsShift, aspect)};
}

InfoPanelFit InfoPanel(float aspect) {
    // The table holds the drop as a distance downwards, so it is negated for adding to a height.
    return {At(Row::RunPanelHeight, aspect), -At(Row::RunPanelDrop, aspect)};
}

} // namespace Quorvel::Casino::RouletteStrategies::WideScreen
