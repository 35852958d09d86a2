#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Poker {

class DialogsScript;
class EmojiListScript;
class Hint;
class PlayerScript;
class SoundsScript;

// What shows over the table now and then: its dialogs and banners, the hint bubble, and the emoji picker with the
// emoji that plays over the player's seat.

/// The table's dialogs, the chip leader's banner and the win banner, which clears the player's raised cards.
DialogsScript& AddDialogs(Object& layer, Object& popups, SoundsScript& sounds);
Hint& AddHint(Object& popups);
/// The picker, and the emoji view over `seat` that plays what it picks.
EmojiListScript& AddEmojiList(Object& popups, SoundsScript& sounds, PlayerScript& seat);

} // namespace Quorvel::Casino::Poker
