#pragma once

#include "engine/ui/canvas.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

class Hint;

/// Leads the player through their first hand. On each of their turns a shade covers the table, and the one control
/// to press is lifted above it and pointed at.
class PokerTutorial : public Component {
public:
    WIRED(Object, m_shadow);
    WIRED(Object, m_pointer);
    WIRED(Hint, m_hint);
    WIRED(BetListScript, m_betList);
    WIRED(HandRankingsScript, m_handRankings);
    WIRED(DialogsScript, m_dialogs);

    // Each lifts a part of the screen above the shade.
    WIRED(Canvas, m_btnCheckCall);
    WIRED(Canvas, m_btnRaiseBetConfirm);
    WIRED(Canvas, m_betListLayer);
    WIRED(Canvas, m_btnHandRankings);
    WIRED(Canvas, m_handRankingsLayer);
    /// The cards, and the amount to call.
    std::vector<Ref<Canvas>> m_subjects;

    void Init(bool running);
    /// The player may not leave before their last bet.
    bool HoldsPlayer() const { return m_holdsPlayer; }

    void ShowHint(PokerDefs::State state);
    void HideHint(PokerDefs::State state);
    /// The bet picker has opened: on to its confirmation, or to all-in.
    void ChangeBtn();
    void PressedOverlay();

private:
    static constexpr float DURATION_SHOW_HINT = 0.25f;
    static constexpr float DURATION_HIDE_HINT = 0.1f;

    void LateUpdate() override;
    void ShowHintDialog(PokerDefs::State state);
    void LiftHandRankings(bool lifted);
    void PointAt(Object* control);
    void LowerAll();

    bool m_holdsPlayer = false;
    Ref<Object> m_target;
};

} // namespace Quorvel::Casino::Poker
