/*
 * Works out the limits from the table's record at each press, so the list opens with current ones.
 */
#include "poker/seats/controls/re_buy_list_script.h"

#include "poker/table/rules/betting.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

void ReBuyListScript::PressedBtnReBuyForPlayer() {
    PressedBtnReBuy(GetBetLimits(Record(), PokerDefs::PLAYER_ID));
}

} // namespace Quorvel::Casino::Poker
