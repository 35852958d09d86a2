#pragma once

#include "lobby/cards/lobby_card.h"
#include "lobby/rules/casino_facts.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// The card of one game in one casino. A card has only the parts that its casino needs.
class CasinoCardController : public LobbyCard {
public:
    // An online casino's
    Ref<Label> buyInPaidValue;
    Ref<Label> playtimeInfoSpinsValue, playtimeInfoMinutesValue, playtimeSpinsValue, playtimeMinutesValue;
    std::array<Ref<Label>, 3> trophyValue, rewardValue;
    Ref<Label> minimumBetValue, maximumBetValue;
    Ref<Label> activePlayersCountValue;
    /// On the locked card: the chips needed, and why it is locked.
    Ref<Label> infoTotalValue, lockReason;

    // The offline casino's two backs
    Ref<Object> backSideInfo, backSideSettings;
    Ref<Label> settingsPlayersValue, settingsTableValue;

    CasinoCardController(int gameId, int casinoId);

    void CheckTotalForEntry() override { CheckTotalForEntryToCasino(); }
    void CheckTotalForEntryToCasino();

    void PressedBtnPlay();
    void PressedBtnInfo() override { ShowBack(false); }
    void PressedBtnSettings() { ShowBack(true); }

private:
    void Start() override;
    void InitValues();
    void InitGlow();
    void ShowBack(bool settings);

    int m_gameId;
    int m_casinoId;
    Lobby::CasinoFacts m_facts;
};

} // namespace Quorvel::Casino
