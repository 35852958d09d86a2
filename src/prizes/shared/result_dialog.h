#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Quorvel {
class Label;
class Particles;
} // namespace Quorvel

namespace Quorvel::Casino::Prizes {

class PrizeScreen;

/// Shows a prize over its screen, credits it, and closes by itself or at a tap. The tickets' dialog also tells of a
/// ticket that won nothing.
class ResultDialog : public Component {
public:
    enum class DialogStep { None, Win, Lose };

    static constexpr float DURATION_OPEN = 0.5f;
    static constexpr float DURATION_CLOSE = 0.5f;
    static constexpr float LABEL_Y_SMALL = -180;
    static constexpr float LABEL_Y_GREAT = -210;

    WIRED(PrizeScreen, m_screen);
    WIRED(Object, dialogWin);
    WIRED(Object, dialogWinShine);
    WIRED(Object, dialogWinSmall);
    WIRED(Object, dialogWinSmallStamp);
    WIRED(Object, dialogWinSmallLabel1);
    WIRED(Object, dialogWinSmallLabel2);
    WIRED(Object, dialogWinGreat);
    WIRED(Object, dialogWinGreatStamp);
    WIRED(Object, dialogWinGreatLabel1);
    WIRED(Object, dialogWinGreatLabel2);
    WIRED(Object, dialogWinLabel);
    WIRED(Object, dialogWinLabelContent);
    WIRED(Label, textWinSmallValue);
    WIRED(Object, dialogWinLabelIconChip);
    Ref<Particles> particlesWin;
    /// The tickets' only.
    Ref<Object> dialogLose;
    Ref<Object> dialogLoseLabel;
    /// Off-screen to the left and right, and the middle, of the floating labels.
    float xLabelLeft = -3000, xLabelRight = 3000, xLabelCenter = 0;
    /// The height at which the amount slides along, for an ordinary win and for a jackpot.
    float yLabelSmall = LABEL_Y_SMALL, yLabelGreat = LABEL_Y_GREAT;

    DialogStep CurrentStep() const { return m_step; }
    bool IsShown() const { return m_shown; }

protected:
    void OpenWin(std::int64_t value, bool great);
    void OpenLose();
    /// The wheel's dialog waits less when another turn is there to be spun.
    virtual bool IsTurnDue() const { return false; }
    /// The win dialog begins to close.
    virtual void OnWinClosing() {}

private:
    void Start() override;
    void Update() override;

    Routine OpenDialogWinAnimation();
    Routine ForcedCloseDialogWinAnimation();
    Routine CloseDialogWinAnimation();
    Routine OpenDialogLoseAnimation();
    Routine ForcedCloseDialogLoseAnimation();
    Routine CloseDialogLoseAnimation();
    void Credit();
    Object& Panel() const { return m_great ? *dialogWinGreat : *dialogWinSmall; }

    std::int64_t m_winValue = 0;
    bool m_great = false;
    bool m_shown = false;
    bool m_receivedWin = false;
    float m_closeDialogCounter = 0;
    DialogStep m_step = DialogStep::None;
};

class WheelDialogScript : public ResultDialog {
public:
    bool jackpot = false;
    void SetJackpot(bool active) { jackpot = active; }
    void OpenDialogWin(std::int64_t value) { OpenWin(value, jackpot); }

private:
    bool IsTurnDue() const override;
    /// The wheel that still has turns to spin puts its win away first, the royal before the lucky.
    void OnWinClosing() override;
};

class TicketResultDialogScript : public ResultDialog {
public:
    void OpenDialogWin(std::int64_t winValue) { OpenWin(winValue, false); }
    void OpenDialogMegawin(std::int64_t winValue) { OpenWin(winValue, true); }
    void OpenDialogLose() { OpenLose(); }
};

} // namespace Quorvel::Casino::Prizes
