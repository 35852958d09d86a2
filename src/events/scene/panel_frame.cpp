#include "events/scene/panel_frame.h"

#include "core/defs/sorting_order.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "events/panel/event_panel.h"
#include "kit/dialog.h"

namespace Quorvel::Casino {

Object& AddPanelFrame(Scene& scene, std::string name, EventPanel& panel, const PanelLook& look) {
    Object& canvas = scene.AddCanvas(name, SortingOrder::LOBBY + 50);
    panel.m_main = canvas;
    // One picture for the whole body, rim and light included: the lobby shows through the shade, so every further
    // layer here costs a full panel of pixels. The panel flies in from its button in the top bar by its own tweens.
    Dialog& dialog = MakeDialog(canvas, {.size = look.size,
                                         .title = look.title,
                                         .titleWidth = std::min(look.size.x - 300, 820.f),
                                         .titleDrop = 6,
                                         .closable = true,
                                         .closeSize = 100,
                                         .closeInset = Vec2(30),
                                         .panelPicture = look.backdrop});
    panel.m_shadow = dialog.shade->Owner().Add<Button>();
    Object& body = *dialog.panel;
    panel.m_content = body;
    panel.m_btnClose = *dialog.closeButton;
    panel.m_prefabReward = AddGroup(body, "RewardIcon", {0, 0}, {150, 150}).SetActive(false);
    return body;
}

Label& AddCountdown(Object& parent, EventPanel& panel, Vec2 at, float width) {
    Object& holder = AddPicture(parent, "Countdown", "kit/pill", at, {width, 84}).Owner();
    Object& clock = AddIcon(holder, "Clock", "kit/clock_face", {-width / 2 + 46, 0}, 76).Owner();
    panel.m_clock = AddIcon(clock, "Hand", "kit/clock_hand", {0, 0}, 76).Owner();
    Label& time = AddLabel(holder, "Time", "0:00:00", {30, 0}, {width - 120, 64}, Styles::Plain(46));
    panel.m_time = time;
    return time;
}

Label& AddAmount(Object& parent, std::string name, Sprite icon, Vec2 at, float iconSide, const TextStyle& style,
                 float width) {
    Object& group = AddGroup(parent, std::move(name), at, {width, iconSide});
    AddIcon(group, "Icon", std::move(icon), {-width / 2 + iconSide / 2, 0}, iconSide);
    return AddLabel(group, "Value", "", {iconSide / 2 + 8, 0}, {width - iconSide - 16, iconSide}, style);
}

} // namespace Quorvel::Casino
