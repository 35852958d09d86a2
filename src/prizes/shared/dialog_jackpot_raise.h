/*
 * Declares the raise dialog, which holds the id and level being offered between Show and Hide and
 * reports back through its PrizeScreen.
 */
#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Quorvel {
class Button;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {
class FacedButton;
}

namespace Quorvel::Casino::Prizes {

class PrizeScreen;

/// Spends diamonds on the jackpot of one wheel or ticket, one level a press.
class DialogJackpotRaise : public Component {
public:
    static constexpr float FINAL_RIGHT_X = 0;
    // Resting x of the right part while a further raise is on offer; at the final level it moves
    // to FINAL_RIGHT_X, where the faded left part no longer needs room.
    float rightDialogX = 370;

    WIRED(PrizeScreen, m_controller);
    WIRED(Object, m_shadow);
    WIRED(Object, m_content);
    WIRED(FacedButton, m_btnUpgrade);
    WIRED(Button, m_btnClose);
    WIRED(Button, m_overlay);
    WIRED(Label, m_oldValue);
    WIRED(Label, m_newValue);
    WIRED(Label, m_availableUpgradesValue);
    // Every label here receives the same price on each redraw.
    std::vector<Ref<Label>> m_priceValue;
    WIRED(Object, m_leftDialog);
    WIRED(Object, m_arrows);
    WIRED(Object, m_rightDialog);
    WIRED(Label, m_diamonds);

    void Show(int id, int jackpotUpgrade);
    void BtnUpgradeClick();
    void Hide();
    bool IsOpen() const { return m_open; }
    int Level() const { return m_jackpotUpgrade; }

private:
    void Start() override;
    void Set(bool animate);

    int m_id = 0;
    int m_jackpotUpgrade = 0;
    // Cleared as soon as Hide begins, so IsOpen is already false during the closing tween.
    bool m_open = false;
};

} // namespace Quorvel::Casino::Prizes
