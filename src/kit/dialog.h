#pragma once

#include "kit/buttons.h"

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

struct DialogLook {
    Vec2 size;
    Caption title = {}; // On a ribbon across the top edge, which takes the top 50 units of the panel.
    bool closable = false;
    /// Covers what lies behind with this picture rather than shading it; the `shade` is then the backdrop.
    Sprite backdrop = {};
};

/// It starts inactive. Fill its `panel`.
Dialog& AddDialog(Object& parent, std::string name, const DialogLook& look);

} // namespace Quorvel::Casino
