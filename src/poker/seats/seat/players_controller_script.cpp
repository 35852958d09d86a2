/*
 * Runs the seats as a group, together with the order chips and the warning frame that they share.
 * InitPlayers sets up who is seated and forgets the old ranking. SetPlayersOrderChips then
 * compares the new ranks with oldPlayersOrder to find the chips that must move, and the layout
 * callback uses the same ranks to keep chips beside their seats. Warnings are held by the seats
 * themselves, while the frame is switched here.
 */
#include "poker/seats/seat/players_controller_script.h"

#include "engine/scene/screen.h"
#include "poker/seats/fades.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void PlayersControllerScript::Awake() {
    for (const Ref<Object>& chip : playersOrderChips) SetShown(*chip, false);
    SetShown(*warningFrames, false);
    // A seat that moves with the screen's shape takes its order chip along.
    Screen::LayOut(*this, [this] {
        for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
            // The stored rank may be -1, and must be checked before it is used as an index.
            const int rank = oldPlayersOrder[seat];
            if (rank >= 0 && rank < MAX_PLAYERS && playersOrderChips[rank]->IsActiveSelf())
                playersOrderChips[rank]->SetLocalPosition(Seat(seat).GetPlayersOrderPosition());
        }
    });
}

void PlayersControllerScript::InitPlayers(const BySeat<int64_t>& totals, bool newTable) {
    HideWarningFrame();
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        Object& object = Seat(seat).Owner();
        // A fade left over from before would otherwise work against the alpha set below.
        Tweens::Kill(object);
        // Only -1 means an empty seat; a total of 0 is still seated. An empty seat skips Init, so
        // it keeps its old contents while hidden.
        if (totals[seat] == -1) {
            object.SetAlpha(0).SetActive(false);
            continue;
        }
        object.SetActive(true);
        Seat(seat).Init(totals[seat], newTable);
        object.SetAlpha(0);
        TweenAlpha(object, 1, DURATION_PLAYER_SHOW);
    }
    // With no rank remembered, the next ranking places each ranked chip anew, even where the rank
    // is the same as before.
    oldPlayersOrder.fill(-1);
}

void PlayersControllerScript::ActivatePlayer(int id) {
    FadeIn(Seat(id).Owner(), DURATION_PLAYER_SHOW);
    Seat(id).ShowPlayer();
}

void PlayersControllerScript::DeactivatePlayer(int id) {
    FadeOut(Seat(id).Owner(), DURATION_PLAYER_HIDE);
}

void PlayersControllerScript::SetPlayersOrderChips(const BySeat<int>& playersOrder, bool instant) {
    std::array<bool, MAX_PLAYERS> used{};
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        const int rank = playersOrder[seat];
        if (rank < 0 || rank >= MAX_PLAYERS) continue;
        // A seat marked as playing gets its chip even while its object is not active.
        if (!IsPlayerActive(seat) && !Record().actualPlayingPlayers[seat]) continue;
        // Marked before the check for an unchanged rank, or the last loop would fade out a chip
        // that rightly stays.
        used[rank] = true;
        Object& chip = *playersOrderChips[rank];
        if (!instant && rank == oldPlayersOrder[seat] && chip.IsActiveSelf()) continue;
        const Vec2 place = Seat(seat).GetPlayersOrderPosition();
        if (instant || !chip.IsActiveSelf()) {
            Tweens::Kill(chip);
            chip.SetLocalPosition(place).SetAlpha(0).SetActive(true);
            TweenAlpha(chip, 1, DURATION_CHANGE_ORDER_CHIP);
            continue;
        }
        constexpr float HALF = DURATION_CHANGE_ORDER_CHIP / 2;
        // If seat 2 rises from rank 1 to rank 0, chip 0 fades out for half the duration, jumps to
        // seat 2 while invisible, and fades in for the other half.
        Tweens::Kill(chip);
        TweenAlpha(chip, 0, HALF).OnComplete(chip, [&chip, place] {
            chip.SetLocalPosition(place);
            TweenAlpha(chip, 1, HALF);
        });
    }
    for (int rank = 0; rank < MAX_PLAYERS; ++rank)
        if (!used[rank]) FadeOut(*playersOrderChips[rank], instant ? 0 : DURATION_CHANGE_ORDER_CHIP);
    // Stored last, since the loop above still compares with the previous ranks.
    oldPlayersOrder = playersOrder;
}

void PlayersControllerScript::ShowWarning(int seat, int64_t userMustAdd, bool allIn, bool userIsAsked) {
    // The player's own all-in, or one that the player need not answer, gets the plain badge and no
    // frame.
    if (seat == PLAYER_ID || !userIsAsked) {
        if (allIn) Seat(seat).warnings->SetAllInWarning2(false);
        return;
    }
    bool frame = true;
    // A raise shows what the player must add. An all-in does the same if it costs more than 0;
    // otherwise it gets the badge alone and the frame is not brought up.
    if (!allIn)
        Seat(seat).warnings->SetRaiseWarning(true, userMustAdd, false);
    else if (userMustAdd <= 0)
        Seat(seat).warnings->SetAllInWarning2(false), frame = false;
    else
        Seat(seat).warnings->SetAllInWarning(true, userMustAdd, false);
    // A new warning takes down the raise signs of the other seats, but leaves their all-in signs
    // and badges.
    for (int other = 1; other < MAX_PLAYERS; ++other)
        if (other != seat && Seat(other).warnings->IsRaiseWarningActive())
            Seat(other).warnings->SetRaiseWarning(false, 0, false);
    if (frame) ShowWarningFrame(allIn);
}

void PlayersControllerScript::HideWarning(int seat) {
    if (seat != PLAYER_ID) Seat(seat).warnings->Clear(false);
}

void PlayersControllerScript::HideWarnings(bool hideAllInBets) {
    for (int seat = 1; seat < MAX_PLAYERS; ++seat) {
        SeatWarnings& warnings = *Seat(seat).warnings;
        // A seat that is all-in and still in the hand trades its cost for the badge. Other seats
        // lose only a raise sign.
        if (hideAllInBets)
            warnings.Clear(false);
        else if (Record().allInFlag[seat] && IsInHand(Record(), seat))
            warnings.SetAllInWarning2(false);
        else if (warnings.IsRaiseWarningActive())
            warnings.SetRaiseWarning(false, 0, false);
    }
    HideWarningFrame();
}

void PlayersControllerScript::HideAllWarnings() {
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) Seat(seat).warnings->Clear(false);
    HideWarningFrame();
}

void PlayersControllerScript::ShowWarningFrame(bool allIn) {
    allInFrame->SetActive(allIn);
    raiseFrame->SetActive(!allIn);
    FadeIn(*warningFrames, PlayerScript::DURATION_ACTION_SHOW);
    warningFrames->Child(0).Send("ResetAnimation");
}

void PlayersControllerScript::HideWarningFrame() {
    FadeOut(*warningFrames, PlayerScript::DURATION_ACTION_HIDE);
}

} // namespace Quorvel::Casino::Poker
