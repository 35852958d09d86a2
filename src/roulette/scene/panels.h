#pragma once

#include "kit/buttons.h"
#include "roulette/effects/shine.h"
#include "roulette/menu/volume_control.h"

namespace Quorvel::Casino {
class ClockAnimation;
namespace Roulette {
class DialogAnimationScript;
class LastNumbersScript;
class MenuController;
class RouletteController;
class SelectTableScript;
} // namespace Roulette
} // namespace Quorvel::Casino

/// The panels of the roulette scene. Each function builds one and hands its parts to the components that use them.
namespace Quorvel::Casino::Roulette {

class NextReward;
class NumberDisc;

inline constexpr float TOP_BAR_HEIGHT = 112;
inline constexpr float BOTTOM_BAR_HEIGHT = 172;
/// The middle of the felt between the two bars.
inline constexpr float FELT_Y = (BOTTOM_BAR_HEIGHT - TOP_BAR_HEIGHT) / 2;
inline constexpr Vec2 SPIN_BUTTON_SIZE{312, 128};

/// What all panels share: the canvas, and the components of the scene's main object.
struct Stage {
    Object& canvas;
    RouletteController& game;
    MenuController& menu;
    NextReward& nextReward;
    DialogAnimationScript& dialogs;
    LastNumbersScript& lastNumbers;
    SelectTableScript& selectTable;
};

struct BottomBar {
    Object& root;
    FacedButton& btnSpin;
    /// The end of the row, where the table puts its chip selector.
    Object& chipsSlot;
};

void BuildLastNumbers(const Stage& stage);
void BuildWheel(const Stage& stage);
void BuildQuickSpin(const Stage& stage);
void BuildTopBar(const Stage& stage);
BottomBar BuildBottomBar(const Stage& stage);
void BuildResultDialogs(const Stage& stage);
void BuildMenu(const Stage& stage);
// These two stand ready, but no button leads to them.
void BuildFreeChipsButton(const Stage& stage);
void BuildOptions(const Stage& stage);

// Pieces that several panels use

/// A whole wheel at its native size, showing the European rotor.
struct WheelPicture {
    Object& root;
    Object& european;
    Object& american;
    Object& cross;
};
WheelPicture AddWheelPicture(Object& parent, std::string name, Vec2 at);

/// `pictures` is the name of the discs up to their colour.
NumberDisc& AddNumberDisc(Object& parent, std::string name, std::string pictures, Vec2 at, float side);
ClockAnimation& AddDial(Object& parent, Vec2 at, float side);
void AddVolumeRow(Object& parent, VolumeControl::Channel channel, Vec2 at);
/// A Spin button that starts the round and shines with the bottom bar.
FacedButton& AddSpinButton(const Stage& stage, Object& parent, Vec2 at);
/// A shine over the whole of `face`, kept `margin` inside its edges.
Shine AddShine(Object& face, Vec2 margin);

} // namespace Quorvel::Casino::Roulette
