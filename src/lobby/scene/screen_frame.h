#pragma once

#include "kit/elements.h"

namespace Quorvel::Casino {

class LobbyScreenController;

struct LobbyScreenFrame {
    /// 130 high on a 1920-wide canvas.
    Object& topBar;
    /// All below the bar. It slides with the screen.
    Object& page;
    /// Made by `AddCounter`; the screen fills them.
    Label& total;
    Label& diamonds;
};

/// Gives a lobby screen its backdrop and a top bar with the button "Close", a title and both counters, and sets the
/// base class's references.
///
///     Object& canvas = scene.AddCanvas("Wheels", SortingOrder::LOBBY_SCREEN);
///     const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, canvas.Add<WheelController>(), Tr("wheels"));
LobbyScreenFrame AddLobbyScreenFrame(Object& canvas, LobbyScreenController& screen, const Caption& title,
                                     Sprite backdrop = "kit/backdrop_night");

} // namespace Quorvel::Casino
