#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/palette.h"

// Each builder adds a named child at a position measured from its parent's centre, and returns its main component;
// `Owner()` leads on to docking and the like. All numbers are canvas units. What a builder chooses itself (borders,
// margins, default sizes) looks the same on a canvas of any reference width.
namespace Quorvel::Casino {

/// What a label says: a literal text, or `Tr("key")` for one that follows the language.
struct Caption {
    Caption() = default;
    Caption(const char* literal) : text(literal) {}
    Caption(std::string literal) : text(std::move(literal)) {}

    void ApplyTo(Label& label) const { isKey ? label.SetKey(text) : label.SetText(text); }

    std::string text;
    bool isKey = false;
};

Caption Tr(std::string key);

Label& AddLabel(Object& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size, const TextStyle& style);

/// An empty rectangle, to hold or move other things together.
Object& AddGroup(Object& parent, std::string name, Vec2 at, Vec2 size = {0, 0});
/// The same, filling its parent.
Object& AddLayer(Object& parent, std::string name);

/// A decoration, which the pointer goes through; at its native size unless one is given.
Image& AddPicture(Object& parent, std::string name, Sprite sprite, Vec2 at = {0, 0}, Vec2 size = {0, 0},
                  Color tint = WHITE);
/// A decoration that keeps its proportions inside a square.
Image& AddIcon(Object& parent, std::string name, Sprite sprite, Vec2 at, float side, Color tint = WHITE);
/// A soft light, added to what lies behind it.
Image& AddGlow(Object& parent, std::string name, Vec2 at, Vec2 size, Color color = Palette::GOLD);
/// A slowly turning sunburst, for behind a prize.
Image& AddRays(Object& parent, std::string name, Vec2 at, float side, Color color = Palette::GOLD);

/// A surface that stops the pointer: "kit/panel", "kit/panel_soft", "kit/panel_ivory", "kit/well" or "kit/pill".
Image& AddPanel(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite sprite = "kit/panel");
/// Covers its parent, cropped to keep its proportions, and stops the pointer.
Image& AddBackdrop(Object& parent, std::string name, Sprite sprite);
/// A plain colour over the whole parent that stops the pointer, even if it is `CLEAR`.
Image& AddBlocker(Object& parent, std::string name, Color color = Palette::SHADE);
/// A bar of the parent's width along `Edge::TOP` or `Edge::BOTTOM`, pivoted on that edge.
Object& AddBar(Object& parent, std::string name, Vec2 edge, float height);

/// A title on a red ribbon. The label's parent is the ribbon.
Label& AddRibbon(Object& parent, std::string name, const Caption& title, Vec2 at, float width);
/// An amount in a dark capsule with its icon on the left end. The label's parent is the capsule, whose child "Icon"
/// is where flights land.
Label& AddCounter(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite icon = "item/coin");
/// A speech bubble whose tail is on the given edge. The label's parent is the bubble.
Label& AddBubble(Object& parent, std::string name, const Caption& text, Vec2 at, Vec2 size,
                 Vec2 tailEdge = Edge::BOTTOM);

} // namespace Quorvel::Casino
