#include "roulette_strategies/rules/wide_screen.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteStrategies::WideScreen {

namespace {

/// The four bands above 1.9: 0 for the widest, 3 for the narrowest; -1 below them.
int Band(float aspect) {
    if (aspect >= 2.16f) return 0;
    if (aspect >= 2.1f) return 1;
    if (aspect >= 2.05f) return 2;
    if (aspect >= 1.9f) return 3;
    return -1;
}

} // namespace

float CarouselScale(float aspect) {
    const int band = Band(aspect);
    return band < 0 ? 1 : 0.8f + 0.025f * float(band);
}

float LabelHeightScale(float aspect) {
    const int band = Band(aspect);
    return band < 0 ? 1 : 0.9f + 0.025f * float(band);
}

float ListRaise(float aspect) {
    const int band = Band(aspect);
    return band < 0 ? 0 : float(4 - band);
}

float OnCanvas(float scale, float aspect) {
    constexpr float WIDE = 16.f / 9;
    return std::min(1.f, scale * std::max(aspect, WIDE) / WIDE);
}

StatisticsFit Statistics(float aspect) {
    const int band = Band(aspect);
    if (band < 0) return {};
    return {CarouselScale(aspect), LabelHeightScale(aspect), 40 - 10 * float(band)};
}

InfoPanelFit InfoPanel(float aspect) {
    if (aspect >= 2.3f) return {0.9f, -0.1f};
    if (aspect >= 2.2f) return {0.92f, -0.08f};
    if (aspect >= 2.1f) return {0.94f, -0.06f};
    if (aspect >= 2.0f) return {0.96f, -0.04f};
    if (aspect >= 1.9f) return {0.98f, -0.02f};
    return {};
}

} // namespace Quorvel::Casino::RouletteStrategies::WideScreen
