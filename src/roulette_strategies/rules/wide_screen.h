#pragma once

namespace Quorvel::Casino::RouletteStrategies {

/// How the strategies' screens fit a screen wider than 19:10. The canvas grows sideways there, so the menu's cards
/// and the statistics come a little closer together and lower, and the run's panel a little flatter, in bands of
/// the aspect ratio (width over height). The bands are rows of `AspectSteps::TABLE`.
namespace WideScreen {

/// The cards' strip of the menu: 1 below 1.9, down to 0.8 from 2.16.
float CarouselScale(float aspect);
/// The height of the menu's and the statistics' title: 1 below 1.9, down to 0.9 from 2.16.
float LabelHeightScale(float aspect);
/// How far the top of the card list is raised, in canvas units: 0 below 1.9, up to 4 from 2.16.
float ListRaise(float aspect);

/// A scale of the bands above, as drawn on this game's canvas. The bands shrink a canvas that keeps its width on a
/// wider screen, where everything grows with the screen's width; this canvas keeps its height and gains width
/// instead. So the scale is taken on the screen's height, where the bands mean it: what it shrinks is as tall on a
/// wide screen as they make it, and never taller than on a 16:9 one, where it fills the height it has.
float OnCanvas(float scale, float aspect);

struct StatisticsFit {
    float contentScale = 1;
    float labelHeightScale = 1;
    /// The left panel moves left and the totals right by this, in canvas units.
    float shift = 0;
};
StatisticsFit Statistics(float aspect);

struct InfoPanelFit {
    float heightScale = 1;
    /// Added to the panel's resting height, in world units.
    float drop = 0;
};
InfoPanelFit InfoPanel(float aspect);

} // namespace WideScreen
} // namespace Quorvel::Casino::RouletteStrategies
