#pragma once

#include "kit/buttons.h"

namespace Quorvel::Casino {
class CountBadge;
}

namespace Quorvel::Casino::Prizes {

class DialogJackpotRaise;
class PrizeScreen;
class ResultDialog;

/// Both screens are built on a canvas this wide, so that the switch's places fit.
inline constexpr float CANVAS_WIDTH = 3840;

struct PrizeScreenParts {
    /// Holds the lucky and the royal item, centred below the top bar.
    Object& page;
    /// Over the page, under the dialogs: the screen's own darkening, the blocker and the dialogs go here.
    Object& layer;
};

/// The frame, a layer that keeps the top bar among the parts that it may be drawn over, the switch's button over
/// the back item, the jackpot raise dialog and the counters.
PrizeScreenParts BuildPrizeScreen(Object& canvas, PrizeScreen& screen, const Caption& title, Sprite backdrop);
/// A panel with the jackpot, a ribbon with the item's name and the button that raises it.
Object& AddJackpotPanel(Object& item, const Caption& name, Vec2 at, Color accent);
/// The win dialog; with `withLose`, also the label of a ticket that won nothing.
void BuildResultDialog(Object& layer, ResultDialog& dialog, bool withLose);
/// A main button of an item: its face is its content, which dims to refuse presses.
/// A count badge that stays legible on the item at the back.
CountBadge& AddItemBadge(Object& parent);
FacedButton& AddItemButton(Object& item, std::string name, const Caption& text, Vec2 at, Tone tone, Sprite icon = {});

} // namespace Quorvel::Casino::Prizes
