/*
 * Makes the pieces from which the areas of the shop are assembled. Each builder adds objects below
 * the given parent and returns the part that callers go on to fill, style or store. Positions are
 * counted from the centre of the parent, so the plate helpers expect a parent centred on a card.
 * The bobbing of the goods is the one thing here with its own code for each frame.
 */
#include "lobby/shop/scene/shop_parts.h"

#include "core/widgets/pulses.h"
#include "engine/animation/particles.h"
#include "engine/scene/time.h"
#include "engine/ui/layout_row.h"
#include "kit/badge.h"
#include "lobby/shop/widgets/countdown_view.h"
#include "lobby/shop/widgets/event_trigger_shop_item.h"

namespace Quorvel::Casino::ShopUi {
namespace {

/// The wave falls behind by 20 degrees for each 108 units along the row, a tenth of the canvas's height at 16:9. Units
/// of the canvas, unlike the world's, are the same at every shape of the screen.
constexpr float WAVE_DEGREES_PER_UNIT = -20.f / 108;

/// Bobs on a wave that runs along the row.
class Floating : public Component {
public:
    explicit Floating(float phase) : m_phase(phase) {}

private:
    void Update() override {
        // 100 degrees a second makes a full bob in 3.6 seconds. Wrapping keeps the phase small, so
        // that the float does not lose precision in a long session.
        m_phase = WrapDegrees(m_phase + 100 * Time::Delta());
        // Sets the height outright instead of adding to it, so the owner must rest at 0 and a
        // parent has to hold the real height.
        Owner().SetAnchoredY(9 * std::sin(Radians(m_phase)));
    }

    float m_phase;
};

TextStyle PlateStyle() {
    TextStyle style = Styles::Heading(58);
    style.wrap = true;
    style.lineSpacing = 0.9f;
    style.outline = 0.045f;
    style.outlineColor = Palette::NIGHT_DEEP.WithAlpha(0.55f);
    return style;
}

} // namespace

Object& AddCard(Object& area, std::string name, int place, const std::string& background, const Caption& title,
                int places) {
    // A wide card is moved half its extra width to the right, to cover its places: at place 0 with
    // two places the centre is -1130 + 226 = -904 and the width 892. Its right edge, -458, leaves
    // the usual 12 units before place 2.
    const float extra = float(places - 1) * CARD_STEP;
    Object& card = AddPanel(area, std::move(name), {(float(place) - 2.5f) * CARD_STEP + extra / 2, 0},
                            CARD_SIZE + Vec2{extra, 0}, "shop/card/" + background)
                       .Owner();
    card.Add<EventTriggerShopItem>();
    TextStyle style = Styles::Gold(places > 1 ? 72 : 56);
    style.upperCase = true;
    AddLabel(card, "Title", title, {0, 430}, {card.Size().x - 70, 90}, style);
    return card;
}

Object& AddHighlight(Object& card, float raysY) {
    Object& highlight = AddLayer(card, "Highlight").SetAsFirstSibling();
    Object& frame =
        AddPicture(highlight, "Frame", "kit/frame_glow", {0, 3}, card.Size() + Vec2{52, 46}, Palette::GOLD_LIGHT)
            .Owner();
    frame.Add<EndlessFadeScript>().minAlpha = 0.35f;
    AddRays(highlight, "Rays", {0, raysY}, 440, Palette::GOLD.WithAlpha(0.6f));
    return highlight;
}

Image& AddGoods(Object& card, Sprite sprite, float y, float side) {
    // The group holds the height, and the picture inside it bobs about 0. The sparks are added to
    // the group, so they do not bob with the picture.
    Object& goods = AddGroup(card, "Goods", {0, y});
    Image& picture = AddIcon(goods, "Picture", std::move(sprite), {0, 0}, side);
    const Object* canvas = &card;
    while (canvas->Parent()) canvas = canvas->Parent();
    // The phase comes from the card's place on the canvas at this moment, so the area must be in
    // position already. Cards 452 units apart differ by about 84 degrees.
    picture.Owner().Add<Floating>(canvas->ToLocal(card.WorldPosition()).x * WAVE_DEGREES_PER_UNIT);
    AddGroup(goods, "Sparks", {0, 0}, Vec2(side * 0.8f))
        .Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                         .colors = {WHITE, Palette::GOLD_LIGHT},
                                         .additive = true,
                                         .rate = 1.6f,
                                         .playOnEnable = true,
                                         .lifetime = {0.7f, 1.3f},
                                         .speed = {0, 8},
                                         .rotation = {0},
                                         .spin = {-40, 40},
                                         .size = {18, 44},
                                         .fadeIn = 0.4f});
    return picture;
}

Label& AddAmount(Object& parent, Sprite icon, const Caption& amount, float y, float textSize) {
    // The returned label's parent is this row, which callers rely on to handle the icon and the
    // figure together.
    Object& row = AddGroup(parent, "Amount", {0, y}, {400, textSize * 1.2f});
    row.Add<LayoutRow>(Axis::Horizontal, textSize * 0.12f);
    AddIcon(row, "Icon", std::move(icon), {0, 0}, textSize * 0.88f);
    TextStyle style = Styles::Gold(textSize);
    style.gradientTo = Palette::GOLD;
    style.outline = 0.06f;
    return AddLabel(row, "Value", amount, {0, 0}, {0, textSize * 1.3f}, style);
}

Label& AddNote(Object& parent, std::string name, const Caption& text, float y) {
    TextStyle style = Styles::Plain(44);
    style.shadow = true;
    return AddLabel(parent, std::move(name), text, {0, y}, {390, 54}, style);
}

FacedButton& AddCardButton(Object& card, std::string name, const Caption& text, Tone tone) {
    FacedButton& button =
        AddButton(card, std::move(name), {.text = text, .at = {0, BUTTON_Y}, .size = BUTTON_SIZE, .tone = tone});
    button.label->SetStyle(PlateStyle());
    return button;
}

Object& AddPlate(Object& parent, std::string name, Sprite sprite) {
    return AddPicture(parent, std::move(name), std::move(sprite), {0, BUTTON_Y}, BUTTON_SIZE).Owner();
}

Label& AddPlateText(Object& parent, std::string name, const Caption& text) {
    return AddLabel(parent, std::move(name), text, {0, BUTTON_Y + 2}, BUTTON_SIZE - Vec2{56, 32}, PlateStyle());
}

CountdownView& AddCountdown(Object& parent, Vec2 at, Vec2 size) {
    Object& pill = AddPicture(parent, "Countdown", "kit/pill", at, size).Owner();
    auto& view = pill.Add<CountdownView>();
    // The clock's centre lies half a height from the left end: at 372 by 76 it is at -148 and the
    // clock reaches to about -107. The text box begins at about -102, just past it.
    Object& face = AddIcon(pill, "Clock", "kit/clock_face", {(size.y - size.x) / 2, 0}, size.y * 1.08f).Owner();
    view.clock = AddIcon(face, "Hand", "kit/clock_hand", {0, 0}, size.y * 1.08f).Owner().Add<ClockAnimation>();
    view.value = AddLabel(pill, "Time", "-:--:--", {size.y * 0.4f, 0}, {size.x - size.y * 1.4f, size.y},
                          Styles::Plain(size.y * 0.64f));
    return view;
}

CountBadge& AddCardBadge(Object& card) {
    CountBadge& badge = AddBadge(card);
    badge.Owner().At({-34, -14});
    return badge;
}

} // namespace Quorvel::Casino::ShopUi
