#pragma once

#include "engine/animation/animator.h"
#include "slots/reels/reel_element.h"

#include <functional>

namespace Quorvel {
class Random;
}

namespace Quorvel::Casino {

/// One reel: five cells over consecutive positions of its circular strip, the middle one at `CurrentIndex`. It spins
/// by stepping one position at a time until it is told to stop, and then moves two more.
class ReelController : public Component {
public:
    /// The symbol's picture, which the machine chooses.
    using SpriteOf = std::function<Sprite(const Slots::ReelElementData&)>;

    /// Cells 0 to 4, top to bottom; 1 to 3 are in view.
    std::array<Ref<ReelElement>, 5> m_cells;
    WIRED(Animator, m_animator);
    /// The reel's own backing, in the machine's accent.
    Ref<Image> m_picture;
    float m_speedMultiplier = 1;

    /// Starts anywhere on the strip.
    void Initialize(const Slots::SlotMachineData& machine, int reel, SpriteOf spriteOf, Random& random);
    void UpdateElements();
    void Spin() { StartRoutine(&ReelController::ReelSpinCoroutine); }
    void Stop() { m_shouldStop = true; }
    /// An index outside the strip is ignored.
    void SetIndex(int index);

    int CurrentIndex() const { return m_currentIndex; }
    float SpeedMultiplier() const { return m_speedMultiplier; }
    bool IsSpinning() const { return m_isSpinning; }
    /// The cell of a row in view, 0 at the top.
    ReelElement& Row(int row) const { return *m_cells[row + 1]; }

private:
    Routine ReelSpinCoroutine();
    void Step();

    const Slots::SlotMachineData* m_machine = nullptr;
    int m_reel = 0;
    SpriteOf m_spriteOf;
    int m_currentIndex = 0;
    bool m_isSpinning = false;
    bool m_shouldStop = false;
};

} // namespace Quorvel::Casino
