#pragma once

#include "kit/buttons.h"

#include <optional>

namespace Quorvel::Casino {

/// A panel over a shade that covers its parent. A dialog with an animation of its own tweens the parts itself.
/// A dialog that stands for the whole screen has a backdrop picture in place of the shade.
class Dialog : public Component {
public:
    WIRED(Image, shade);
    WIRED(Object, panel);
    Ref<Label> title;
    /// Not connected to anything.
    Ref<FacedButton> closeButton;

    /// From `Show` until `Hide`.
    bool IsOpen() const { return m_open; }
    /// Pops up with an overshoot.
    void Show(float seconds = 0.25f);
    /// Takes no more presses from now on, shrinks away and deactivates.
    void Hide(float seconds = 0.15f);

private:
    bool m_open = false;
};

/// Measures given here are in the parent's units, as `size` is; left out, the kit's own follow the art's scale.
struct DialogLook {
    Vec2 size;
    Caption title = {}; // On a ribbon across the top edge, which takes the top 50 units of the panel.
    /// The ribbon's width, for a title wider than the kit's; given, the ribbon is there also for a title that is
    /// written later. Left out: as wide as the panel leaves room for, at most 760.
    std::optional<float> titleWidth;
    /// How far the ribbon's middle lies below the panel's top edge; 8 by the kit.
    std::optional<float> titleDrop;
    bool closable = false;
    /// The red round close button's side, 84 by the kit, and how far its middle lies in from the top right corner,
    /// 20 each way.
    std::optional<float> closeSize;
    std::optional<Vec2> closeInset;
    /// Covers what lies behind with this picture rather than shading it; the `shade` is then the backdrop.
    Sprite backdrop = {};
    /// The panel's own picture, rim and light included, in place of the kit's.
    Sprite panelPicture = {};
};

/// It starts inactive. Fill its `panel`.
Dialog& AddDialog(Object& parent, std::string name, const DialogLook& look);
/// Makes an object that the scene already has, such as a panel's own canvas, the dialog: its shade and its panel
/// become the object's first children.
Dialog& MakeDialog(Object& object, const DialogLook& look);

} // namespace Quorvel::Casino
