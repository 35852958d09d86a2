#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// The panel that announces what a round has returned.
class WinPanel : public Component {
public:
    WIRED(Object, dialogWin);
    WIRED(Object, dialogWinContent);
    WIRED(Object, dialogWinGlow);
    /// Stays just left of the amount, however long that is.
    WIRED(Object, chipIcon);
    WIRED(Label, textDialogWinValue);

    /// How far the panel sits lower on a screen of that width to height: narrower screens leave room below the table.
    static float Drop(float aspect);

    void Show(std::int64_t winValue, float duration, float glowDuration);
    void HideGlow(float duration);
    void Hide(float duration);

private:
    void Start() override;
    void SetAmount(std::int64_t winValue);

    Vec2 m_builtAt{0, 0}; // Where the scene put the panel; it stands lower on a narrow screen.
};

} // namespace Quorvel::Casino::RouletteTable
