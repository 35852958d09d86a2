/*
 * Puts together the basic visible parts that the rest of the kit is built from. `AddGroup` and
 * `AddLayer` create the child objects, sized or stretched, and the image and label builders add a
 * component to them. Decorations go through `AddPicture`, which turns input blocking off; panels,
 * backdrops and blockers add their image directly and so keep blocking. Ribbons, counters and
 * bubbles nest these parts and return the inner label. Fixed measures are multiplied by the
 * parent's `ArtScale()`.
 */
#include "kit/elements.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {
namespace {

class SlowTurn : public Component {
    // Multiplied by the frame's time, so that the speed does not depend on the frame rate.
    void Update() override { Owner().Rotate(-12 * Time::Delta()); }
};

} // namespace

// Without the flag, `ApplyTo` would show the key itself as literal text.
Caption Tr(std::string key) {
    Caption caption(std::move(key));
    caption.isKey = true;
    return caption;
}

Label& AddLabel(Object& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size, const TextStyle& style) {
    // The label starts empty because only `ApplyTo` knows whether the caption is a key or a
    // literal.
    Label& label = AddGroup(parent, std::move(name), at, size).Add<Label>("", style);
    caption.ApplyTo(label);
    return label;
}

Object& AddGroup(Object& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).At(at).SetSize(size);
}

Object& AddLayer(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretch();
}

Image& AddPicture(Object& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size, Color tint) {
    // A size of exactly {0, 0} asks for the native size. Without a sprite there is nothing to
    // measure, and the size stays 0.
    if (size == Vec2{0, 0} && sprite) size = sprite.Size() * parent.ArtScale();
    Image& image = AddGroup(parent, std::move(name), at, size).Add<Image>(std::move(sprite));
    image.SetColor(tint);
    image.SetBlocksInput(false);
    return image;
}

// A side of 0 reaches `AddPicture` as {0, 0} and so gives the sprite's native size.
Image& AddIcon(Object& parent, std::string name, Sprite sprite, Vec2 at, float side, Color tint) {
    Image& image = AddPicture(parent, std::move(name), std::move(sprite), at, {side, side}, tint);
    image.SetFit(Image::Fit::Contain);
    return image;
}

Image& AddGlow(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    Image& image = AddPicture(parent, std::move(name), "kit/glow", at, size, color);
    image.SetBlend(Blend::Additive);
    return image;
}

Image& AddRays(Object& parent, std::string name, Vec2 at, float side, Color color) {
    Image& image = AddGlow(parent, std::move(name), at, {side, side}, color);
    // Starts as a glow to get its additive blending, then swaps the picture. The size was given,
    // so the swap does not alter it.
    image.SetSprite("kit/rays");
    image.Owner().Add<SlowTurn>();
    return image;
}

// Unlike in `AddPicture`, a size of {0, 0} is not replaced by the sprite's own.
Image& AddPanel(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite sprite) {
    return AddGroup(parent, std::move(name), at, size).Add<Image>(std::move(sprite));
}

Image& AddBackdrop(Object& parent, std::string name, Sprite sprite) {
    Image& image = AddLayer(parent, std::move(name)).Add<Image>(std::move(sprite));
    image.SetFit(Image::Fit::Cover);
    return image;
}

Image& AddBlocker(Object& parent, std::string name, Color color) {
    Image& image = AddLayer(parent, std::move(name)).Add<Image>();
    image.SetColor(color);
    return image;
}

Object& AddBar(Object& parent, std::string name, Vec2 edge, float height) {
    Object& bar = parent.AddChild(std::move(name)).StretchAcross(edge, height);
    // Any edge other than `Edge::TOP` gets the bottom bar's picture.
    bar.Add<Image>(edge == Edge::TOP ? "kit/bar_top" : "kit/bar_bottom");
    return bar;
}

Label& AddRibbon(Object& parent, std::string name, const Caption& title, Vec2 at, float width) {
    const float unit = parent.ArtScale();
    Object& ribbon = AddPicture(parent, std::move(name), "kit/ribbon", at, {width, 96 * unit}).Owner();
    // The text keeps 65 units free at each end of the ribbon: a width of 760 at scale 1 leaves it
    // 630.
    return AddLabel(ribbon, "Text", title, {0, 7 * unit}, {width - 130 * unit, 56 * unit}, Styles::Heading(42 * unit));
}

Label& AddCounter(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite icon) {
    Object& pill = AddPicture(parent, std::move(name), "kit/pill", at, size).Owner();
    // For a capsule of 200 by 60 the icon is 75 wide with its middle at -82, so it juts out past
    // the left end at -100. The label below is 116 wide around 21, from -37 to 79, and so starts
    // clear of the icon's right side at -44.5.
    AddIcon(pill, "Icon", std::move(icon), {(size.y * 0.6f - size.x) / 2, 0}, size.y * 1.25f);
    return AddLabel(pill, "Value", "0", {size.y * 0.35f, 0}, {size.x - size.y * 1.4f, size.y * 0.85f},
                    Styles::Gold(size.y * 0.66f));
}

Label& AddBubble(Object& parent, std::string name, const Caption& text, Vec2 at, Vec2 size, Vec2 tailEdge) {
    const float unit = parent.ArtScale();
    Object& bubble = AddPicture(parent, std::move(name), "kit/bubble", at, size).Owner();
    // Points from the bubble's middle to the edge. For the bottom edge the angle is -90 degrees,
    // and the 90 added below leaves the tail's picture unturned; other edges turn it from there.
    const Vec2 outwards = (tailEdge - Edge::CENTER) * 2.f;
    AddPicture(bubble, "Tail", "kit/bubble_tail")
        .Owner()
        .Anchor(tailEdge, outwards * (-10 * unit))
        .SetPivot(Edge::TOP)
        .SetRotation(Degrees(std::atan2(outwards.y, outwards.x)) + 90);
    Label& label = AddLabel(bubble, "Text", text, {0, 0}, size, Styles::Ink(32 * unit));
    // Replaces the size passed above: the text fills the bubble but for margins of 26 at the sides
    // and 16 above and below.
    label.Owner().Stretch(Vec2{26, 16} * unit);
    return label;
}

} // namespace Quorvel::Casino
