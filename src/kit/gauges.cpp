/*
 * Builds progress bars, sliders, scroll views and scrollbars from groove pictures and wires the
 * parts into their components. Each builder lays out the parts first, then assigns them, and where
 * there is a starting value sets it last, since the component needs its parts to show it. Sliders
 * and scrollbars get that value without notifying listeners.
 */
#include "kit/gauges.h"

#include "engine/ui/mask.h"

namespace Quorvel::Casino {
namespace {

/// Keeps the round ends of a groove's picture round at any height.
Image& AddGroove(Object& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size) {
    Image& image = AddPicture(parent, std::move(name), std::move(sprite), at, size);
    // Scales the borders with the shorter side: at an art scale of 1, a groove 16 high gets 0.5
    // and one 32 high gets 1.
    image.SetBorderScale(std::min(size.x, size.y) / (32 * parent.ArtScale()));
    return image;
}

} // namespace

ProgressBar& AddProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite fill) {
    return Instantiate(parent,
                       [&](Object& holder) -> Object& {
                           Object& track = AddGroove(holder, std::move(name), "kit/track", at, size).Owner();
                           ProgressBar& bar = track.Add<ProgressBar>();
                           bar.fill = AddGroove(track, "Fill", std::move(fill), {0, 0}, size);
                           // Docked to the left, so that a change of width moves only the right
                           // end.
                           bar.fill->Owner().Dock(Edge::LEFT);
                           // `SetShare` works on `fill`, so this must come after the assignment.
                           // At 0 it hides the fill.
                           bar.SetShare(0);
                           return track;
                       })
        .Get<ProgressBar>();
}

Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width, float min, float max, bool wholeNumbers) {
    const float unit = parent.ArtScale();
    const float thickness = 28 * unit;
    Object& object = AddGroup(parent, std::move(name), at, {width, 72 * unit});
    Slider& slider = object.Add<Slider>(min, max, wholeNumbers);
    // With a width of 300 at scale 1, the track is 272 long and the travel below 244. The travel
    // thus ends 14 units, half the track's thickness, inside each end of the track, at the middle
    // of its round end.
    AddGroove(object, "Track", "kit/track", {0, 0}, {width - thickness, thickness});
    Object& travel = AddGroup(object, "Travel", {0, 0}, {width - 2 * thickness, 0});
    // Starts as a square of the track's thickness, which gives it the same border scale as the
    // track: 28 / 32 = 0.875.
    slider.fill = AddGroove(travel, "Fill", "kit/track_fill", {0, 0}, {thickness, thickness}).Owner();
    slider.handle = AddIcon(travel, "Handle", "kit/knob", {0, 0}, 64 * unit).Owner();
    // Starts at `min`, which need not be 0, and has to follow the assignment of `fill` and
    // `handle`.
    slider.SetValueWithoutNotify(min);
    return slider;
}

ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis, float contentLength) {
    return Instantiate(
               parent,
               [&](Object& holder) -> Object& {
                   Object& view = AddGroup(holder, std::move(name), at, size);
                   view.Add<Mask>();
                   // Changes the local size only after the view has taken its own. The content
                   // gets `contentLength` along the axis and keeps the view's measure across it: a
                   // vertical view of 400 by 300 with a length of 900 holds content of 400 by 900.
                   size[int(axis)] = contentLength;
                   view.Add<ScrollView>(axis).content =
                       AddGroup(view, "Content", {0, 0}, size).Dock(axis == Axis::Horizontal ? Edge::LEFT : Edge::TOP);
                   return view;
               })
        .Get<ScrollView>();
}

Scrollbar& AddScrollbar(Object& parent, std::string name, Vec2 at, float length, Axis axis) {
    // Both measures start as the thickness, and the one along the axis is then replaced by the
    // length.
    Vec2 size(14 * parent.ArtScale());
    size[int(axis)] = length;
    Image& track = AddGroove(parent, std::move(name), "kit/rounded", at, size);
    track.SetColor(Palette::NIGHT_DEEP.WithAlpha(0.7f));
    // Given the track's size so that its round ends get the same border scale; `Stretch` below
    // then ties it to the track.
    Image& handle = AddGroove(track.Owner(), "Handle", "kit/rounded", {0, 0}, size);
    handle.SetColor(Palette::GOLD);
    Scrollbar& bar = track.Owner().Add<Scrollbar>(axis);
    bar.handle = handle.Owner().Stretch();
    // Needs `handle`, so it comes after the assignment.
    bar.SetValueWithoutNotify(0);
    return bar;
}

} // namespace Quorvel::Casino
