/*
 * Prints the blinds and fades the owner in or out; the small blind is half the big one, rounded
 * down as SmallBlindBet does, so 25 shows as 12 and 25.
 */
#include "poker/table/pot/table_info_script.h"

#include "core/util/format.h"
#include "engine/tween/tween.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

void TableInfoScript::InitTableInfo(std::int64_t bigBlindValue) {
    tableInfoSBValue->SetText(Format::GetMoney(bigBlindValue / 2));
    tableInfoBBValue->SetText(Format::GetMoney(bigBlindValue));
    ShowTableInfo();
}

void TableInfoScript::ShowTableInfo() {
    TweenAlpha(Owner(), 1, PokerDefs::DURATION_DIALOG_SHOW);
}

void TableInfoScript::HideTableInfo() {
    TweenAlpha(Owner(), 0, PokerDefs::DURATION_DIALOG_HIDE);
}

} // namespace Quorvel::Casino::Poker
