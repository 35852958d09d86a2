/*
 * Shows a seat's bet as chips that slide out of the stack, grow with each raise and finally travel
 * to the pot. RaiseTo picks between a fresh slide and a single flying chip, judging by whether the
 * pile is active and holds an amount. The animations share the same few objects, so Clear and
 * RestChips kill running tweens before they place anything.
 */
#include "poker/seats/seat/bet_pile.h"

#include "engine/tween/tween.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void BetPile::Clear() {
    Tweens::Kill(Owner());
    Tweens::Kill(*betContent);
    Tweens::Kill(*betPlayersChip);
    Tweens::Kill(*tempChipIcon);
    betValue->Set(0);
    betContent->SetLocalPosition(betDefaultPos);
    betPlayersChip->SetLocalPosition(betPlayersChipPos).SetAlpha(1);
    betContainer->SetAlpha(1);
    tempChipIcon->SetAlpha(0).SetActive(false);
    Owner().SetAlpha(0).SetActive(false);
}

void BetPile::RaiseTo(int64_t bet) {
    if (bet <= 0) return Clear();
    // The bet is the new total, not an increment: with 50 on the pile, RaiseTo(120) ends at 120,
    // not 170.
    if (!Owner().IsActiveSelf() || betValue->Value() <= 0)
        TransferBetMain(bet);
    else
        TransferBetChip(bet);
}

void BetPile::TransferBetMain(int64_t bet) {
    // Must precede activation, since it hides the pile and supplies the slide's starting position
    // and zero alpha.
    Clear();
    Owner().SetActive(true);
    betValue->Set(bet);
    TweenAlpha(Owner(), 1, DURATION_TRANSFER_BET * 0.5f);
    TweenLocalMove(*betContent, betMainPos, DURATION_TRANSFER_BET).SetEase(Ease::OutCubic);
}

void BetPile::TransferBetChip(int64_t bet) {
    Object& chip = *tempChipIcon;
    Tweens::Kill(chip);
    chip.SetLocalPosition(betChipIconDefaultPos).SetAlpha(1).SetActive(true);
    TweenLocalMove(chip, betMainPos, DURATION_TRANSFER_BET).SetEase(Ease::OutCubic).OnComplete(chip, [&chip] {
        chip.SetAlpha(0).SetActive(false);
    });
    betValue->CountTo(bet, DURATION_TRANSFER_BET * 0.5f);
}

void BetPile::MoveToPot(Vec2 pot) {
    if (!Owner().IsActiveSelf()) return;
    // Puts betContent at betMainPos, which the chip's target below is computed from.
    RestChips();
    TweenAlpha(*betContainer, 0, DURATION_TRANSFER_BET_TO_POT * 0.3f);
    // The target is relative to betContent: with it at (0, 100), a pot at (30, 400) gives (30,
    // 300).
    TweenLocalMove(*betPlayersChip, pot - betContent->LocalPosition(), DURATION_TRANSFER_BET_TO_POT)
        .SetEase(Ease::OutCubic);
    // Fades over the last quarter of the move, so the reset happens on arrival.
    TweenAlpha(*betPlayersChip, 0, DURATION_TRANSFER_BET_TO_POT * 0.25f)
        .SetDelay(DURATION_TRANSFER_BET_TO_POT * 0.75f)
        .OnComplete(*this, [this] {
            betValue->Set(0);
            Owner().SetAlpha(0).SetActive(false);
            betContent->SetLocalPosition(betDefaultPos);
            betPlayersChip->SetLocalPosition(betPlayersChipPos).SetAlpha(1);
            betContainer->SetAlpha(1);
        });
}

void BetPile::RestChips() {
    Tweens::Kill(*betContent);
    Tweens::Kill(*tempChipIcon);
    betContent->SetLocalPosition(betMainPos);
    tempChipIcon->SetAlpha(0).SetActive(false);
    betValue->Set(betValue->Value());
}

} // namespace Quorvel::Casino::Poker
