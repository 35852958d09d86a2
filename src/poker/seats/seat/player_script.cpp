/*
 * Presents one seat: its name, face, stack, bet, action bubbles, turn ring and overlays. Init
 * brings the seat to a bare state, and the other methods then change it piece by piece as the hand
 * goes on. Stack and bet are read back from the widgets that show them, while the name and the
 * face are also written to the table's record. The overlays for being away and being out of chips
 * exclude each other here, with the latter taking precedence.
 */
#include "poker/seats/seat/player_script.h"

#include "core/avatar/avatar_view.h"
#include "core/avatar/read_csv.h"
#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "poker/seats/fades.h"
#include "poker/seats/seat/zzz_script.h"
#include "poker/table/table_part.h"

#include <fmt/core.h>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void PlayerScript::Init(int64_t total, bool newTable) {
    playersName->SetText(id == PLAYER_ID ? LoadingParameters::avatarName : fmt::format("PLAYER {}", id));
    // Only the player's own name can come out empty, since the other seats get a number in theirs.
    if (id == PLAYER_ID && playersName->Text().empty()) playersName->SetText("PLAYER");
    Record().avatarName[id] = playersName->Text();
    SetAvatar(newTable);
    // A negative total is shown as 0.
    totalValueText->Set(std::max<int64_t>(total, 0));

    SetShown(waitingCounter->Owner(), false);
    SetShown(*darkEffect, false);
    SetShown(*actionInfoMain, false);
    SetShown(*waitingInfo, false);
    betMain->Clear();
    warnings->Clear(true);
    if (emoticonBtn) SetShown(*emoticonBtn, true);
    if (awayFromKeyboardZzz) awayFromKeyboardZzz->StopAnimation();
}

void PlayerScript::SetAvatar(bool newTable) {
    Table& table = Record();
    AvatarLook look;
    if (id == PLAYER_ID) {
        look = AvatarLook::FromPreset(LoadingParameters::avatarAssets, LoadingParameters::avatarColors);
        // With no preset loaded, the look just built is replaced by one from the saved data.
        if (LoadingParameters::avatarAssets.empty()) look = AvatarLook::FromRecord(The::Data());
    } else if (newTable || table.avatarAssets[id].empty()) {
        // A seat that lost its face between two hands gets a new one too.
        look = ReadCSV::Conditions().RandomLook(Random::Stream("poker"));
    } else {
        look = AvatarLook::FromPreset(table.avatarAssets[id], table.avatarColors[id]);
    }
    // The look goes back into the record, so that a later Init with newTable false rebuilds the
    // same face instead of drawing another.
    const AvatarLook::Preset assets = look.ToPreset();
    const AvatarLook::PresetColors colors = look.ToPresetColors();
    const AvatarConditions::LayerOrder layers = ReadCSV::Conditions().GetLayers(look);
    table.avatarAssets[id].assign(assets.begin(), assets.end());
    table.avatarColors[id].assign(colors.begin(), colors.end());
    table.avatarLayers[id].assign(layers.begin(), layers.end());
    scriptGameAvatar->Show(look);
    scriptGameAvatar->SetLayers(layers);
}

void PlayerScript::BetChips(int64_t bet, int64_t total) {
    totalValueText->CountTo(std::max<int64_t>(total, 0));
    betMain->RaiseTo(bet);
}

void PlayerScript::BetChipsAfterLoadGame(int64_t bet) {
    betMain->Clear();
    betMain->RaiseTo(bet);
}

void PlayerScript::HidePlayer() {
    FadeIn(*darkEffect, DURATION_DARK_EFFECT);
}

void PlayerScript::ShowPlayer() {
    FadeOut(*darkEffect, DURATION_DARK_EFFECT);
}

void PlayerScript::ShowAction(ActionType action) {
    // A seat that has bet nothing gets its pile cleared before the bubble appears.
    if (betMain->Bet() <= 0) betMain->Clear();
    if (action == ActionType::Waiting) {
        FadeOut(*actionInfoMain, DURATION_ACTION_HIDE);
        FadeIn(*waitingInfo, DURATION_ACTION_SHOW);
        return;
    }
    FadeOut(*waitingInfo, DURATION_ACTION_HIDE);
    if (action == ActionType::Check) textAction->SetKey("poker_check");
    if (action == ActionType::Fold) textAction->SetKey("poker_fold");
    PopIn(*actionInfoMain, DURATION_ACTION_SHOW, {0.6f, 0.6f});
}

void PlayerScript::HideAction() {
    FadeOut(*actionInfoMain, DURATION_ACTION_HIDE);
    FadeOut(*waitingInfo, DURATION_ACTION_HIDE);
}

void PlayerScript::HideWaitingInfoText() {
    FadeOut(*waitingInfo, DURATION_ACTION_HIDE);
}

void PlayerScript::SetActivePlayer(bool active) {
    Object& ring = waitingCounter->Owner();
    // In the tutorial the player's own seat gets no ring. Returning here also leaves the ring's
    // counter as it was.
    if (!active || (id == PLAYER_ID && Record().tutorial)) return SetShown(ring, false);
    SetShown(ring, true);
    // Each call with true starts the turn's time afresh, even if the ring was already running.
    waitingCounter->Init(true);
}

Layout::Pose PlayerScript::PoseAt(std::span<const Layout::Pose> poses, int index) const {
    // With four places, index 7 gives place 3 and index -1 gives place 0. The span must not be
    // empty, because the clamp needs an upper limit of at least 0.
    const Layout::Pose pose = poses[std::clamp(index, 0, int(poses.size()) - 1)];
    return {Owner().LocalPosition() + pose.position, pose.rotation};
}

void PlayerScript::ShowOutOfChips() {
    if (!outOfChips) return;
    // Takes the other overlay down first, so that the two do not lie over each other.
    if (awayFromKeyboard) HideAwayFromKeyboard();
    outOfChips->Show();
}

void PlayerScript::ShowAwayFromKeyboard() {
    if (!awayFromKeyboard || IsOutOfChips()) return;
    awayFromKeyboard->Show();
    awayFromKeyboardZzz->StartAnimation();
}

void PlayerScript::HideAwayFromKeyboard() {
    if (!awayFromKeyboard) return;
    // Only awayFromKeyboard is checked, so a seat that has that overlay must have its letters
    // wired as well.
    awayFromKeyboardZzz->StopAnimation();
    awayFromKeyboard->Hide();
}

void PlayerScript::PressedBtnReturnToKeyboard() {
    // Once the countdown has run out the overlay no longer counts as shown, so a late press raises
    // nothing.
    if (!IsAFK()) return;
    HideAwayFromKeyboard();
    onReturned.Raise();
}

} // namespace Quorvel::Casino::Poker
