/*
 * Builds the parts that the lobby's cards have in common. AddCardFaces lays down the shadow, the
 * glow, an open and a locked front and the back, and stores all of them but the shadow in the
 * LobbyCard; the other functions then put buttons, a player count and fact rows on those sides. It
 * has to run first, because AddCardInfoButton and AddCardPlayers dereference the card's
 * frontSideBg. The glow, the locked front and the back start inactive, so a new card shows its
 * open front.
 */
#include "lobby/scene/card_faces.h"

#include "engine/tween/tween.h"
#include "lobby/cards/event_trigger_casino_card.h"
#include "lobby/cards/lobby_card.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {
namespace {

constexpr float RIM = 13;
constexpr float FOOT_Y = -436;

// The margin counts on both sides: the 76 that AddOfferGlow passes makes the halo 152 wider and
// 152 taller than the card.
Vec2 Beyond(const Object& object, float margin) {
    return object.Size() + Vec2(2 * margin);
}

// The plate leaves 5 units free at either side until the cap takes over: a side 572 wide gets a
// plate of 562, one 860 wide gets 700 and not 850.
void AddNameplate(Object& side, const Caption& title, float y) {
    const float width = std::min(side.Size().x - 10, 700.f);
    Object& plate = AddPicture(side, "Nameplate", "lobby/nameplate", {0, y}, {width, 128}).Owner();
    TextStyle style = Styles::Gold(58);
    style.font = Font::Slab;
    style.upperCase = true;
    AddLabel(plate, "Title", title, {0, 4}, {width - 130, 84}, style);
}

void AddBody(Object& side, Color accent) {
    AddPanel(side, "Body", {0, 0}, side.Size(), "lobby/card_body").SetColor(accent);
}

void AddFrame(Object& side, Color tint = WHITE) {
    AddPicture(side, "Frame", "lobby/card_frame", {0, 0}, side.Size(), tint);
}

Object& AddFront(Object& front, std::string name, const CardLook& look, Color accent, Color tint) {
    Object& side = AddLayer(front, std::move(name));
    // The picture gets the upper half less the rim. On a side of 572 by 1080 the window is 546 by
    // 527 with its centre at y 263.5, so it runs from y 0 up to 527, which is 13 below the top
    // edge at 540.
    const Vec2 window{side.Size().x - 2 * RIM, side.Size().y / 2 - RIM};
    AddBody(side, accent);
    AddPicture(side, "Picture", look.picture, {0, window.y / 2}, window, tint).SetFit(Image::Fit::Cover);
    return side;
}

Object& AddOfferGlow(Object& card) {
    Object& glow = AddLayer(card, "Glow").SetActive(false);
    Image& halo = AddPicture(glow, "Halo", "lobby/card_glow", {0, 0}, Beyond(card, 76), Color::Hex(0xffd76a));
    halo.SetBlend(Blend::Additive);
    // Yoyo lets the alpha run back from 0.9 to 0.5 instead of jumping there, so the endless pulse
    // has no seam.
    TweenAlpha(halo, 0.5f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return glow;
}

} // namespace

void AddCardFaces(LobbyCard& card, LobbyController& lobby, const CardLook& look) {
    Object& object = card.Owner();
    card.game = lobby;
    object.Add<EventTriggerCasinoCard>().cardController = card;
    AddPicture(object, "Shadow", "kit/shadow", {0, -object.Size().y / 2}, {object.Size().x * 1.25f, 130});
    card.glow = AddOfferGlow(object);

    card.frontSide = AddLayer(object, "Front");
    Object& open = AddFront(*card.frontSide, "Open", look, look.accent, WHITE);
    AddFrame(open);
    AddNameplate(open, look.title, 0);
    card.frontSideBg = open;

    // The same picture and title as the open front, but with fixed greys in place of the casino's
    // accent.
    Object& locked = AddFront(*card.frontSide, "Locked", look, Color::Hex(0x57506f), Color::Hex(0x5a566e));
    AddFrame(locked, Color::Hex(0xa59fb8));
    AddNameplate(locked, look.title, 0);
    AddIcon(locked, "Lock", "item/lock", {0, 280}, 230);
    card.frontSideBgLocked = locked.SetActive(false);

    Object& back = AddLayer(object, "Back").SetAlpha(0).SetActive(false);
    // The back is a deeper tone of the casino's colour under a printed gold lattice, so its texts read clearly.
    AddPanel(back, "Body", {0, 0}, back.Size(), "lobby/card_back").SetColor(look.accent);
    AddPicture(back, "Print", "lobby/card_back_print", {0, 0}, back.Size());
    AddFrame(back);
    AddNameplate(back, look.title, 452);
    card.backSide = back;
}

FacedButton& AddCardInfoButton(LobbyCard& card, Vec2 corner) {
    FacedButton& button = AddRoundButton(*card.frontSideBg, "Info", "icon/info", {0, 0}, 114);
    // The offset points from the corner to the centre, so one expression insets the button
    // correctly for the left and the right corner.
    button.Owner().Dock(corner, (Edge::CENTER - corner) * 52.f);
    button.onClick.Connect(card, &LobbyCard::PressedBtnInfo);
    return button;
}

FacedButton& AddCardCloseButton(LobbyCard& card, Object& back, Sprite icon) {
    FacedButton& button = AddButton(back, "Close", {.icon = std::move(icon), .at = {0, FOOT_Y}, .size = {300, 132}});
    button.onClick.Connect(card, &LobbyCard::PressedBtnCloseInfo);
    return button;
}

Label& AddCardPlayers(LobbyCard& card) {
    Object& pill =
        AddPicture(*card.frontSideBg, "Players", "kit/pill", {0, 0}, {236, 76}).Owner().Dock(Edge::TOP_LEFT, {34, -44});
    AddIcon(pill, "Icon", "icon/people", {-70, 0}, 50, Palette::GAIN);
    return AddLabel(pill, "Value", "", {28, 0}, {134, 60}, Styles::Plain(42));
}

Label& AddCardFact(Object& side, std::string name, const Caption& caption, float y) {
    // On a side 572 wide the well is 496, the caption 222 and the value 214. With the insets of 26
    // at both ends that leaves 8 units between the two texts.
    const float width = side.Size().x - 76;
    Object& well = AddPicture(side, std::move(name), "kit/well", {0, y}, {width, 104}).Owner();
    TextStyle style = Styles::Muted(40, Align::Left);
    style.wrap = true;
    style.lineSpacing = 0.9f;
    AddLabel(well, "Caption", caption, {0, 0}, {width * 0.5f - 26, 92}, style).Owner().Dock(Edge::LEFT, {26, 0});
    Label& value = AddLabel(well, "Value", "", {0, 0}, {width * 0.5f - 34, 80}, Styles::Gold(50, Align::Right));
    value.Owner().Dock(Edge::RIGHT, {-26, 0});
    return value;
}

FacedButton& AddCardPlayButton(Object& side, Tone tone) {
    return AddButton(side, "Play",
                     {.text = Tr("play"), .at = {0, FOOT_Y}, .size = {420, 136}, .tone = tone, .textSize = 66});
}

} // namespace Quorvel::Casino
