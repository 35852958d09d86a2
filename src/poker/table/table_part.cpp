/*
 * Hands out the one live poker record by reference, and finds seats through `scriptPlayers`, which
 * must be wired first.
 */
#include "poker/table/table_part.h"

#include "core/services/the.h"
#include "poker/seats/seat/players_controller_script.h"

namespace Quorvel::Casino::Poker {

Table& Record() {
    return The::PlayerManager().PokerData;
}

PlayerScript& TablePart::Seat(int seat) const {
    return scriptPlayers->Seat(seat);
}

} // namespace Quorvel::Casino::Poker
