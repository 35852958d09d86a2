/*
 * Gives a lobby screen its common frame and stores the backdrop, content, top bar and close button
 * in the screen's controller. The page hangs under the content, while the bar hangs on the canvas,
 * so moving the content leaves the bar in place.
 */
#include "lobby/scene/screen_frame.h"

#include "kit/buttons.h"
#include "lobby/lobby_screen_controller.h"

namespace Quorvel::Casino {

LobbyScreenFrame AddLobbyScreenFrame(Object& canvas, LobbyScreenController& screen, const Caption& title,
                                     Sprite backdrop) {
    const float unit = canvas.ArtScale();
    const float barHeight = 130 * unit;
    screen.m_backdrop = AddBackdrop(canvas, "Backdrop", std::move(backdrop)).Owner();
    screen.m_content = AddLayer(canvas, "Content");
    // Half the bar's height comes off both ends and the page then moves down by the same half:
    // with a bar of 130 the top edge drops by 130 and the bottom edge stays.
    Object& page = AddLayer(*screen.m_content, "Page").Stretch({0, barHeight / 2}).At({0, -barHeight / 2});

    Object& bar = AddBar(canvas, "TopBar", Edge::TOP, barHeight);
    screen.m_topBar = bar;
    const auto dock = [unit](Object& object, Vec2 edge, float x) { object.Dock(edge, Vec2{x, 4} * unit); };
    FacedButton& close = AddButton(bar, "Close", {.icon = "icon/back", .size = Vec2{112, 88} * unit});
    dock(close.Owner(), Edge::LEFT, 24);
    screen.m_closeButton = close;

    TextStyle style = Styles::Gold(54 * unit, Align::Left);
    style.font = Font::Slab;
    style.upperCase = true;
    dock(AddLabel(bar, "Title", title, {0, 0}, Vec2{900, 80} * unit, style).Owner(), Edge::LEFT, 168);

    Label& total = AddCounter(bar, "Chips", {0, 0}, Vec2{310, 64} * unit);
    Label& diamonds = AddCounter(bar, "Diamonds", {0, 0}, Vec2{210, 64} * unit, "item/diamond");
    // AddCounter returns the label inside the counter, so its parent is what has to be docked.
    dock(*total.Owner().Parent(), Edge::RIGHT, -288);
    dock(*diamonds.Owner().Parent(), Edge::RIGHT, -28);
    return {bar, page, total, diamonds};
}

} // namespace Quorvel::Casino
