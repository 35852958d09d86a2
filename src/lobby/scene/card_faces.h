#pragma once

#include "kit/buttons.h"

namespace Quorvel::Casino {

class LobbyCard;
class LobbyController;

struct CardLook {
    Caption title;
    /// Fills the front's upper part; greyed while the card is locked.
    Sprite picture;
    Color accent;
};

/// Gives a card, whose object fills its place in a row, its glow and both framed sides. The picture ends, under the
/// title, at about y 0; what shows below it goes into the card's `frontSideBg` and `frontSideBgLocked`. The back has
/// the title at its top, and room from y 380 down.
void AddCardFaces(LobbyCard& card, LobbyController& lobby, const CardLook& look);

/// The round button that turns the card over, in a top corner of the open front.
FacedButton& AddCardInfoButton(LobbyCard& card, Vec2 corner = Edge::TOP_RIGHT);
/// The button at the foot of the back that turns the card face up again.
FacedButton& AddCardCloseButton(LobbyCard& card, Object& back, Sprite icon = "icon/close");
/// The number of players, in the top left corner of the open front.
Label& AddCardPlayers(LobbyCard& card);
/// A caption on the left and a value on the right, in a well across the card.
Label& AddCardFact(Object& side, std::string name, const Caption& caption, float y);
/// The Play button at the foot of a side.
FacedButton& AddCardPlayButton(Object& side, Tone tone);

} // namespace Quorvel::Casino
