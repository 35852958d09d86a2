#pragma once

#include "engine/base/signal.h"
#include "poker/seats/controls/game_controls_btn.h"
#include "poker/table/rules/bet_limits.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

class BetListScript;
class HandRankingsScript;
class SoundsScript;

/// The player's two rows of buttons: one acts on their turn, the other chooses ahead of it.
class GameControls : public Component {
public:
    static constexpr int BUTTONS = 3;

    WIRED(Object, gameControlsDirect);
    WIRED(Object, gameControlsIndirect);
    /// Fold, check or call, bet or raise.
    std::array<Ref<GameControlsBtn>, BUTTONS> gameControlDirectBtn;
    /// Check or fold, check, call any.
    std::array<Ref<GameControlsBtn>, BUTTONS> gameControlIndirectBtn;
    WIRED(Object, callDialog);
    WIRED(Label, textCallDialogValue);
    /// Like the rows, it shows at height 0 and hides below the screen.
    WIRED(Object, handRankingsBtn);
    WIRED(BetListScript, betList);
    WIRED(HandRankingsScript, handRankings);
    WIRED(SoundsScript, sounds);

    /// With the chips that a bet or a raise adds; an all-in adds the whole stack.
    Signal<PokerDefs::DirectAction, int64_t> onAction;
    Signal<> onBetListOpened;

    /// Both rows hidden, and nothing chosen.
    void InitGameControls();
    void ShowGameControlsDirect(const BetLimits& limits);
    /// Takes the call's bubble and the bet picker with it.
    void HideGameControlsDirect();
    void ShowGameControlsIndirect();
    void HideGameControlsIndirect();
    bool IsDirectShown() const { return m_directShown; }
    bool IsIndirectShown() const { return m_indirectShown; }
    void ShowHandRankingsBtn(bool instant);
    void HideHandRankingsBtn(bool instant);

    /// It stays chosen from turn to turn.
    PokerDefs::IndirectAction Preselected() const;
    void DeselectIndirectControl();

    /// The amount that a picker has chosen, as a bet or a raise of the player. Out of turn it does nothing.
    void ConfirmBet(int64_t amount) { BetOrRaise(amount); }

    void PressedGameControlDirect(int btnId);
    void PressedGameControlIndirect(int btnId);

    Object& DirectButton(int btnId) const { return gameControlDirectBtn[btnId]->Owner(); }

private:
    void Awake() override;
    void SetGameControlsBetRaiseText(bool confirm);
    void BetOrRaise(int64_t amount);
    void ShowCallDialog();

    BetLimits m_limits;
    bool m_directShown = false;
    bool m_indirectShown = false;
};

} // namespace Quorvel::Casino::Poker
