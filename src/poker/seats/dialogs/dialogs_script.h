#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

class ChipLeaderScript;
class EmojiListScript;
class SoundsScript;

/// The table's pop-ups.
class DialogsScript : public Component {
public:
    WIRED(Object, dialogWinCombination);
    WIRED(Label, dialogWinCardCombination);
    WIRED(Label, dialogWinKicker);
    WIRED(Object, dialogInitialDrawStart);
    WIRED(Object, dialogInitialDrawWin);
    WIRED(Label, dialogInitialDrawWinName);
    WIRED(ChipLeaderScript, dialogChipLeader);
    Ref<EmojiListScript> dialogEmojiList;
    WIRED(SoundsScript, sounds);

    void InitDialogs();
    void DeactivateChipLeader();

    void ShowDialogInitialDrawStart();
    void HideDialogInitialDrawStart();
    bool IsDialogInitialDrawStartActive() const { return dialogInitialDrawStart->IsActiveSelf(); }
    void ShowDialogInitialDrawWin(const std::string& name, Color color);
    void HideDialogInitialDrawWin();

    /// Prepares the win banner. The kicker may be `NO_CARD`.
    void SetWinners(int combination, int kickerCard);
    /// It waits for the blinds, whose place it takes, to go.
    void ShowDialogWin();
    void HideDialogWin();
    void ChipLeaderAnimation();

    void ShowEmojiList();
    void HideEmojiList();
    /// Whether the picker is open.
    bool IsEmojiListActive() const;

private:
    void PopUpInitialDrawWin();
    void PopUpWin();
};

} // namespace Quorvel::Casino::Poker
