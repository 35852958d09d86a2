#include "events/scene/panel_frame.h"

#include "core/defs/sorting_order.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "events/panel/event_panel.h"

namespace Quorvel::Casino {

Object& AddPanelFrame(Scene& scene, std::string name, EventPanel& panel, const PanelLook& look) {
    Object& canvas = scene.AddCanvas(name, SortingOrder::LOBBY + 50);
    panel.m_main = canvas;
    Image& shade = AddBlocker(canvas, "Shade");
    panel.m_shadow = shade.Owner().Add<Button>();

    Object& body = AddGroup(canvas, "Body", {0, -20}, look.size);
    panel.m_content = body;
    // One picture for the whole body, rim and light included: the lobby shows through the shade, so every
    // further layer here costs a full panel of pixels.
    AddPanel(body, "Backdrop", {0, 0}, look.size, look.backdrop);
    AddRibbon(body, "Title", look.title, {0, look.size.y / 2 - 6}, std::min(look.size.x - 300, 820.f));
    FacedButton& close =
        AddRoundButton(body, "Close", "icon/close", {look.size.x / 2 - 30, look.size.y / 2 - 30}, 100, Tone::Red);
    panel.m_btnClose = close;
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
