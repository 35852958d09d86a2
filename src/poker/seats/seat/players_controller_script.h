#pragma once

#include "poker/seats/seat/player_script.h"

namespace Quorvel::Casino::Poker {

/// The five seats together: who is shown, the medals that rank their stacks, and the warnings of a raise.
class PlayersControllerScript : public Component {
public:
    BySeat<Ref<PlayerScript>> players;
    /// By rank, the largest stack first.
    BySeat<Ref<Object>> playersOrderChips;
    /// Its first child pulses, and holds the two colours.
    WIRED(Object, warningFrames);
    WIRED(Object, raiseFrame);
    WIRED(Object, allInFrame);

    PlayerScript& Seat(int seat) const { return *players[seat]; }
    /// Resets every seat and fades in those whose stack is not −1. A new table gets new faces.
    void InitPlayers(const BySeat<int64_t>& totals, bool newTable);
    void ActivatePlayer(int id);
    void DeactivatePlayer(int id);
    bool IsPlayerActive(int id) const { return Seat(id).Owner().IsActiveSelf(); }

    /// Each seat's rank, or −1.
    void SetPlayersOrderChips(const BySeat<int>& playersOrder, bool instant);
    const BySeat<int>& GetOldPlayersOrder() const { return oldPlayersOrder; }

    /// After a seat has put chips in. Unless the player is asked to match them, only an all-in shows.
    void ShowWarning(int seat, int64_t userMustAdd, bool allIn, bool userIsAsked);
    void HideWarning(int seat);
    /// Without `hideAllInBets`, all-in seats keep their badge.
    void HideWarnings(bool hideAllInBets);
    void HideAllWarnings();
    void ShowAllInWarningForced(int seat) { Seat(seat).warnings->SetAllInWarning2(true); }

private:
    void Awake() override;
    void ShowWarningFrame(bool allIn);
    void HideWarningFrame();

    BySeat<int> oldPlayersOrder{-1, -1, -1, -1, -1};
};

} // namespace Quorvel::Casino::Poker
