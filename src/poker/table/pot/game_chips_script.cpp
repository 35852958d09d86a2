/*
 * Places and moves the marker chips to the seats named in the record. GetPosition works out a
 * chip's place, and m_ends holds it so that a running animation and a change of screen layout
 * share the same target.
 */
#include "poker/table/pot/game_chips_script.h"

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/table_layout.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

Vec2 GameChipsScript::GetPosition(int chip) const {
    const auto& holders = Record().gameChipPlayerId;
    const int seat = holders[chip];
    if (seat == NO_SEAT) return Layout::GAME_CHIPS_AT_REST[chip];

    const Vec2 place = Seat(seat).GetGameChipPosition();
    // If one seat holds both the dealer and the big blind chip, the latter moves aside by one
    // chip's width, to the right or left with the seat's bet, so that they don't cover each other.
    if (chip != ID_GAME_CHIP_BB || holders[ID_GAME_CHIP_D] != seat) return place;
    return place + Vec2{Seat(seat).IsBetOnRightSide() ? Layout::GAME_CHIP_SIZE : -Layout::GAME_CHIP_SIZE, 0};
}

void GameChipsScript::Awake() {
    // A chip at rest goes to its new place at once; one on its way goes on to it.
    Screen::LayOut(*this, [this] {
        for (int chip = 0; chip < TOTAL_GAME_CHIPS; ++chip) {
            if (!gameChips[chip]) continue;
            Object& target = *gameChips[chip];
            // Only the end point is renewed for a moving chip; setting its position as well would
            // make it jump.
            const bool moving = Tweens::IsPlaying(target);
            m_ends[chip] = GetPosition(chip);
            if (!moving) target.At(m_ends[chip]);
        }
    });
}

void GameChipsScript::InitGameChips() {
    StopAllRoutines();
    for (int chip = 0; chip < TOTAL_GAME_CHIPS; ++chip) {
        Tweens::Kill(*gameChips[chip]);
        gameChips[chip]->At(GetPosition(chip));
    }
}

void GameChipsScript::MoveGameChipsToPlayers(bool allChipsTogether) {
    RestartRoutine(&GameChipsScript::MoveGameChipsToPlayersCoroutine, allChipsTogether);
}

Routine GameChipsScript::MoveGameChipsToPlayersCoroutine(bool allChipsTogether) {
    for (int chip = 0; chip < TOTAL_GAME_CHIPS; ++chip) {
        sounds->PlaySoundTransferChips();
        Object& target = *gameChips[chip];
        m_ends[chip] = GetPosition(chip);
        TweenValue(target, 0, 1, DURATION_MOVE_GAME_CHIP,
                   [this, &target, chip, from = target.AnchoredPosition()](float share) {
                       // Reads m_ends on every update instead of a captured copy, so a chip in
                       // flight bends towards its new place when the layout changes.
                       target.SetAnchoredPosition(Lerp(from, m_ends[chip], share));
                   })
            .SetEase(Ease::OutCubic);
        // Without this wait the loop starts all the chips in the same frame.
        if (!allChipsTogether) co_await Seconds(DURATION_MOVE_GAME_CHIP);
    }
}

} // namespace Quorvel::Casino::Poker
