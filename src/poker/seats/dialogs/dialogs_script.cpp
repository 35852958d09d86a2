/*
 * Shows and hides the table's pop-ups, each with its sound. The two win dialogs appear through a
 * delayed call: showing one restarts the delay, and hiding it cancels the call, so a dialog hidden
 * in time does not pop up afterwards. Hiding a dialog that is not up makes no sound. InitDialogs
 * brings the dialogs and the chip leader's banner to their hidden state.
 */
#include "poker/seats/dialogs/dialogs_script.h"

#include "engine/text/texts.h"
#include "poker/seats/dialogs/chip_leader_script.h"
#include "poker/seats/emoji/emoji_list_script.h"
#include "poker/seats/fades.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

// Indexed by CardSuit, so the order must be that of the suit numbers.
constexpr std::array<const char*, TOTAL_CARD_SUITS> SUITS{"suit_hearts", "suit_spades", "suit_clubs", "suit_diamonds"};

/// The dialogs settle from a little larger and swell as they fade, so their text never shrinks below reading size.
constexpr Vec2 FOLDED{1.3f, 1.3f};

void Pop(Object& dialog, bool shown) {
    shown ? PopIn(dialog, DURATION_DIALOG_SHOW, FOLDED) : PopOut(dialog, DURATION_DIALOG_HIDE, FOLDED);
}

// A dialog counts as up until it is both inactive and fully transparent.
bool IsUp(const Object& dialog) {
    return dialog.IsActiveSelf() || dialog.Alpha() > 0;
}

} // namespace

void DialogsScript::InitDialogs() {
    // A pop-up still waiting would otherwise bring its dialog back after the reset.
    CancelAllInvokes();
    for (Object* dialog : {dialogWinCombination.Get(), dialogInitialDrawStart.Get(), dialogInitialDrawWin.Get()})
        dialog->SetAlpha(0).SetScale(0).SetActive(false);
    dialogInitialDrawWinName->SetText({});
    DeactivateChipLeader();
}

void DialogsScript::ShowDialogInitialDrawStart() {
    sounds->PlaySoundBubbleOpen();
    Pop(*dialogInitialDrawStart, true);
}

void DialogsScript::HideDialogInitialDrawStart() {
    if (!IsUp(*dialogInitialDrawStart)) return;
    sounds->PlaySoundBubbleClose();
    Pop(*dialogInitialDrawStart, false);
}

void DialogsScript::ShowDialogInitialDrawWin(const std::string& name, Color color) {
    dialogInitialDrawWinName->SetText(name);
    dialogInitialDrawWinName->SetColor(color);
    CancelInvoke(&DialogsScript::PopUpInitialDrawWin);
    // The wait is twice the fading time of a dialog, so a start dialog hidden just before is gone
    // by then. Name and colour are set at once, while this dialog is still waiting.
    Invoke(DURATION_DIALOG_HIDE * 2, &DialogsScript::PopUpInitialDrawWin);
}

void DialogsScript::PopUpInitialDrawWin() {
    sounds->PlaySoundShowBestCombination();
    Pop(*dialogInitialDrawWin, true);
}

void DialogsScript::HideDialogInitialDrawWin() {
    // Comes before the check below: a dialog that is still waiting is not up, and the early return
    // would leave its call pending.
    CancelInvoke(&DialogsScript::PopUpInitialDrawWin);
    if (!IsUp(*dialogInitialDrawWin)) return;
    sounds->PlaySoundBubbleClose();
    Pop(*dialogInitialDrawWin, false);
}

void DialogsScript::SetWinners(int combination, int kickerCard) {
    dialogWinCardCombination->SetKey(CombinationKey(combination));
    // Without a kicker the label goes, and the method returns before the card is split into value
    // and suit, which serve as indices. The trailing void() gives the return the type this method
    // needs.
    if (kickerCard == NO_CARD) return dialogWinKicker->Owner().SetActive(false), void();
    const std::string value{CARD_VALUES_SHORT[CardValue(kickerCard)]};
    dialogWinKicker->SetText(Texts::Get("poker_kicker", value, Texts::Get(SUITS[CardSuit(kickerCard)])));
    dialogWinKicker->Owner().SetActive(true);
}

void DialogsScript::ShowDialogWin() {
    // The blinds make room for it first.
    CancelInvoke(&DialogsScript::PopUpWin);
    // A second call during the wait starts it over, so the sound and the dialog come once.
    Invoke(DURATION_DIALOG_HIDE, &DialogsScript::PopUpWin);
}

void DialogsScript::PopUpWin() {
    sounds->PlaySoundShowBestCombination();
    Pop(*dialogWinCombination, true);
}

void DialogsScript::HideDialogWin() {
    CancelInvoke(&DialogsScript::PopUpWin);
    if (!IsUp(*dialogWinCombination)) return;
    sounds->PlaySoundHideBestCombination();
    Pop(*dialogWinCombination, false);
}

void DialogsScript::ChipLeaderAnimation() {
    dialogChipLeader->PlayAnimation();
}

void DialogsScript::DeactivateChipLeader() {
    // The stopped routine no longer reaches its last step, which switches the banner off, so the
    // next line does that.
    dialogChipLeader->StopAllRoutines();
    dialogChipLeader->Owner().SetActive(false);
}

// The picker is an optional reference, unlike the wired members, so each use tests it first.
void DialogsScript::ShowEmojiList() {
    if (dialogEmojiList && !dialogEmojiList->IsShown()) dialogEmojiList->ShowEmojiList();
}

void DialogsScript::HideEmojiList() {
    // The picker ignores this while a chosen emoji is being carried out, so it can still be active
    // after the call.
    if (IsEmojiListActive()) dialogEmojiList->PressedOverlay();
}

bool DialogsScript::IsEmojiListActive() const {
    return dialogEmojiList && dialogEmojiList->IsShown();
}

} // namespace Quorvel::Casino::Poker
