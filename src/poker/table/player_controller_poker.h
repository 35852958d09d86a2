#pragma once

#include "engine/base/signal.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

/// Keeps the player's stack and their chips in step. At the table the chips follow hand by hand, so closing the game
/// voids an unfinished hand; behind the lobby each follows the other at once.
class PlayerControllerPoker : public TablePart {
public:
    /// The stack has taken over a change of the player's chips.
    Signal<> onTotalTaken;

    bool IsInLobby() const { return m_inLobby; }
    /// Opens the recorded table or a new one; true for a new one.
    bool SitDown();
    void Settle();
    /// Hands the player's chips to the lobby.
    void Leave();
    void Return();

private:
    static constexpr int FRAME_RATE = 50;

    void Awake() override;
    // Before and after the frame's routines, which may post a blind or pay a pot.
    void Update() override { SettleInLobby(); }
    void LateUpdate() override { SettleInLobby(); }
    void SettleInLobby();

    bool m_inLobby = false;
};

} // namespace Quorvel::Casino::Poker
