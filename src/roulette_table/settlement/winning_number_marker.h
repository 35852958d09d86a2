#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// The pin that is set on the winning number.
class WinningNumberMarker : public Component {
public:
    /// In the space of the grid.
    WIRED(Image, layoutWinningNumber);
    WIRED(Label, value);

    void Show(int number);
    void Punch();
    void Minimize();
};

} // namespace Quorvel::Casino::RouletteTable
