#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "poker/table/rules/bet_limits.h"

namespace Quorvel::Casino::Poker {

class SoundsScript;

/// A wheel of amounts, the largest on top, that snaps a row to the selector in its middle. It gives an amount only
/// while it is at rest.
class AmountList : public Component {
public:
    /// A row is a button a finger can hit: 72 units high, with a gap to the next.
    static constexpr float ROW_PITCH = 78;

    /// Behind the dialog, over the whole screen: a press on it closes the list.
    WIRED(Object, overlay);
    WIRED(Object, dialog);
    WIRED(Object, content);
    /// Its content holds the rows, and lies at 0 while the top one is on the selector.
    WIRED(ScrollView, scrollRect);
    WIRED(SoundsScript, sounds);
    /// Makes a button with a label somewhere in it.
    Template rowTemplate;

    Signal<int64_t> onConfirmBet;
    /// As it begins to open, and to close.
    Signal<bool> onOpenChanged;

    /// Closed at once.
    void Init();
    /// The next opening runs from the smallest amount to the middle; later ones keep the chosen row.
    void SetFirstOpen() { firstOpen = true; }
    /// Ignored while the wheel moves.
    void Hide();
    /// Closes whatever the wheel is doing.
    void HideForced();
    Object& Overlay() const { return *overlay; }
    bool IsAtRest() const { return m_phase == Phase::Resting; }
    const std::vector<int64_t>& Amounts() const { return m_amounts; }
    int64_t SelectedAmount() const { return m_amounts[selectedItem]; }

protected:
    bool IsShown() const { return dialog->IsActiveSelf(); }
    /// Opens the list, or confirms its amount if it is open.
    void OpenOrConfirm(const BetLimits& limits);

private:
    enum class Phase { Closed, Opening, Resting, Touched, Gliding, Centring };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Open(const BetLimits& limits);
    void CreateItems();
    void PressedItem(int id);
    void EnterScrollView();
    void ReleaseScrollView();
    void CenterItem(int id, bool intro);
    void SetDisabledFlag();
    void ClearDisabledFlag() { disabledFlag = false; }
    void StopMoving();
    bool TakesTouch() const { return !disabledFlag && m_phase != Phase::Closed && m_phase != Phase::Opening; }
    int NearestItem() const;
    float GetScrollDuration(int id) const;

    Routine ShowCoroutine();
    Routine CenterItemCoroutine(bool intro);

    std::vector<int64_t> m_amounts;
    Phase m_phase = Phase::Closed;
    int selectedItem = 0;
    bool firstOpen = true;
    bool disabledFlag = false;
};

} // namespace Quorvel::Casino::Poker
