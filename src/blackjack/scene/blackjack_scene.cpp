/*
 * Builds the table screen in code: it creates the objects, attaches their scripts, and connects
 * references and clicks. BuildBlackjackScene goes from the layers through the dealer, seats, card
 * handler and bars to the tutorial, while the helpers above it each make one piece and mostly hand
 * back its script. No rule of the game is decided here; presses go on to the controller, its
 * multihand part or the bottom bar. Order matters twice: what is added later to the same parent
 * lies in front, and later sections use references made by earlier ones.
 */
#include "blackjack/scene/blackjack_scene.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/controls/button_shine.h"
#include "blackjack/table/controls/multihand_animated_btn.h"
#include "blackjack/table/tutorial.h"
#include "core/defs/chips.h"
#include "core/defs/games_defs.h"
#include "core/defs/sorting_order.h"
#include "core/time/time_manager_blackjack.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/mask.h"
#include "kit/cards.h"
#include "kit/chips.h"

#include <cmath>

namespace Quorvel::Casino {

using namespace Blackjack;

namespace {

constexpr float TOP_BAR_HEIGHT = 130;
// The bottom bar, the chip bar's layer and the groups inside both take this height, so they change
// together.
constexpr float BOTTOM_BAR_HEIGHT = 170;
// Middles of the seats, measured from the table's middle with y upwards. The outer seats lie 55
// higher than the middle one.
constexpr std::array<Vec2, SEATS> SEAT_PLACES{Vec2{-580, -115}, Vec2{0, -170}, Vec2{580, -115}};
/// A split seat's hands: how far each moves from the seat's middle, onto a ring of its own clear of the other and of
/// the next seats, and the height of their cards, clear of the insurance band's words above.
struct SplitPlace {
    float offset;
    float handY;
};
// The offsets keep neighbouring seats apart: the left seat's inner hand comes to −580 + 150 = −430
// and the middle seat's left one to −160. That is 270 between them, exactly the width of a ring
// (230 + 40), so a larger offset on either side makes the rings overlap.
constexpr std::array<SplitPlace, SEATS> SPLIT_PLACES{SplitPlace{150, 80}, SplitPlace{160, 50}, SplitPlace{150, 80}};
constexpr Vec2 DEALER_PLACE{0, 215};
constexpr Vec2 SHOE_PLACE{740, 290};
constexpr Vec2 TRAY_PLACE{-760, 300};
constexpr Vec2 FIELD_SIZE{230, 130}; // Within the ring, room for two rows of columns.
constexpr float HAND_Y = 135;
/// The dealer's cards lie side by side, so that the up card reads whole beside the hole card; a long hand draws them
/// closer.
constexpr float DEALER_CARD_STEP = CARD_WIDTH * 1.06f;
// Like the step, this is given in card widths, so both keep their proportion when the card size
// changes.
constexpr float DEALER_MAX_SPREAD = CARD_WIDTH * 3.6f;
constexpr int TIMER_SEGMENTS = 12;

Object& AddCardTemplate(Object& parent) {
    Object& card = AddGroup(parent, "Card", {0, 0}, CARD_SIZE);
    CardBlackjack& script = card.Add<CardBlackjack>();
    // Shadow and picture hang on the body and not on the card's root, so whatever moves or turns
    // the body takes both along while the root keeps its place.
    Object& body = AddGroup(card, "Body", {0, 0}, CARD_SIZE);
    AddPicture(body, "Shadow", "blackjack/card_shadow", {6, -8}, CARD_SIZE + Vec2{24.f, 24.f});
    // No card id is known here, so each card starts out showing its back.
    script.picture = AddPicture(body, "Picture", CardBackSprite(GamesDefs::ID_CASINO_OFFLINE), {0, 0}, CARD_SIZE);
    script.body = body;
    return card;
}

// The hand keeps references to its seat and its bet field, so both must be made before it. The
// slot is the part of the seat that holds this hand, left or right; the dealer has only a left
// one.
HandBlackjack& AddHand(Object& slot, PlayerBlackjack& seat, BetFieldBlackjack& field, Vec2 at, bool dealer) {
    Object& object = AddGroup(slot, "Hand", at, CARD_SIZE);
    HandBlackjack& hand = object.Add<HandBlackjack>();
    hand.player = seat;
    hand.isDealer = dealer;
    hand.betField = field;
    hand.cardField = AddGroup(object, "Cards", {0, 0}, CARD_SIZE);
    Image& bg = AddPicture(object, "Sum", "kit/pill", {0, CARD_SIZE.y / 2 + 34}, {90, 58});
    // The sum starts hidden by its alpha while its object stays active, so showing it needs a fade
    // and no activation.
    bg.Owner().SetAlpha(0);
    hand.sumBg = bg;
    hand.sumText = AddLabel(bg.Owner(), "Text", "", {0, 2}, {90, 50}, Styles::Outlined(34));
    // The hand itself tells its scale at rest, so the scene holds no second copy of that size.
    object.SetScale(hand.RestingScale());
    return hand;
}

BetFieldBlackjack& AddField(Object& parent, const char* name, PlayerBlackjack& seat, Vec2 at, Vec2 size,
                            BetFieldBlackjack::Kind kind, Sprite ring) {
    // The ring goes into the parent before the field, so it lies behind the field and what is put
    // on it. It is 40 larger each way: a field of 230 × 130 gets a ring of 270 × 170. An empty
    // sprite makes no ring.
    if (ring) AddPicture(parent, std::string(name) + "Ring", std::move(ring), at, size + Vec2{40.f, 40.f});
    Object& object = AddGroup(parent, name, at, size);
    BetFieldBlackjack& field = object.Add<BetFieldBlackjack>();
    field.player = seat;
    field.kind = kind;
    return field;
}

/// The copy over a seat button that morphs one face into the next.
MultihandAnimatedBtn& AddMorph(Object& face, float side) {
    Object& root = AddGroup(face, "Morph", {0, 0}, {side, side});
    MultihandAnimatedBtn& morph = root.Add<MultihandAnimatedBtn>();
    // The order here is shared with `looks` below, and the index is the button's type: 0 is green
    // with the plus, 1 red with the bar, 2 grey with the cross. Reorder both lists or neither.
    const std::array<const char*, 3> plates{"kit/round_green", "kit/round_red", "kit/round_grey"};
    for (std::size_t type = 0; type < plates.size(); ++type) {
        Image& plate = AddPicture(root, "Face" + std::to_string(type), plates[type], {0, 0}, {side, side});
        // The copy covers the real button, so its pictures must let presses through to it.
        plate.SetBlocksInput(false);
        morph.faces[type] = plate;
    }
    // On the seat button, with a side of 110, the icon is 55 and the bar left for Remove is 11
    // thick.
    const float icon = side * 0.5f;
    // The turning group is outside the mask, so a turn takes the mask and the plus along together.
    Object& turning = AddGroup(root, "IconMain", {0, 0}, {icon, icon});
    Object& mask = AddGroup(turning, "Mask", {0, 0}, {icon, icon});
    mask.Add<Mask>();
    Image& plus = AddIcon(mask, "Icon", "icon/plus", {0, 0}, icon);
    plus.SetBlocksInput(false);
    morph.iconMain = turning;
    morph.mask = mask;
    morph.icon = plus;
    // The plus itself, its bar alone for Remove, and turned to a cross for Cancel.
    morph.looks = {MultihandAnimatedBtn::Look{0, icon, Palette::IVORY},
                   MultihandAnimatedBtn::Look{0, icon * 0.2f, Palette::IVORY},
                   MultihandAnimatedBtn::Look{45, icon, Palette::IVORY}};
    return morph;
}

// Builds a seat as two trees: plate, fields and hands go into `table`, while the name, amounts and
// buttons go into `labels`, in front of it. The seat's script sits on the table's part and holds
// references into both, so the two must be shown, moved or removed together.
PlayerBlackjack& AddSeat(Object& table, Object& labels, BlackjackController& game, int id) {
    Object& root = AddGroup(table, "Seat" + std::to_string(id), SEAT_PLACES[std::size_t(id)], {420, 520});
    PlayerBlackjack& seat = root.Add<PlayerBlackjack>();
    seat.id = id;
    seat.type = PlayerBlackjack::Types::Human;
    seat.plate = AddPicture(root, "Plate", "blackjack/seat_plate", {0, -20}, {330, 230}).Owner();

    Object& left = AddGroup(root, "Left", {0, 0}, {300, 400});
    seat.left = left;
    seat.leftRing =
        AddPicture(left, "FieldRing", "blackjack/bet_ring", {0, -20}, FIELD_SIZE + Vec2{40.f, 40.f}).Owner();
    // The left ring starts out transparent and the seat keeps a reference to it. The right field's
    // ring has no reference and simply shows with its slot.
    seat.leftRing->SetAlpha(0);
    // The empty sprite stops AddField from making a second ring; the left one was added just
    // above.
    seat.LeftBetField = AddField(left, "Field", seat, {0, -20}, FIELD_SIZE, BetFieldBlackjack::Kind::Left, {});
    seat.splitOffset = SPLIT_PLACES[std::size_t(id)].offset;
    seat.splitHandY = SPLIT_PLACES[std::size_t(id)].handY;
    seat.LeftHand = AddHand(left, seat, *seat.LeftBetField, {0, HAND_Y}, false);
    // Both slots start on the seat's middle, one over the other; `splitOffset` is the distance
    // that parts them for a split.
    Object& right = AddGroup(root, "Right", {0, 0}, {300, 400});
    seat.right = right;
    seat.RightBetField =
        AddField(right, "Field", seat, {0, -20}, FIELD_SIZE, BetFieldBlackjack::Kind::Right, "blackjack/bet_ring");
    seat.RightHand = AddHand(right, seat, *seat.RightBetField, {0, HAND_Y}, false);
    seat.insuranceBetField =
        AddField(root, "Insurance", seat, {150, -125}, {110, 80}, BetFieldBlackjack::Kind::Insurance, {});

    // The tag uses the seat's place a second time. This lines up with the plate only because
    // `table` and `labels` have the same middle and size, so a seat moved in one group must move
    // in the other.
    Object& tag = AddGroup(labels, "Seat" + std::to_string(id), SEAT_PLACES[std::size_t(id)], {420, 200});
    seat.textName = AddLabel(tag, "Name", "", {0, -125}, {330, 48}, Styles::Heading(34));
    Image& betPill = AddPicture(tag, "Bet", "kit/pill", {0, -172}, {250, 52});
    seat.bet = betPill.Owner();
    AddIcon(betPill.Owner(), "Icon", "item/coin", {-100, 0}, 46);
    seat.betText = AddLabel(betPill.Owner(), "Value", "0", {18, 1}, {190, 44}, Styles::Gold(32));
    Image& totalPill = AddPicture(tag, "Total", "kit/pill", {0, -222}, {210, 48});
    seat.total = totalPill.Owner();
    seat.totalText = AddLabel(totalPill.Owner(), "Value", "0", {0, 1}, {180, 40}, Styles::Plain(28));
    // An empty group that only marks a place, the same as the total's pill; move them together.
    seat.chipRack = AddGroup(tag, "Rack", {0, -222});

    FacedButton& button = AddRoundButton(tag, "SeatButton", "icon/plus", {0, 110}, 110, Tone::Green);
    // The id is captured by value because the press comes long after this call has returned.
    button.onClick.Connect(game, [&game, id] { game.multihand.PressedSeatButton(id); });
    seat.seatButton = button;
    // The morph is a child of the button's face, so it follows whatever the face does when
    // pressed.
    seat.animatedBtn = AddMorph(*button.face, 110);
    // Low enough to clear the shoe over the right seat, high enough to clear the seat's own button.
    Image& bubble = AddPanel(tag, "SeatBubble", {0, 230}, {560, 128}, "kit/panel_ivory");
    AddButton(bubble.Owner(), "You",
              {.text = Tr("bj_seat_you"), .at = {-135, 0}, .size = {250, 90}, .tone = Tone::Gold})
        .onClick.Connect(game, [&game, id] { game.multihand.PressedSeatChoice(id, true); });
    AddButton(bubble.Owner(), "Bot", {.text = Tr("bj_seat_bot"), .at = {135, 0}, .size = {250, 90}, .tone = Tone::Blue})
        .onClick.Connect(game, [&game, id] { game.multihand.PressedSeatChoice(id, false); });
    seat.seatBubble = bubble.Owner();
    return seat;
}

TimerBlackjack& AddTimer(Object& bar) {
    Object& root = AddGroup(bar, "Timer", {0, 0}, {520, 110});
    root.Dock(Edge::RIGHT, {-30, -6});
    TimerBlackjack& timer = root.Add<TimerBlackjack>();
    Object& ring = AddGroup(root, "Ring", {200, 0}, {100, 100});
    AddPicture(ring, "Face", "blackjack/timer_face", {0, 0}, {104, 104});
    for (int part = 0; part < TIMER_SEGMENTS; ++part) {
        // Part 0 is at the top and the rest follow clockwise, 30 degrees apart with twelve parts:
        // part 3 is at 0 degrees, on the right. `timerParts` keeps this order.
        const float angle = 90 - 360.f * float(part) / TIMER_SEGMENTS;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        Image& segment = AddPicture(ring, "Segment" + std::to_string(part), "blackjack/timer_segment",
                                    Vec2{std::cos(radians), std::sin(radians)} * 38.f, {14, 26});
        // The turn points each part away from the middle: 0 for the top one, −90 for the one on
        // the right. Its bottom edge therefore faces the middle, and the fill grows outwards from
        // there.
        segment.Owner().SetRotation(angle - 90);
        segment.SetFill(Image::Fill::FromBottom);
        timer.timerParts.push_back(segment);
    }
    Object& text = AddGroup(root, "Text", {-60, 0}, {400, 80});
    timer.textGroup = text;
    timer.textName = AddLabel(text, "Name", "", {0, 0}, {400, 70}, Styles::Heading(36, Align::Right));
    timer.time = TURN_TIME;
    timer.alertTime = ALERT_TIME;
    return timer;
}

/// A light that sweeps over the button's face now and then.
void AddShine(FacedButton& button, Sprite plate, Vec2 size) {
    // The mask takes the shape of the plate's picture, so the light is cut off at the button's
    // rounded ends. The caller must pass the same plate and size as the button has.
    Image& mask = AddPicture(*button.face, "ShineMask", std::move(plate), {0, 0}, size);
    mask.Owner().Add<Mask>(Mask::Shape::Graphic);
    // The light is taller than the plate, about 151 for a height of 116, so its upper and lower
    // ends stay outside the mask.
    Image& light = AddPicture(mask.Owner(), "Shine", "kit/shine", {0, 0}, {110, size.y * 1.3f});
    light.SetAlpha(0.55f);
    ButtonShineBlackjack& shine = button.Owner().Add<ButtonShineBlackjack>();
    shine.shine = light.Owner();
    shine.initialDelay = 1.5f;
    shine.delay = 2.5f;
}

FacedButton& AddBarButton(Object& parent, const char* name, const char* key, Vec2 at, Vec2 size, Tone tone) {
    return AddButton(parent, name, {.text = Tr(key), .at = at, .size = size, .tone = tone});
}

/// The table's rules, printed on the felt along its arcs: the payouts above the dotted line and the insurance in its
/// band. Each text is centred on its arc, turned to the arc's slope there and bent to its curve, so the words follow
/// the print's lines; the circles are those that touch the print's curves at the words' middles.
void AddFeltWords(Object& table) {
    TextStyle ink{.size = 30, .color = Palette::GOLD_LIGHT.WithAlpha(0.82f), .upperCase = true, .letterSpacing = 0.05f};
    TextStyle band = ink;
    band.size = 28;
    band.color = Palette::IVORY.WithAlpha(0.78f);
    // The bend is one over the circle's radius, so a larger radius gives flatter words. `band` was
    // copied from `ink` before this, which is why it needs a bend of its own.
    ink.bend = 1 / 1130.f;
    band.bend = 1 / 970.f;
    struct Words {
        const char* name;
        const char* key;
        Vec2 at;
        float angle;
        const TextStyle& style;
        float width; // The band's words end short of its printed diamonds.
    };
    // The arcs sag towards the middle: words on the left run downhill and have a negative angle,
    // words on the right run uphill and have a positive one. The insurance text stands twice,
    // mirrored about the middle.
    const Words words[]{
        {"BlackjackPays", "bj_felt_blackjack_pays", {-420, 222}, -22.9f, ink, 330},
        {"DealerStands", "bj_felt_dealer_stands", {400, 214}, 21.5f, ink, 370},
        {"InsurancePaysLeft", "bj_felt_insurance_pays", {-290, 53}, -20, band, 330},
        {"InsurancePaysRight", "bj_felt_insurance_pays", {290, 53}, 20, band, 330},
    };
    Object& felt = AddGroup(table, "FeltWords", {0, 0}, {1920, 1080});
    // The group spans the whole table, so it must not take presses meant for what lies beneath the
    // words.
    felt.SetBlocksInput(false);
    for (const Words& line : words)
        AddLabel(felt, line.name, Tr(line.key), line.at, {line.width, 40}, line.style).Owner().SetRotation(line.angle);
}

} // namespace

// Fills an empty scene in six sections whose order the references need: the seats take the
// controller and the labels, the chips take the bottom bar, and the tutorial takes the bar and the
// front layer.
void BuildBlackjackScene(Scene& scene) {
    // 1. The controller and its helpers, and the layers from the felt at the back to the popups in front. The bars
    //    and the table's content keep to the safe area.
    Object& canvas = scene.AddCanvas("Blackjack", SortingOrder::GAME);
    // This object shows nothing itself; it carries the controller, the helper, the time manager
    // and, at the end, the tutorial.
    Object& object = canvas.AddChild("Game");
    BlackjackController& game = object.Add<BlackjackController>();
    HelperBlackjack& helper = object.Add<HelperBlackjack>();
    auto& time = object.Add<TimeManagerBlackjack>();
    time.useSystemTime = true;

    Object& background = AddLayer(canvas, "Background");
    AddBackdrop(background, "Felt", "blackjack/felt");
    Object& content = AddLayer(canvas, "Content");
    Object& table = AddGroup(content, "Table", {0, 0}, {1920, 1080});
    AddPicture(table, "Print", "blackjack/print", {0, 70}, {1500, 560});
    AddFeltWords(table);
    // Added after the table, so names, amounts and seat buttons lie in front of the cards of each
    // seat.
    Object& labels = AddGroup(content, "Labels", {0, 0}, {1920, 1080});
    Object& topBar = AddBar(canvas, "TopBar", Edge::TOP, TOP_BAR_HEIGHT);
    Object& bottomBar = AddBar(canvas, "BottomBar", Edge::BOTTOM, BOTTOM_BAR_HEIGHT);
    Object& cutStage = AddLayer(canvas, "Cut");
    Object& tutorialOverlay = AddLayer(canvas, "TutorialOverlay");
    // The chips have the bottom bar's edge and height but a layer of their own, so they look like
    // part of the bar and can still lie above the tutorial's overlay.
    Object& chipBarLayer = canvas.AddChild("ChipBar").StretchAcross(Edge::BOTTOM, BOTTOM_BAR_HEIGHT);
    Object& front = AddLayer(canvas, "TutorialFront");
    Object& flights = AddLayer(canvas, "Flights");
    // What flies passes in front of the bars and the table, and must not catch presses on its way.
    flights.SetBlocksInput(false);
    Object& popups = AddLayer(canvas, "Popups");
    game.m_canvas = canvas.Get<Canvas>();
    game.m_background = background;
    game.m_content = content;
    game.m_topBar = topBar;
    game.m_bottomBar = bottomBar;
    helper.canvas = canvas;
    helper.popups = popups;
    // The bottom bar and the chip bar's layer belong in this list together: if only one kept to
    // the safe area, the chips would shift against the buttons beside them. The backdrop, shades,
    // flights and popups are not listed and keep the whole screen.
    for (Object* rect : {&content, &topBar, &bottomBar, &chipBarLayer}) helper.safeAreaTransforms.push_back(*rect);

    // 2. The dealer, the shoe and the tray, and the three seats with the overlay of their seat choice.
    Object& dealerRoot = AddGroup(table, "Dealer", DEALER_PLACE, {400, 300});
    // The dealer uses the same script as a seat but only its left side: the right hand, the
    // insurance field and the name and amount labels stay unset, so code that runs over all of
    // `players` has to allow for that.
    PlayerBlackjack& dealer = dealerRoot.Add<PlayerBlackjack>();
    dealer.id = DEALER_ID;
    dealer.type = PlayerBlackjack::Types::Dealer;
    Object& dealerSlot = AddGroup(dealerRoot, "Left", {0, 0}, {400, 300});
    dealer.left = dealerSlot;
    // AddHand needs a bet field to refer to, so the dealer gets one too, without a ring.
    dealer.LeftBetField =
        AddField(dealerSlot, "Field", dealer, {0, -200}, {100, 60}, BetFieldBlackjack::Kind::Left, {});
    dealer.LeftHand = AddHand(dealerSlot, dealer, *dealer.LeftBetField, {0, 0}, true);
    // Set after AddHand, which leaves the spacing of the seats' hands at the script's own values;
    // only the dealer's differs.
    dealer.LeftHand->cardStep = DEALER_CARD_STEP;
    dealer.LeftHand->maxSpread = DEALER_MAX_SPREAD;
    game.dealer = dealer;
    game.dealerRack = AddGroup(table, "DealerRack", {0, 380});
    AddPicture(table, "Rack", "blackjack/rack", {0, 380}, {460, 64});

    AddPicture(table, "TrayBox", "blackjack/tray", TRAY_PLACE + Vec2{0, -10}, {230, 200});
    Image& trayShadow = AddPicture(table, "TrayShadow", "blackjack/tray_well", TRAY_PLACE, {150, 130});
    Object& trayField = AddGroup(table, "TrayCards", TRAY_PLACE + Vec2{0, -20}, CARD_SIZE);
    // The discards lie behind the box's low front pane.
    AddPicture(table, "TrayFront", "blackjack/tray_front", TRAY_PLACE + Vec2{0, -10}, {230, 200});
    AddPicture(table, "ShoeBox", "blackjack/shoe", SHOE_PLACE + Vec2{-20, -6}, {300, 230});
    Object& shoeField = AddGroup(table, "ShoeCards", SHOE_PLACE + Vec2{-40, 6}, CARD_SIZE);
    AddPicture(table, "ShoeFront", "blackjack/shoe_front", SHOE_PLACE + Vec2{-70, -10}, {150, 200});
    // The shoe is layered like the tray, with the cards between box and front. This place comes
    // after the front and so lies before it, 130 to the left of the shoe's cards and 46 below
    // them.
    Object& outside = AddGroup(table, "ShoeOut", SHOE_PLACE + Vec2{-170, -40}, CARD_SIZE);

    // The blocker must be added before the seats: their tags then lie in front of it, so the
    // buttons of the seat choice still work while a press beside them goes to PressedOverlay.
    Image& seatOverlay = AddBlocker(labels, "SeatOverlay", CLEAR);
    seatOverlay.Owner().Add<Button>().onClick.Connect(game, [&game] { game.multihand.PressedOverlay(); });
    seatOverlay.Owner().SetActive(false);
    game.multihand.seatOverlay = seatOverlay.Owner();
    for (int id = 0; id < SEATS; ++id) game.players[std::size_t(id)] = AddSeat(table, labels, game, id);
    // A player's index in `players` is its id: the seats take 0 to 2 and the dealer 3.
    // `game.dealer` refers to this same object.
    game.players[DEALER_ID] = dealer;

    // 3. The card handler, with the cut's stage.
    Object& handlerObject = AddGroup(table, "CardHandler", {0, 0});
    CardHandlerBlackjack& handler = handlerObject.Add<CardHandlerBlackjack>();
    handler.shuffleSoundPlayer = handlerObject.Add<AudioSource>("blackjack/shuffle");
    // This group is added to the table after the seats, the tray and the shoe, so cards placed in
    // it lie in front of all of them.
    handler.cards = AddGroup(table, "Cards", {0, 0});
    handler.shoeField = shoeField;
    handler.trayField = trayField;
    handler.trayShadow = trayShadow;
    handler.outside = outside;
    Image& cutOverlay = AddBlocker(cutStage, "Overlay", Palette::SHADE);
    // The shade starts both transparent and inactive: the first lets it fade in from nothing, the
    // second keeps it from blocking the table before the cut.
    cutOverlay.SetAlpha(0);
    cutOverlay.Owner().SetActive(false);
    handler.overlay = cutOverlay;
    Object& spread = AddGroup(cutStage, "Spread", {0, -20}, {1600, 400});
    spread.SetActive(false);
    handler.spread = spread;
    handler.cardsLeft = AddGroup(spread, "PileLeft", {0, 0}, CARD_SIZE);
    handler.cardsRight = AddGroup(spread, "PileRight", {0, 0}, CARD_SIZE);
    Image& hand = AddPicture(cutStage, "Hand", "kit/pointer_hand", {0, 0}, {120, 120});
    hand.Owner().SetAlpha(0);
    handler.tutorialHand = hand.Owner().Add<TutorialHandBlackjack>();
    // Under the spread, the hand is hidden whenever the spread is inactive and moves along with
    // it.
    hand.Owner().SetParent(spread, false);
    handler.numberOfDecks = NUMBER_OF_DECKS;
    handler.maxCardsToCut = MAX_CARDS_TO_CUT;
    // The handler gets a function and not a finished card, so it can make as many as it needs
    // under the parent it chooses. The return type is spelt out because a lambda without it would
    // return a copy of the object.
    handler.cardTemplate = [](Object& parent) -> Object& { return AddCardTemplate(parent); };
    game.cardHandler = handler;

    // 4. The top bar.
    TopBarBlackjack& top = topBar.Add<TopBarBlackjack>();
    FacedButton& leave = AddRoundButton(topBar, "Lobby", "icon/home", {0, 0}, 100);
    // The left part of the bar is placed from the screen's left edge and not from the bar's
    // middle, so it stays in the corner on wider screens.
    leave.Owner().Dock(Edge::LEFT, {28, -6});
    leave.onClick.Connect(game, &BlackjackController::PressedBtnLobby);
    top.buttonLobby = leave.Owner();
    Label& money = AddCounter(topBar, "Money", {0, 0}, {430, 84});
    // AddCounter returns the inner label, so it is the label's parent, the whole counter, that
    // gets docked. From 160 a width of 430 ends at 590, short of the diamonds at 620.
    money.Owner().Parent()->Dock(Edge::LEFT, {160, -6});
    top.moneyText = money;
    // The icon is looked up by its name, so this relies on AddCounter calling it "Icon".
    top.chipRack = money.Owner().Parent()->Child("Icon");
    Label& diamonds = AddCounter(topBar, "Diamonds", {0, 0}, {260, 84}, "item/diamond");
    diamonds.Owner().Parent()->Dock(Edge::LEFT, {620, -6});
    // The game screen's total is the top bar's money, which the table then keeps up to date.
    game.m_total = money;
    game.m_diamonds = diamonds;
    top.timer = AddTimer(topBar);
    game.topBar = top;

    // 5. The betting bar: the betting and playing buttons, and the chip bar.
    BottomBarBlackjack& bar = bottomBar.Add<BottomBarBlackjack>();
    Object& betButtons = AddGroup(bottomBar, "Bets", {0, 0}, {1920, BOTTOM_BAR_HEIGHT});
    bar.betButtons = betButtons;
    const Vec2 small{150, 96};
    bar.buttonLastBet = AddBarButton(betButtons, "LastBet", "bj_last_bet", {-860, -4}, small, Tone::Violet);
    bar.buttonUndoBet = AddBarButton(betButtons, "Undo", "undo", {-700, -4}, small, Tone::Violet);
    bar.buttonClearBet = AddBarButton(betButtons, "Clear", "clear", {-540, -4}, small, Tone::Violet);
    bar.buttonPlayerReady = AddBarButton(betButtons, "Deal", "bj_deal", {790, -4}, {290, 116}, Tone::Green);
    // Next hand has the same place and size as Deal, so only one of the two can usefully show at a
    // time.
    bar.buttonNextHand = AddBarButton(betButtons, "NextHand", "bj_next_hand", {790, -4}, {290, 116}, Tone::Gold);
    // Plate and size repeat those of the Deal button; if its tone or size changes, this line must
    // follow.
    AddShine(*bar.buttonPlayerReady, "kit/button_green", {290, 116});
    bar.buttonLastBet->onClick.Connect(bar, &BottomBarBlackjack::LastBet);
    bar.buttonUndoBet->onClick.Connect(bar, &BottomBarBlackjack::UndoBet);
    bar.buttonClearBet->onClick.Connect(bar, &BottomBarBlackjack::ClearBet);
    // A lambda is needed here because PlayerReady takes an argument that the press does not bring.
    bar.buttonPlayerReady->onClick.Connect(bar, [&bar] { bar.PlayerReady(false); });
    bar.buttonNextHand->onClick.Connect(bar, &BottomBarBlackjack::NextHand);
    Object& play = AddGroup(bottomBar, "Play", {0, 0}, {1920, BOTTOM_BAR_HEIGHT});
    bar.gameplayButtons = play;
    const Vec2 big{300, 116};
    bar.buttonHit = AddBarButton(play, "Hit", "bj_hit", {-340, -4}, big, Tone::Green);
    bar.buttonStand = AddBarButton(play, "Stand", "bj_stand", {0, -4}, big, Tone::Red);
    bar.buttonDoubleDown = AddBarButton(play, "Double", "bj_double", {340, -4}, big, Tone::Gold);
    bar.buttonHit->onClick.Connect(bar, &BottomBarBlackjack::Hit);
    bar.buttonStand->onClick.Connect(bar, &BottomBarBlackjack::Stand);
    bar.buttonDoubleDown->onClick.Connect(bar, &BottomBarBlackjack::DoubleDown);
    // The screen opens with the betting buttons. The playing ones reach from −490 to 490, across
    // the end of Clear at −465 and the chips' place, so the two sets must take turns.
    play.SetActive(false);

    // The chip bar lies over the tutorial's shade.
    Object& chipBar = AddGroup(chipBarLayer, "Chips", {0, 0}, {1920, BOTTOM_BAR_HEIGHT});
    bar.chipSpacing = 140;
    // The view is five chips wide, 5 × 140 = 700, and must agree with `visibleChipCount` below.
    const float viewWidth = 5 * bar.chipSpacing;
    const float viewX = -20;
    // The tray runs from −455 to 415. That leaves 10 to the end of Clear at −465, which is why the
    // view's middle is shifted by −20 and cannot go much further left.
    AddPicture(chipBar, "Tray", "blackjack/chip_tray", {viewX, -2}, {viewWidth + 170, 150});
    Object& view = AddGroup(chipBar, "View", {viewX, 0}, {viewWidth, BOTTOM_BAR_HEIGHT});
    view.Add<Mask>();
    Object& contentRow = AddGroup(view, "Row", {0, 0}, {bar.chipSpacing * CHIP_COUNT, BOTTOM_BAR_HEIGHT});
    // Anchored and turned about its left end, the row starts with chip 0 at the view's left edge,
    // and chips that do not fit run out to the right, where the mask hides them.
    contentRow.Anchor(Edge::LEFT).SetPivot(Edge::LEFT);
    for (int id = 0; id < CHIP_COUNT; ++id) {
        // Places count from the row's middle, and each chip stands in the middle of its own cell
        // of 140. A row of eight, for example, would be 1120 wide, with chip 0 at −560 + 70 =
        // −490.
        const Vec2 at{-bar.chipSpacing * CHIP_COUNT / 2 + bar.chipSpacing * (float(id) + 0.5f), 0};
        Image& shadow = AddPicture(contentRow, ChipName(id) + "Shadow", "kit/shadow", at + Vec2{5, -9},
                                   Vec2{BAR_CHIP_SIDE, BAR_CHIP_SIDE} * 1.18f);
        Image& glow = AddGlow(contentRow, ChipName(id) + "Glow", at, Vec2{BAR_CHIP_SIDE, BAR_CHIP_SIDE} * 1.5f);
        glow.Owner().SetActive(false);
        // Shadow and glow are wider than the chip, so they would otherwise take presses beside it.
        // Both are added before the chip and so lie behind it.
        shadow.SetBlocksInput(false);
        glow.SetBlocksInput(false);
        Image& image = AddChip(contentRow, ChipName(id), id, BAR_CHIP_SIDE, at);
        ChipBlackjack& chip = image.Owner().Add<ChipBlackjack>();
        chip.picture = image;
        chip.shadow = shadow;
        chip.glow = glow;
        chip.ID = id;
        chip.Value = CHIP_VALUES[std::size_t(id)];
        BarChipBlackjack& control = image.Owner().Add<BarChipBlackjack>();
        control.chip = chip;
        control.bar = bar;
        // `chip` is a reference, so the capture binds to the script itself and not to a variable
        // of this loop; it stays valid as long as the chip's object lives.
        control.onClick.Connect(bar, [&bar, &chip] { bar.PressedChip(chip); });
        // Chips are added in the order of their ids, so a chip's index in this list equals its ID.
        bar.chips.push_back(chip);
    }
    ScrollView& scroll = view.Add<ScrollView>(Axis::Horizontal);
    scroll.content = contentRow;
    // Clamped scrolling stops at the row's ends, so the chips cannot be dragged out of the view
    // altogether.
    scroll.movement = ScrollView::Movement::Clamped;
    bar.chipBarScrollRect = scroll;
    bar.chipBarContent = contentRow;
    bar.visibleChipCount = 5;
    FacedButton& leftArrow = AddPressable(chipBar, "ScrollLeft", {viewX - viewWidth / 2 - 44, -2}, {72, 130});
    AddIcon(*leftArrow.face, "Icon", "icon/left", {0, 0}, 54, Palette::GOLD_LIGHT);
    leftArrow.onClick.Connect(bar, [&bar] { bar.ScrollBy(-3); });
    FacedButton& rightArrow = AddPressable(chipBar, "ScrollRight", {viewX + viewWidth / 2 + 44, -2}, {72, 130});
    AddIcon(*rightArrow.face, "Icon", "icon/right", {0, 0}, 54, Palette::GOLD_LIGHT);
    rightArrow.onClick.Connect(bar, [&bar] { bar.ScrollBy(3); });
    bar.leftScrollButton = leftArrow;
    bar.rightScrollButton = rightArrow;
    // The all-in chip stands outside the masked view, so it stays in place while the others
    // scroll. Its socket runs from 435 to 585, between the tray's end at 415 and the Deal button,
    // which starts at 645.
    AddPicture(chipBar, "AllInSocket", "blackjack/socket", {viewX + viewWidth / 2 + 180, -2}, {150, 150});
    Image& allIn = AddChip(chipBar, "AllIn", Chips::CHIP_ALLIN_ID, BAR_CHIP_SIDE, {viewX + viewWidth / 2 + 180, -2});
    ChipBlackjack& allInChip = allIn.Owner().Add<ChipBlackjack>();
    allInChip.picture = allIn;
    // Two constants are used for this chip: the one above picks its picture, this one is the ID
    // that the script carries. It gets no Value here; the AllIn flag marks it instead.
    allInChip.ID = ALL_IN_ID;
    allInChip.AllIn = true;
    BarChipBlackjack& allInControl = allIn.Owner().Add<BarChipBlackjack>();
    allInControl.chip = allInChip;
    allInControl.bar = bar;
    allInControl.onClick.Connect(bar, [&bar, &allInChip] { bar.PressedChip(allInChip); });
    // Kept apart from `bar.chips`, so loops over the chips in the row do not meet it.
    bar.allInChip = allInChip;
    game.bottomBar = bar;

    // 6. The tutorial.
    TutorialBlackjack& tutorial = object.Add<TutorialBlackjack>();
    Image& shade = AddBlocker(tutorialOverlay, "Shade", Palette::SHADE);
    // Inactive from the start, so outside the tutorial the shade neither darkens the table nor
    // blocks its presses.
    shade.Owner().SetActive(false);
    tutorial.overlay = shade;
    // The front layer is above both the shade and the chip bar, so what is put into it shows
    // undimmed.
    tutorial.front = front;
    Image& glow = AddGlow(front, "Glow", {0, 0}, {300, 300});
    glow.Owner().SetActive(false);
    tutorial.glow = glow;
    // Added after the glow, so the arrow is never covered by it when both point at one place.
    Image& arrow = AddPicture(front, "Arrow", "kit/pointer_arrow", {0, 0}, {96, 120});
    arrow.Owner().SetActive(false);
    tutorial.arrow = arrow.Owner();
    tutorial.bottomBar = bar;
    tutorial.chipValue = TUTORIAL_CHIP_VALUE;
    game.tutorial = tutorial;
}

} // namespace Quorvel::Casino
