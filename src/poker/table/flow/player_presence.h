#pragma once

#include "engine/base/signal.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

/// Whether the player can be dealt in: not while away, out of chips, or removed for staying so too long.
class PlayerPresence : public TablePart {
public:
    Signal<> onRemoved;

    bool IsPresent() const { return !m_away && !m_outOfChips && !m_removed; }
    bool IsRemoved() const { return m_removed; }
    /// The latest change was a press of the away overlay's button.
    bool IsBackFromKeyboard() const { return m_backFromKeyboard; }

    /// The table has been seated, anew or from the record.
    void Init();
    void AwayFromKeyboard();
    /// Between hands: without a big blind the player is out of chips.
    void CheckChips();
    /// A removed player sits down again, and one who has found a big blind may play.
    void OnReturnToGame();

private:
    void Awake() override;
    void OutOfChips();

    bool m_away = false;
    bool m_outOfChips = false;
    bool m_removed = false;
    bool m_backFromKeyboard = false;
};

} // namespace Quorvel::Casino::Poker
