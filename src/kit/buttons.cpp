/*
 * Builds the kit's buttons and its switch. AddPressable makes a holder with a face layer, and the
 * two button builders put a plate, an icon and a label on that face. Sizes left at zero get
 * defaults multiplied by the parent's art scale. The switch is a Toggle that moves its knob and
 * fades its lit track towards its state over several frames.
 */
#include "kit/buttons.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {
namespace {

class Switch : public Toggle {
public:
    WIRED(Object, knob);
    WIRED(Image, lit);

private:
    void OnEnable() override {
        // Starts at the current state, so enabling the switch shows no slide.
        m_slid = IsOn();
        Show();
    }
    void LateUpdate() override {
        if (ApproachLook(m_slid, IsOn(), Time::Delta() / BUTTON_LOOK_SECONDS)) Show();
    }
    void Show() {
        // The knob is as wide as the switch is tall, so its travel is width less height: at 140 by
        // 72 it runs from -34 to 34.
        knob->SetAnchoredX((m_slid - 0.5f) * (Owner().Size().x - Owner().Size().y));
        lit->SetAlpha(m_slid);
    }

    float m_slid = 0;
};

} // namespace

FacedButton& AddPressable(Object& parent, std::string name, Vec2 at, Vec2 size) {
    return Instantiate(parent,
                       [&](Object& holder) -> Object& {
                           Object& object = AddGroup(holder, std::move(name), at, size);
                           object.Add<FacedButton>().face = AddLayer(object, "Face");
                           return object;
                       })
        .Get<FacedButton>();
}

FacedButton& AddButton(Object& parent, std::string name, const ButtonLook& look) {
    const float unit = parent.ArtScale();
    // A look with neither text nor icon counts as text and gets the wide default; only an icon
    // alone gets the square one.
    const bool hasText = !look.text.text.empty() || !look.icon;
    const Vec2 size = look.size != Vec2{0, 0} ? look.size : Vec2{hasText ? 260 : 96, 96} * unit;
    FacedButton& button = AddPressable(parent, std::move(name), look.at, size);
    Object& face = *button.face;
    button.plate = face.Add<Image>(ButtonPlate(false, look.tone));

    const float margin = 20 * unit;
    const float iconSide = std::min(size.x, size.y) * 0.54f;
    if (look.icon) {
        button.icon = AddIcon(face, "Icon", look.icon, {0, 0}, iconSide);
        if (hasText) button.icon->Owner().Dock(Edge::LEFT, {margin, 0});
    }
    if (hasText) {
        TextStyle style = Styles::Heading(look.textSize > 0 ? look.textSize : std::min(size.y * 0.4f, 56 * unit));
        style.wrap = true;
        style.lineSpacing = 0.9f;
        const float indent = look.icon ? iconSide + 6 * unit : 0;
        button.label = AddLabel(face, "Text", look.text, {0, 0}, size, style);
        // Half the indent goes into both insets and half shifts the label right, so the left gap
        // is margin plus indent and the right one stays at margin.
        button.label->Owner().Stretch({margin + indent / 2, 12 * unit}).At({indent / 2, 0});
    }
    return button;
}

FacedButton& AddRoundButton(Object& parent, std::string name, Sprite icon, Vec2 at, float side, Tone tone) {
    if (side <= 0) side = 96 * parent.ArtScale();
    FacedButton& button = AddPressable(parent, std::move(name), at, {side, side});
    button.plate = button.face->Add<Image>(ButtonPlate(true, tone));
    button.icon = AddIcon(*button.face, "Icon", std::move(icon), {0, 0}, side * 0.5f);
    return button;
}

// Callers get the Toggle base, as Switch is local here. Show uses both lit and knob, so the
// builder must set them.
Toggle& AddSwitch(Object& parent, std::string name, Vec2 at) {
    return Instantiate(parent,
                       [&](Object& holder) -> Object& {
                           const float unit = holder.ArtScale();
                           Object& object = AddGroup(holder, std::move(name), at, Vec2{140, 72} * unit);
                           Switch& toggle = object.Add<Switch>();
                           AddPicture(object, "Track", "kit/track", {0, 0}, Vec2{128, 56} * unit).SetBorderScale(1.75f);
                           toggle.lit = AddPicture(object, "Lit", "kit/track_fill_green", {0, 0}, Vec2{128, 56} * unit);
                           toggle.lit->SetBorderScale(1.75f);
                           toggle.knob = AddIcon(object, "Knob", "kit/knob", {0, 0}, 72 * unit).Owner();
                           return object;
                       })
        .Get<Toggle>();
}

} // namespace Quorvel::Casino
