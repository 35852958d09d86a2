#include "slots/card/slot_card_script.h"

#include "core/defs/games_defs.h"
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
    paylinesValue->SetText(std::to_string(SLOTS_PAYLINES[id]));
    betMinValue->SetText(Format::GetMoney(SLOTS_BET_LIMIT_MIN[id]));
    if (betLimitValues[0]) betLimitValues[0]->SetText(Format::GetMoney(SLOTS_BET_LIMIT_MIN[id]));
    if (betLimitValues[1]) betLimitValues[1]->SetText(Format::GetMoney(SLOTS_BET_LIMIT_MAX[id]));
    playersCountValue->SetText(Format::GetMoney(MULTIPLAYER_SLOTS_ACTIVE_PLAYERS_COUNT[id]));
}

void SlotCardScript::CheckTotalForEntryToSlots() {
    const bool locked = The::Data().total < SLOTS_BET_LIMIT_MIN[id];
    if (locked != IsLocked()) SetLocked(locked);
    SetGlow(SPECIAL_OFFER_GAME_SLOTS[id]);
}

void SlotCardScript::PressedBtnPlay() {
    if (!IsFrontUp()) return;
    Console::Line("PLAY> gameId: {}, slotId: {}", ID_GAME_SLOTS, id);
    game->PressedCasinoBtnPlay(ID_GAME_SLOTS, id);
    ChallengeHooks::PlayGame(ID_GAME_SLOTS);
}

} // namespace Quorvel::Casino
