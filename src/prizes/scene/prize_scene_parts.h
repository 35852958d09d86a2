#pragma once

#include "kit/buttons.h"

#include <utility>
#include <vector>

namespace Quorvel::Casino {
class CountBadge;
}

namespace Quorvel::Casino::Prizes {

class DialogJackpotRaise;
class PageFit;
class PrizeScreen;
class ResultDialog;

/// Both screens are built on a canvas this wide, so that the switch's places fit.
inline constexpr float CANVAS_WIDTH = 3840;

struct PrizeScreenParts {
    /// Holds the lucky and the royal item, centred below the top bar.
    Object& page;
    /// Over the page, under the dialogs: the screen's own darkening, the blocker and the dialogs go here.
    Object& layer;
    /// Fits the items to the page; a dialog laid out over the item in play follows it.
    PageFit& fit;
};

/// Where the column beside the ticket or wheel stands: the jackpot panel, the buttons and the notes under them. Its
/// buttons, wide enough for their words, keep clear of the ticket on one side and, on the item at the back, of the
/// frame of the item in play on the other.
inline constexpr float COLUMN_X = -770;

/// The ribbon with an item's name over its jackpot panel: as wide as the free corner above the ticket or wheel
/// allows, and shifted towards it from the panel's centre, so far that on the item at the back its tail stays clear
/// of the rim of the frame in front.
inline constexpr float NAME_RIBBON_WIDTH = 920, NAME_RIBBON_SHIFT = 180;

/// The item in play stands in a frame that holds its jackpot, its buttons, its ticket or wheel and its prize
/// legend; these are the frame's bounds in the item's units.
inline constexpr Rect ITEM_FRAME{{-1180, -920}, {1140, 810}};

/// The frame, a layer that keeps the top bar among the parts that it may be drawn over, the switch's button over
/// the back item, the jackpot raise dialog and the counters.
PrizeScreenParts BuildPrizeScreen(Object& canvas, PrizeScreen& screen, const Caption& title, Sprite backdrop);
/// A panel with the jackpot, a ribbon with the item's name and the button that raises it.
Object& AddJackpotPanel(Object& item, const Caption& name, Vec2 at, Color accent);
/// The win dialog; with `withLose`, also the label of a ticket that won nothing.
void BuildResultDialog(Object& layer, ResultDialog& dialog, bool withLose);
/// A band under the ticket or wheel that tells what it pays: on its left the jackpot, on its right the range of the
/// other prizes, each after its pictures; the jackpot takes `jackpotShare` of the width. Returns the labels of both
/// amounts.
std::pair<Label&, Label&> AddPrizeLegend(Object& item, Vec2 at, float width, const std::vector<Sprite>& jackpot,
                                         const std::vector<Sprite>& prizes, const Caption& prizesCaption,
                                         float jackpotShare = 0.5f);
/// Lets the object be read on the item in play only: on the smaller item at the back its words would be too small.
/// The item is the object's parent unless given.
void ShowOnlyInFront(Object& object, Object* item = nullptr);
/// A count badge that stays legible on the item at the back.
CountBadge& AddItemBadge(Object& parent);
/// A main button of an item: its face is its content, which dims to refuse presses.
FacedButton& AddItemButton(Object& item, std::string name, const Caption& text, Vec2 at, Tone tone, Sprite icon = {});

} // namespace Quorvel::Casino::Prizes
