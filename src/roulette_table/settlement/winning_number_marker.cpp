/*
 * Sets a marker on the winning number's cell, punches it and later fades it out. Show has to come
 * first, as it alone sets the sprite, text, place and visibility that Punch and Minimize work on.
 */
#include "roulette_table/settlement/winning_number_marker.h"

#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette_table/rules/table_grid.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float SCALE_WINNING_NUMBER = 0.9f;

Sprite MarkerSprite(int number) {
    switch (Bets::GetNumberColor(number)) {
    case Bets::NumberColor::Red: return "roulette_table/marker_red";
    case Bets::NumberColor::Green: return "roulette_table/marker_green";
    default: return "roulette_table/marker_black";
    }
}

} // namespace

void WinningNumberMarker::Show(int number) {
    Object& marker = layoutWinningNumber->Owner();
    // Stops a fade left over from Minimize, which would go on to deactivate the marker after it
    // has been placed anew.
    Tweens::Kill(marker);
    layoutWinningNumber->SetSprite(MarkerSprite(number));
    value->SetText(Bets::NumberText(number));
    marker.At(Grid::NumberCell(number, The::RouletteData().americanRoulette).Center());
    marker.SetScale(SCALE_WINNING_NUMBER).SetAlpha(1).SetActive(true);
}

void WinningNumberMarker::Punch() {
    TweenPunchScale(layoutWinningNumber->Owner(), Vec2(Roulette::DialogAnimationScript::SCALE_PUNCH_WINNING_NUMBER),
                    Roulette::DialogAnimationScript::DURATION_WINNING_NUMBER_PUNCH, 0, 0);
}

void WinningNumberMarker::Minimize() {
    Object& marker = layoutWinningNumber->Owner();
    // The marker stays active until the fade has ended, so that the fade can be seen. The captured
    // reference names the scene's object, not a local, so it outlives this call.
    TweenAlpha(marker, 0, Roulette::DialogAnimationScript::DURATION_WINNING_NUMBER_END_2).OnComplete(marker, [&marker] {
        marker.SetActive(false);
    });
}

} // namespace Quorvel::Casino::RouletteTable
