/*
 * Fills a machine's lobby card from its entry in MACHINES, locks it by the player's chips and
 * starts the game on a press. Start fills the texts before it checks the lock; the check can run
 * again on its own. The id is used as an index without a test, so it must belong to a machine.
 */
#include "slots/card/slot_card_script.h"

#include "core/defs/games_defs.h"
#include "core/defs/slot_machines.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

using namespace GamesDefs;

void SlotCardScript::Start() {
    frontSide->SetActive(true).SetAlpha(1);
    backSide->SetActive(false).SetAlpha(0);
    Init();
    CheckTotalForEntryToSlots();
}

void SlotCardScript::Init() {
    glow->SetActive(false);
    jackpotValue->SetText(Format::GetMoney(SLOTS_JACKPOT));
    const MachineKind& machine = MACHINES[std::size_t(id)];
    paylinesValue->SetText(std::to_string(machine.paylines));
    betMinValue->SetText(Format::GetMoney(machine.betMin));
    // These two labels may be left out; the others must be there.
    if (betLimitValues[0]) betLimitValues[0]->SetText(Format::GetMoney(machine.betMin));
    if (betLimitValues[1]) betLimitValues[1]->SetText(Format::GetMoney(machine.betMax));
    playersCountValue->SetText(Format::GetMoney(machine.players));
}

void SlotCardScript::CheckTotalForEntryToSlots() {
    const MachineKind& machine = MACHINES[std::size_t(id)];
    // Exactly the smallest bet is enough: with a betMin of 100, a total of 100 opens the card and
    // 99 locks it.
    const bool locked = The::Data().total < machine.betMin;
    if (locked != IsLocked()) SetLocked(locked);
    SetGlow(machine.specialOffer);
}

void SlotCardScript::PressedBtnPlay() {
    if (!IsFrontUp()) return;
    Console::Line("PLAY> gameId: {}, slotId: {}", ID_GAME_SLOTS, id);
    game->PressedCasinoBtnPlay(ID_GAME_SLOTS, id);
    ChallengeHooks::PlayGame(ID_GAME_SLOTS);
}

} // namespace Quorvel::Casino
