#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// The guide through the first round: pick the chip, put it on red, spin. A shadow covers all but a bright copy of
/// what is to be pressed next. It follows the record's `tutorialStep`, which the player's actions move on.
class TutorialScript : public Component {
public:
    WIRED(Object, shadow);
    /// Keeps the finger off the controls until the shadow is there.
    WIRED(Object, spaceholderForChips);
    /// The real controls.
    WIRED(Object, btnChip);
    WIRED(Object, btnSpin);
    /// Their copies and the marker over the red field, each with its arrow and its words.
    WIRED(Object, btnChipNew);
    WIRED(Object, btnSpinNew);
    WIRED(Object, positionRed);
    /// The picture in `btnChipNew`, which grows with the real chip.
    WIRED(Object, chipPicture);
    /// All that points at the chip until it is picked.
    WIRED(Object, chipHint);

private:
    void Start() override;
    void LateUpdate() override;

    /// The copies over the real controls.
    void Follow();
    void ShowStep(int step);
    Routine BeginCoroutine();

    int m_shownStep = -1;
};

} // namespace Quorvel::Casino::Roulette
