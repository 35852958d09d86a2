/*
 * Shows five neighbouring stops of a circular strip and spins by counting the index down,
 * refilling the cells at each step while the animator supplies the movement. Stop only sets a flag
 * that the routine reads once a step, so IsSpinning stays true until the closing steps are done.
 */
#include "slots/reels/reel_controller.h"

#include "engine/base/random.h"

namespace Quorvel::Casino {

using Slots::STRIP_LENGTH;

void ReelController::Initialize(const Slots::SlotMachineData& machine, int reel, SpriteOf spriteOf, Random& random) {
    m_machine = &machine;
    m_reel = reel;
    m_spriteOf = std::move(spriteOf);
    m_isSpinning = false;
    m_currentIndex = random.Range(0, STRIP_LENGTH);
    UpdateElements();
}

void ReelController::UpdateElements() {
    if (m_currentIndex < 0) m_currentIndex = STRIP_LENGTH - 1;
    if (m_currentIndex >= STRIP_LENGTH || !m_machine) return;
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        // Adding the length keeps the remainder from going negative: at index 0, cell 0 shows stop
        // STRIP_LENGTH - 2 and cell 2 shows stop 0.
        const int position = (m_currentIndex - 2 + cell + STRIP_LENGTH) % STRIP_LENGTH;
        const Slots::ReelElementData& data = m_machine->Element(m_reel, position);
        m_cells[cell]->Initialize(data, m_spriteOf(data));
    }
}

void ReelController::SetIndex(int index) {
    if (index < 0 || index >= STRIP_LENGTH) return;
    m_currentIndex = index;
    UpdateElements();
}

void ReelController::Step() {
    --m_currentIndex;
    UpdateElements();
}

Routine ReelController::ReelSpinCoroutine() {
    m_isSpinning = true;
    m_animator->SetTrigger("Start");
    m_animator->SetFloat("SpeedMultiplier", m_speedMultiplier);
    co_await Seconds(0.4f);
    for (;;) {
        Step();
        if (m_shouldStop) break;
        m_animator->SetTrigger("Loop");
        co_await Seconds(0.2f / m_speedMultiplier);
    }
    m_animator->SetTrigger("Stop");
    co_await Seconds(0.2f);
    Step();
    // Cleared only here, so a stop asked for during the opening 0.4 seconds still counts and ends
    // the loop after its first step.
    m_shouldStop = false;
    m_animator->SetTrigger("PostStop");
    co_await Seconds(0.2f);
    m_isSpinning = false;
}

} // namespace Quorvel::Casino
