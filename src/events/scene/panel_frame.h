#pragma once

#include "kit/buttons.h"

namespace Quorvel::Casino {

class EventPanel;

/// The look that the panels share: a kit dialog whose panel has a picture of its own, a title and a close button.
struct PanelLook {
    Vec2 size;
    Caption title;
    Sprite backdrop;
};

/// Builds the panel's canvas and sets the frame's references; returns the panel to fill, centred on the screen.
Object& AddPanelFrame(Scene& scene, std::string name, EventPanel& panel, const PanelLook& look);
/// A clock and its countdown; returns the label and sets the panel's clock.
Label& AddCountdown(Object& parent, EventPanel& panel, Vec2 at, float width);
/// An icon with an amount beside it.
Label& AddAmount(Object& parent, std::string name, Sprite icon, Vec2 at, float iconSide, const TextStyle& style,
                 float width);

} // namespace Quorvel::Casino
