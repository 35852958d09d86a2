/*
 * Redraws the strip from the saved history and animates a new number into it: the row slides by
 * one slot, the number is counted, and the redraw puts the content back at its origin.
 */
#include "roulette/results/last_numbers_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/results/number_disc.h"
#include "roulette/rules/statistics.h"

namespace Quorvel::Casino::Roulette {

void LastNumbersScript::ShowLastNumbers() {
    const std::vector<int> history = WheelStatistics::Of(Record()).History();
    content->At({0, 0});
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot]->Owner().SetScale(1).SetActive(slot < history.size());
        if (slot < history.size()) slots[slot]->SetNumber(history[slot]);
    }
}

void LastNumbersScript::AddLastNumber(int number) {
    StartRoutine(AddLastNumberAnimation(number));
}

Routine LastNumbersScript::AddLastNumberAnimation(int number) {
    Object& newest = slots.front()->Owner();
    co_await Seconds(0.4f);
    if (newest.IsActiveSelf()) {
        // Sliding by one slot's spacing brings each number to where the redraw will show it, so
        // the reset of the content causes no jump. Needs at least two slots.
        const Vec2 pitch = slots[1]->Owner().AnchoredPosition() - newest.AnchoredPosition();
        TweenScale(slots.back()->Owner(), 0, 0.15f);
        co_await TweenAnchoredMove(*content, pitch, 0.2f).SetEase(easeOpen);
    }

    // The number is in the history from the save that counts it: a start after a cut never counts it twice.
    PlayerControllerRoulette::AddNumberToStatistics(number);
    Record().newWinningNumber = -1;
    ShowLastNumbers();
    // Must follow the redraw, which sets every slot's scale to 1.
    newest.SetScale(0);
    co_await Seconds(0.6f);
    TweenScale(newest, 1, 0.2f).SetEase(easeOpen);
}

} // namespace Quorvel::Casino::Roulette
