#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Poker {

class BetListScript;
class CroupierScript;
class DialogsScript;
class GameControls;
class HandRankingsScript;
class Hint;
class PlayersControllerScript;
class SoundsScript;

/// The layers of the poker scene, from back to front.
struct SeatsParts {
    Object& game;
    Object& background; // Stretched.
    // Centred on the table.
    Object& felt;
    Object& hands;
    Object& seats;
    Object& dialogs;
    Object& bottomBar; // Docked, of the full width and `BOTTOM_BAR_HEIGHT`.
    Object& popups;    // Stretched.
    int casinoId;
};

inline constexpr float BOTTOM_BAR_HEIGHT = 160;

struct SeatsViews {
    PlayersControllerScript& players;
    DialogsScript& dialogs;
    SoundsScript& sounds;
    GameControls& controls;
    BetListScript& betList;
    HandRankingsScript& handRankings;
    CroupierScript& croupier;
    Hint& hint;
};

/// Where the top edge of the player's own cards lies on the table before they rise: higher on the widest screens.
float PlayerCardsTop();

/// All that surrounds the cards and the pot: the venue, the table, the dealer, the seats and the player's controls.
SeatsViews BuildSeats(const SeatsParts& parts);

} // namespace Quorvel::Casino::Poker
