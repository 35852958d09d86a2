#pragma once

#include "core/records/roulette_player_data.h"

namespace Quorvel::Casino::Roulette {

/// The values of the record's `tutorialStep`. The guide, the chip selector, the table and the controller each move
/// it on when the player has done their part.
namespace TutorialStep {
inline constexpr int WAITING = 0;
inline constexpr int PICK_CHIP = 1;
inline constexpr int CHIP_PICKED = 2;
inline constexpr int PLACE_CHIP = 3;
inline constexpr int SPIN = 4;
inline constexpr int SPINNING = 5;
inline constexpr int NUMBER_KNOWN = 6;
} // namespace TutorialStep

/// Moves a running tutorial on if it stands at that step, and tells whether it did.
inline bool AdvanceTutorial(RoulettePlayerData& record, int from) {
    if (!record.tutorial || record.tutorialStep != from) return false;
    ++record.tutorialStep;
    return true;
}

} // namespace Quorvel::Casino::Roulette
