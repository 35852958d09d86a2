#pragma once

#include "engine/scene/object.h"
#include "poker/table/rules/seats.h"

namespace Quorvel::Casino::Poker {

class BetListScript;
class CroupierScript;
class DialogsScript;
class GameControls;
class HandRankingsScript;
class PlayerScript;
class PlayersControllerScript;
class SoundsScript;

/// The one poker record.
Table& Record();

/// The base of the components that play the record out between the seats.
class TablePart : public Component {
public:
    WIRED(PlayersControllerScript, scriptPlayers);
    WIRED(SoundsScript, sounds);

protected:
    PlayerScript& Seat(int seat) const;
};

} // namespace Quorvel::Casino::Poker
