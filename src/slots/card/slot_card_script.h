#pragma once

#include "lobby/cards/lobby_card.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// A slot machine's card on the lobby's slots tab: its jackpot, paylines, bets and players, locked while the player
/// has fewer chips than its smallest bet.
class SlotCardScript : public LobbyCard {
public:
    explicit SlotCardScript(int id) : id(id) {}

    const int id;
    WIRED(Label, jackpotValue);
    WIRED(Label, paylinesValue);
    WIRED(Label, betMinValue);
    WIRED(Label, playersCountValue);
    std::array<Ref<Label>, 2> betLimitValues;

    void CheckTotalForEntry() override { CheckTotalForEntryToSlots(); }
    void CheckTotalForEntryToSlots();
    void PressedBtnPlay();

private:
    void Start() override;
    void Init();
};

} // namespace Quorvel::Casino
