#include "poker/seats/scene/seats_scene.h"

#include "poker/seats/scene/popups_scene.h"

#include "core/avatar/avatar_view.h"
#include "core/defs/aspect_steps.h"
#include "core/widgets/pulses.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shared_text_size.h"
#include "kit/buttons.h"
#include "kit/cards.h"
#include "kit/gauges.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/controls/re_buy_list_script.h"
#include "poker/seats/croupier_script.h"
#include "poker/seats/dialogs/chip_leader_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/dialogs/hint.h"
#include "poker/seats/emoji/emoji_list_script.h"
#include "poker/seats/emoji/emoji_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/seat/zzz_script.h"
#include "poker/seats/sounds_script.h"

#include <fmt/core.h>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using Layout::Pose;

namespace {

constexpr float AVATAR = 140;
constexpr Vec2 STACK{0, -130};
/// The player's seat stands this much higher than the screen-shape table says, to keep its stack on the screen.
constexpr float SEAT0_LIFT = 75;

/// The seat's place on the table, and where its bet and its chips lie, for a seat on the left of the table. Seats on
/// the right mirror them.
struct SeatSpot {
    Vec2 at;
    Vec2 bet;
    Vec2 gameChip;
};

constexpr BySeat<SeatSpot> SPOTS{{{{0, -400}, {-215, 40}, {345, 40}},
                                  {{-720, -140}, {245, 80}, {225, -30}},
                                  {{-560, 225}, {250, -70}, {175, -135}},
                                  {{560, 225}, {-250, -70}, {-175, -135}},
                                  {{720, -140}, {-245, 80}, {-225, -30}}}};

float PlayerSeatHeight() {
    return AspectSteps::Now(AspectSteps::Row::PokerSeatY);
}

SeatPlaces PlacesOf(int seat) {
    const float side = seat < 3 ? 1 : -1;
    const SeatSpot& spot = SPOTS[seat];
    SeatPlaces places;
    if (seat == PLAYER_ID) {
        // The player's own cards are large, beside the avatar.
        places.shownCards = {{{{150, 12}, 6}, {{248, 12}, -6}, {{346, 12}, -10}, {{444, 12}, -12}}};
        places.hiddenCards = {{{{150, 12}, 6}, {{248, 12}, -6}}};
    } else {
        places.shownCards = {{{{side * 138, 8}, side * 5},
                              {{side * 226, 8}, -side * 5},
                              {{side * 314, 8}, -side * 8},
                              {{side * 402, 8}, -side * 10}}};
        places.hiddenCards = {{{{side * 112, 14}, side * 10}, {{side * 150, 8}, -side * 4}}};
    }
    places.bet = spot.bet;
    places.gameChip = spot.gameChip;
    places.playersOrder = {-side * 64, 62};
    places.totalMain = STACK;
    return places;
}

/// An overlay that closes a list leaves the controls below free, so that they can confirm or close it themselves.
void KeepBarFree(Object& overlay) {
    overlay.SetAnchors(Edge::BOTTOM_LEFT, Edge::TOP_RIGHT).SetPivot(Edge::TOP).SetAnchoredPosition({0, 0});
    overlay.SetSizeDelta({0, -BOTTOM_BAR_HEIGHT});
}

Label& AddPlate(Object& parent, std::string name, Vec2 at, Vec2 size, const TextStyle& style) {
    Image& plate = AddPicture(parent, std::move(name), "poker/seats/plate", at, size);
    return AddLabel(plate.Owner(), "Text", "", {0, 1}, size - Vec2{28, 6}, style);
}

WaitingCounterScript& AddRing(Object& parent, std::string name, WaitingCounterScript::Type type, Color color,
                              float side) {
    Object& object = AddGroup(parent, std::move(name), {0, 0}, {side, side});
    auto& ring = object.Add<WaitingCounterScript>(type);
    Image& fill = AddPicture(object, "Fill", "poker/seats/timer_ring", {0, 0}, {side, side}, color);
    fill.SetFill(Image::Fill::Clockwise);
    ring.imgWaitingCounterMask = fill;
    ring.waitingCounterFrame =
        AddPicture(object, "Frame", "poker/seats/timer_frame", {0, 0}, Vec2{side, side} * 1.1f, color).Owner();
    return ring;
}

/// The chips in front of a seat, which slide out of its stack.
BetPile& AddBetPile(Object& seat, const SeatPlaces& places, bool right) {
    Object& object = AddGroup(seat, "Bet", {0, 0});
    BetPile& pile = object.Add<BetPile>();
    Object& content = AddGroup(object, "Content", places.bet, {180, 60});
    pile.betContent = content;
    const float side = right ? 1 : -1;
    pile.betContainer = AddIcon(content, "Chips", "poker/seats/chip_stack", {-side * 44, 4}, 58).Owner();
    Label& value = AddLabel(content, "Value", "", {side * 70, 0}, {150, 40},
                            Styles::Outlined(28, right ? Align::Left : Align::Right));
    pile.betValue = value.Owner().Add<CountingAmount>();
    pile.betPlayersChip = AddIcon(content, "PotChip", "poker/table/pot_chip_0", {-side * 44, 4}, 50).Owner();
    pile.tempChipIcon = AddIcon(object, "FlyingChip", "poker/table/pot_chip_2", STACK, 46).Owner();
    pile.betDefaultPos = STACK;
    pile.betChipIconDefaultPos = STACK;
    pile.betMainPos = places.bet;
    pile.betPlayersChipPos = {-side * 44, 4};
    return pile;
}

SeatWarnings& AddWarnings(Object& seat, BetPile& pile, bool right) {
    SeatWarnings& warnings = seat.Add<SeatWarnings>();
    Object& content = *pile.betContent;
    warnings.betInfo = pile.betValue->Owner();
    const float side = right ? 1 : -1;
    const auto addWarning = [&](const char* name, Sprite frame, const Caption& caption) -> Label& {
        // Wide and tall enough for a caption at the smallest readable size over the amount; with its pulse it stays
        // clear of the chips beside the amount.
        Object& warning = AddGroup(content, name, {side * 96, 0}, {184, 76}).SetActive(false);
        auto& pulse = AddPicture(warning, "Pulse", "poker/seats/frame_pulse", {0, 0}, {212, 104}, Palette::GOLD)
                          .Owner()
                          .Add<EndlessFadeScript>();
        pulse.minAlpha = 0.2f;
        pulse.steps = 30;
        AddPicture(warning, "Plate", frame, {0, 0}, {184, 76});
        AddLabel(warning, "Caption", caption, {0, 19}, {156, 28}, Styles::Heading(24)).Owner();
        return AddLabel(warning, "Value", "", {0, -11}, {164, 36}, Styles::Gold(28));
    };
    warnings.raiseWarningValue = addWarning("RaiseWarning", "poker/seats/warning", Tr("poker_raise"));
    warnings.raiseWarning = warnings.raiseWarningValue->Owner().Parent();
    warnings.allInWarningValue = addWarning("AllInWarning", "poker/seats/warning", Tr("poker_all_in"));
    warnings.allInWarning = warnings.allInWarningValue->Owner().Parent();

    Object& badge = AddPicture(seat, "AllIn", "poker/seats/warning", {0, 92}, {150, 50}).Owner().SetActive(false);
    AddLabel(badge, "Text", Tr("poker_all_in"), {0, 1}, {130, 40}, Styles::Heading(26));
    warnings.allInWarningMain = badge;
    return warnings;
}

/// An overlay of the player's seat with a ring that runs out.
SeatCountdown& AddCountdown(Object& seat, std::string name, WaitingCounterScript::Type type, const char* key) {
    Object& overlay = AddGroup(seat, std::move(name), {0, 0}, {AVATAR, AVATAR}).SetActive(false);
    SeatCountdown& countdown = overlay.Add<SeatCountdown>();
    AddPicture(overlay, "Dark", "poker/seats/dark_disc", {0, 0}, {168, 168});
    countdown.ring = AddRing(overlay, "Ring", type, Palette::LOSS, 184);
    AddLabel(overlay, "Caption", Tr(key), {0, 0}, {150, 70},
             {.size = 26, .align = Align::Center, .wrap = true, .outline = 0.07f, .shadow = true});
    return countdown;
}

PlayerScript& AddSeat(Object& layer, int id, FacedButton*& backButton) {
    // 1. The seat at its spot; the player's own sits as high as the bottom bar allows. Each seat has a colour of its
    //    own for its name and its turn's ring, so that a glance tells whose turn it is.
    const bool right = id < 3;
    const SeatPlaces places = PlacesOf(id);
    Object& object = AddGroup(layer, fmt::format("Seat{}", id), SPOTS[id].at, {AVATAR, AVATAR});
    PlayerScript& seat = object.Add<PlayerScript>(id);
    seat.places = places;
    const Color color = std::array{Color::Hex(0xffd34a), Color::Hex(0x5fe08a), Color::Hex(0xffa14a),
                                   Color::Hex(0x62b4ff), Color::Hex(0xc48bff)}[id];

    // 2. The portrait in its rim, the ring that counts the turn down, and the darkening of a seat out of the hand.
    AddPicture(object, "Backing", "poker/seats/avatar_backing", {0, 0}, {AVATAR, AVATAR});
    Object& portrait = AddPicture(object, "Portrait", "poker/seats/avatar_mask", {0, 0}, {AVATAR, AVATAR}).Owner();
    portrait.Add<Mask>(Mask::Shape::Graphic);
    seat.scriptGameAvatar = AvatarView::AddTo(portrait, "Avatar", {0, -6}, AVATAR * 1.1f);
    AddPicture(object, "Rim", "poker/seats/avatar_ring", {0, 0}, {164, 164});
    seat.waitingCounter = AddRing(object, "Timer", WaitingCounterScript::Type::Normal, color, 182);
    seat.darkEffect = AddPicture(object, "Dark", "poker/seats/dark_disc", {0, 0}, {168, 168}).Owner();

    // 3. The name and the stack under it, then the bet in front of the seat, on the table's side of it.
    seat.playersName = AddPlate(object, "Name", {0, -90}, {220, 46}, Styles::Plain(26));
    seat.playersName->SetColor(color);
    Object& stack = AddGroup(object, "Stack", STACK, {220, 40});
    AddIcon(stack, "Chip", "poker/table/pot_chip_2", {-92, 0}, 38);
    seat.totalValueText =
        AddLabel(stack, "Value", "", {14, 0}, {180, 38}, Styles::Gold(30)).Owner().Add<CountingAmount>();

    BetPile& pile = AddBetPile(object, places, right);
    seat.betMain = pile;
    seat.warnings = AddWarnings(object, pile, right);

    // 4. The bubbles over the seat: the last action, and the dots of a player thinking.
    Label& action = AddBubble(object, "Action", "", {0, 106}, {180, 68});
    action.SetStyle(Styles::Ink(28));
    seat.textAction = action;
    seat.actionInfoMain = action.Owner().Parent();
    Label& waiting = AddBubble(object, "Waiting", "• • •", {0, 106}, {130, 66});
    waiting.SetStyle(Styles::Ink(30));
    seat.waitingInfo = waiting.Owner().Parent();

    // 5. Only the player's own seat: the countdowns of being out of chips or away, the way back, and the emoji.
    if (id == PLAYER_ID) {
        seat.outOfChips =
            AddCountdown(object, "OutOfChips", WaitingCounterScript::Type::OutOfChips, "poker_out_of_chips");
        SeatCountdown& away = AddCountdown(object, "Away", WaitingCounterScript::Type::AwayFromKeyboard, "poker_away");
        seat.awayFromKeyboard = away;
        Object& zzz = AddGroup(away.Owner(), "Zzz", {62, 78});
        for (int letter = 0; letter < 3; ++letter)
            AddIcon(zzz, "Z", "poker/seats/zzz", {float(letter) * 22, float(letter) * 24}, 26.f + 8 * float(letter));
        seat.awayFromKeyboardZzz = zzz.Add<ZzzScript>();
        // Beside the seat, where the cards of a hand would lie, so that the name and the stack stay in view.
        FacedButton& back =
            AddButton(away.Owner(), "Return",
                      {.text = Tr("poker_back"), .at = {230, -10}, .size = {230, 80}, .tone = Tone::Green});
        back.onClick.Connect(seat, &PlayerScript::PressedBtnReturnToKeyboard);
        backButton = &back;
        // Low on the left, clear of the turn's ring, the name, the bet in front of the seat and the bet picker.
        FacedButton& emoji = AddRoundButton(object, "Emoji", "icon/smile", {-126, -42}, 76, Tone::Gold);
        seat.emoticonBtn = emoji.Owner();
        for (SeatCountdown* countdown : {seat.outOfChips.Get(), &away})
            countdown->onEnded.Connect(seat, [&seat] { seat.onCountdownEnded.Raise(); });
        // The name stays readable over the countdowns' rings, as it does over the turn's.
        seat.playersName->Owner().Parent()->SetAsLastSibling();
    }
    return seat;
}

PlayersControllerScript& AddSeats(Object& layer) {
    PlayersControllerScript& players = layer.Add<PlayersControllerScript>();
    // The glow that asks the player to answer a raise, round their own seat: a soft light with no hard edge, so that it
    // never reads as an outline drawn across the felt and its rim.
    Object& frames = AddGroup(layer, "WarningFrame", {0, 0}, {820, 250});
    Object& pulse = AddGroup(frames, "Pulse", {0, 0}, {820, 250});
    auto& fade = pulse.Add<EndlessFadeScript>();
    fade.minAlpha = 0.25f;
    fade.steps = 30;
    players.raiseFrame =
        AddPicture(pulse, "Raise", "poker/seats/warning_glow", {0, 0}, {820, 250}, Palette::GOLD).Owner();
    players.allInFrame =
        AddPicture(pulse, "AllIn", "poker/seats/warning_glow", {0, 0}, {820, 250}, Palette::LOSS).Owner();
    players.warningFrames = frames;

    FacedButton* back = nullptr;
    for (int id = 0; id < MAX_PLAYERS; ++id) players.players[id] = AddSeat(layer, id, back);
    // The player's seat and its glow sit as high as the bottom bar allows at the screen's shape.
    Screen::LayOut(frames, [&frames, &seat = players.players[PLAYER_ID]->Owner()] {
        seat.SetAnchoredY(PlayerSeatHeight() + SEAT0_LIFT);
        frames.SetAnchoredY(PlayerSeatHeight() + SEAT0_LIFT + 20);
    });
    for (int rank = 0; rank < MAX_PLAYERS; ++rank) {
        Object& chip = AddIcon(layer, fmt::format("Rank{}", rank + 1), "poker/seats/order_chip", {0, 0}, 50).Owner();
        AddLabel(chip, "Number", std::to_string(rank + 1), {0, 1}, {30, 30}, Styles::Gold(26));
        players.playersOrderChips[rank] = chip;
    }
    return players;
}

GameControlsBtn& AddControl(Object& row, std::string name, float x, std::vector<std::string> keys, Tone tone,
                            bool indirect) {
    FacedButton& button = AddButton(row, std::move(name), {.text = "", .at = {x, 0}, .size = {236, 96}, .tone = tone});
    GameControlsBtn& control = button.Owner().Add<GameControlsBtn>();
    control.label = button.label;
    control.textKeys = std::move(keys);
    if (indirect) {
        button.label->Owner().SetAnchoredX(22).SetSize({160, 70});
        // A gold-rimmed box that the choice ticks.
        AddPicture(*button.face, "Box", "poker/seats/check_box", {-86, 2}, {48, 48});
        control.indirectSelector =
            AddIcon(*button.face, "Tick", "icon/check", {-84, 6}, 44, Palette::GAIN).Owner().SetActive(false);
    }
    return control;
}

GameControls& AddControls(Object& bar, Object& popups, SoundsScript& sounds) {
    // Two rows of three in one place on the bar, shown in turn: the direct actions on the player's turn, and the
    // choices made ahead of it while others act.
    // 1. Fold, check or call, bet or raise, with the bubble that tells the amount to call.
    GameControls& controls = bar.Add<GameControls>();
    controls.sounds = sounds;
    constexpr float ROW_X = -410;
    constexpr float STEP = 252;
    const std::vector<std::string> direct{"poker_fold", "poker_check", "poker_call",
                                          "poker_bet",  "poker_raise", "poker_confirm"};
    Object& directRow = AddGroup(bar, "Direct", {0, 0}, {780, 120});
    directRow.Anchor(Edge::RIGHT, {ROW_X, 0});
    controls.gameControlsDirect = directRow;
    constexpr std::array TONES{Tone::Red, Tone::Violet, Tone::Green};
    for (int id = 0; id < GameControls::BUTTONS; ++id) {
        GameControlsBtn& button = AddControl(directRow, std::array{"Fold", "CheckCall", "BetRaise"}[id],
                                             float(id - 1) * STEP, direct, TONES[id], false);
        button.Owner().Get<FacedButton>().onClick.Connect(controls,
                                                          [&controls, id] { controls.PressedGameControlDirect(id); });
        controls.gameControlDirectBtn[id] = button;
    }
    Label& call = AddBubble(directRow, "CallDialog", "+0", {0, 112}, {240, 68});
    call.SetStyle(Styles::Ink(30));
    controls.textCallDialogValue = call;
    controls.callDialog = call.Owner().Parent();

    // 2. Check or fold, check, call any: ticked now, played when the turn comes.
    const std::vector<std::string> indirect{"poker_check_fold", "poker_check", "poker_call_any"};
    Object& indirectRow = AddGroup(bar, "Indirect", {0, 0}, {780, 120});
    indirectRow.Anchor(Edge::RIGHT, {ROW_X, 0});
    controls.gameControlsIndirect = indirectRow;
    // The three choices read as one row: one size of letters, on two lines where a choice needs them.
    SharedTextSize& indirectText = indirectRow.Add<SharedTextSize>();
    for (int id = 0; id < GameControls::BUTTONS; ++id) {
        GameControlsBtn& button = AddControl(indirectRow, std::array{"CheckFold", "Check", "CallAny"}[id],
                                             float(id - 1) * STEP, indirect, Tone::Violet, true);
        indirectText.Add(*button.label);
        button.Owner().Get<FacedButton>().onClick.Connect(controls,
                                                          [&controls, id] { controls.PressedGameControlIndirect(id); });
        controls.gameControlIndirectBtn[id] = button;
    }
    (void)popups;
    return controls;
}

/// As large as the corner left of the player's seat allows on the lowest screens, beside the hand rankings button.
constexpr Vec2 PICKER_SIZE{260, 308};
/// The chosen row in full and half of each of its neighbours, as on a wheel.
constexpr float WHEEL_ROWS = 2;
/// The all-in button or the title over the wheel, and the caption under it.
constexpr float PICKER_HEAD = 74, PICKER_CAPTION = 30;
/// What a picker keeps between itself and what it must leave in sight: a chip, a card, a button, the screen's edge.
constexpr float PICKER_CLEARANCE = 16;
/// The half side of the dealer's and the blinds' chips that lie in front of a seat.
constexpr float GAME_CHIP_HALF = 30;

/// The bet picker lies beside the raise button that confirms it where the screen is wide enough to leave the seats on
/// the right clear. Otherwise, and the re-buy picker always, it lies in the corner left of the player's seat: left of
/// the bet in front of the player, below the chip in front of seat 1, and clear of the hand rankings button.
void PlacePicker(Object& panel, bool byRaiseButton) {
    const float halfWidth = std::max(960.f, 540 * Screen::Aspect());
    constexpr float RIGHT_SEATS_EDGE = 840;
    if (byRaiseButton && halfWidth - RIGHT_SEATS_EDGE >= PICKER_SIZE.x + 30)
        return void(panel.Anchor(Edge::RIGHT, {-PICKER_SIZE.x / 2 - 24, 60}));
    const SeatSpot& player = SPOTS[PLAYER_ID];
    const SeatSpot& left = SPOTS[1];
    constexpr float BET_CHIPS_HALF = 29;
    const float right = player.at.x + player.bet.x - 44 - BET_CHIPS_HALF - PICKER_CLEARANCE;
    const float top = left.at.y + left.gameChip.y - GAME_CHIP_HALF - PICKER_CLEARANCE;
    panel.Anchor(Edge::CENTER, {right - PICKER_SIZE.x / 2, top - PICKER_SIZE.y / 2});
}

/// The wheel of amounts of a picker, with an all-in button on top for the bet picker.
template <class List>
List& AddAmountList(Object& popups, const char* name, SoundsScript& sounds) {
    constexpr bool BET = std::is_same_v<List, BetListScript>;
    Object& layer = AddLayer(popups, name);
    List& list = layer.Add<List>();
    list.sounds = sounds;
    Image& overlay = AddBlocker(layer, "Overlay", CLEAR);
    KeepBarFree(overlay.Owner());
    if constexpr (BET)
        overlay.Owner().Add<EventTrigger>().onClick.Connect(list, &BetListScript::PressedBetListOverlay);
    else
        overlay.Owner().Add<EventTrigger>().onClick.Connect(list, &ReBuyListScript::PressedReBuyOverlay);
    list.overlay = overlay.Owner();

    Object& panel = AddPanel(layer, "Panel", {0, 0}, PICKER_SIZE).Owner();
    // The re-buy picker has no button of its own to confirm it, so it stays by the player's seat.
    PlacePicker(panel, BET);
    Screen::Reshaped().Connect(panel, [&panel] { PlacePicker(panel, BET); });
    list.dialog = panel;
    constexpr float TOP = PICKER_SIZE.y / 2;
    constexpr float INNER = PICKER_SIZE.x - 24;
    // The rim's width, and the room kept inside it.
    constexpr float EDGE = 14;
    constexpr float HEAD = TOP - EDGE - PICKER_HEAD / 2;
    if constexpr (BET) {
        FacedButton& allIn =
            AddButton(panel, "AllIn",
                      {.text = Tr("poker_all_in"), .at = {0, HEAD}, .size = {INNER, PICKER_HEAD}, .tone = Tone::Red});
        allIn.onClick.Connect(list, &BetListScript::PressedBtnAllIn);
        list.btnAllIn = allIn.Owner();
    } else {
        AddLabel(panel, "Title", Tr("poker_chips"), {0, HEAD}, {INNER, 56}, Styles::Heading(36));
    }

    constexpr float WHEEL = TOP - EDGE - PICKER_HEAD - 6 - AmountList::ROW_PITCH * WHEEL_ROWS / 2;
    // A dark band in a gold rim marks the chosen row, so that its gold amount stands out rather than melting in.
    Object& selector = AddPicture(panel, "Selector", "kit/well", {0, WHEEL}, {INNER + 6, AmountList::ROW_PITCH - 2},
                                  Palette::NIGHT_DEEP)
                           .Owner();
    AddPicture(selector, "Rim", "kit/frame_glow", {0, 0}, {INNER + 34, AmountList::ROW_PITCH + 22}, Palette::GOLD);
    Object& view = AddGroup(panel, "Wheel", {0, WHEEL}, {INNER + 16, AmountList::ROW_PITCH * WHEEL_ROWS});
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>(Axis::Vertical);
    scroll.movement = ScrollView::Movement::Clamped;
    Object& content = AddGroup(view, "Rows", {0, 0}, {INNER + 16, 0});
    content.SetAnchors(Edge::TOP, Edge::TOP).SetPivot(Edge::TOP).SetAnchoredPosition({0, 0});
    scroll.content = content;
    list.scrollRect = scroll;
    list.content = content;
    list.rowTemplate = [](Object& parent) -> Object& {
        FacedButton& row = AddPressable(parent, "Row", {0, 0}, {INNER, AmountList::ROW_PITCH - 4});
        row.Owner().SetAnchors(Edge::TOP, Edge::TOP);
        AddLabel(*row.face, "Amount", "", {0, 0}, {INNER - 14, AmountList::ROW_PITCH - 10}, Styles::Gold(36));
        return row.Owner();
    };
    // A gold line sets the caption off from the wheel, and the rim keeps its distance.
    constexpr float CAPTION = -TOP + EDGE + 4 + PICKER_CAPTION / 2;
    AddPicture(panel, "Divider", "kit/divider", {0, CAPTION + PICKER_CAPTION / 2 + 5}, {INNER - 40, 3});
    AddLabel(panel, "Caption", Tr("poker_choose_bet"), {0, CAPTION}, {PICKER_SIZE.x - 16, PICKER_CAPTION},
             Styles::Muted(24));
    return list;
}

HandRankingsScript& AddHandRankings(Object& bar, Object& popups, SoundsScript& sounds, BetListScript& betList) {
    // 1. A clear overlay that closes the list when tapped anywhere but the bottom bar.
    Object& layer = AddLayer(popups, "HandRankings");
    HandRankingsScript& rankings = layer.Add<HandRankingsScript>();
    rankings.sounds = sounds;
    rankings.betList = betList;
    Image& overlay = AddBlocker(layer, "Overlay", CLEAR);
    KeepBarFree(overlay.Owner());
    overlay.Owner().Add<EventTrigger>().onClick.Connect(rankings, &HandRankingsScript::PressedHandRankingsOverlay);
    rankings.overlay = overlay.Owner();

    // 2. The list of hands over the bar's left corner, a row for each with its example cards.
    constexpr Vec2 SIZE{660, 770};
    Object& list = AddPanel(layer, "List", {0, 0}, SIZE).Owner();
    list.Anchor(Edge::BOTTOM_LEFT, {40 + SIZE.x / 2, 180 + SIZE.y / 2});
    rankings.list = list;
    AddLabel(list, "Title", Tr("poker_hand_rankings"), {0, SIZE.y / 2 - 44}, {560, 50}, Styles::Heading(36));
    // An example of each combination, the best on top; its own cards are lit.
    constexpr std::array<std::array<int, 5>, TOTAL_COMBINATIONS> EXAMPLES{{
        {CardNumber(12, 1), CardNumber(9, 0), CardNumber(7, 2), CardNumber(4, 3), CardNumber(1, 1)},
        {CardNumber(10, 0), CardNumber(10, 2), CardNumber(12, 1), CardNumber(6, 3), CardNumber(2, 0)},
        {CardNumber(11, 1), CardNumber(11, 3), CardNumber(5, 0), CardNumber(5, 2), CardNumber(9, 1)},
        {CardNumber(7, 0), CardNumber(7, 1), CardNumber(7, 3), CardNumber(12, 2), CardNumber(3, 1)},
        {CardNumber(4, 2), CardNumber(5, 0), CardNumber(6, 1), CardNumber(7, 3), CardNumber(8, 0)},
        {CardNumber(12, 3), CardNumber(9, 3), CardNumber(6, 3), CardNumber(3, 3), CardNumber(1, 3)},
        {CardNumber(9, 0), CardNumber(9, 1), CardNumber(9, 2), CardNumber(4, 3), CardNumber(4, 0)},
        {CardNumber(10, 0), CardNumber(10, 1), CardNumber(10, 2), CardNumber(10, 3), CardNumber(5, 1)},
        {CardNumber(3, 1), CardNumber(4, 1), CardNumber(5, 1), CardNumber(6, 1), CardNumber(7, 1)},
        {CardNumber(8, 0), CardNumber(9, 0), CardNumber(10, 0), CardNumber(11, 0), CardNumber(12, 0)},
    }};
    constexpr float ROW = 64;
    for (int combination = 0; combination < TOTAL_COMBINATIONS; ++combination) {
        const float y = SIZE.y / 2 - 112 - float(TOTAL_COMBINATIONS - 1 - combination) * ROW;
        Object& row = AddGroup(list, fmt::format("Row{}", combination), {0, y}, {SIZE.x - 40, ROW - 6});
        rankings.selectors[combination] =
            AddPicture(row, "Selected", "kit/button_gold", {0, 0}, {SIZE.x - 40, ROW - 4}).Owner().SetActive(false);
        AddLabel(row, "Name", Tr(CombinationKey(combination)), {-150, 0}, {300, 50}, Styles::Plain(28, Align::Left));
        const int lit = COMBINATION_CARDS_COUNT[combination];
        for (int card = 0; card < 5; ++card) {
            const int shown = card;
            Image& picture = AddCard(row, fmt::format("Card{}", card), SmallCardSprite(EXAMPLES[combination][shown]),
                                     {80 + float(card) * 46, 0}, 42);
            if (card >= lit) picture.SetColor(Color::Hex(0x8a8799));
        }
    }

    // 3. On the bar: the player's best five cards so far, and the button that opens the list.
    Object& strip = AddPanel(bar, "Combination", {0, 0}, {340, 130}, "kit/panel_soft").Owner();
    strip.Anchor(Edge::LEFT, {40 + 340 + 24, 0}).SetPivot(Edge::LEFT);
    rankings.playersCombination = strip;
    for (int card = 0; card < 5; ++card)
        rankings.playersCombinationCards[card] = AddCard(strip, fmt::format("Card{}", card), CardSprite(0), {0, 0}, 72);

    FacedButton& button = AddButton(bar, "HandRankings", {.text = "", .at = {0, 0}, .size = {340, 96}});
    button.Owner().Anchor(Edge::LEFT, {40 + 170, 0});
    button.onClick.Connect(rankings, &HandRankingsScript::PressedBtnHandRankings);
    button.label->Owner().SetAnchoredX(-18).SetSize({250, 70});
    rankings.btnText = *button.label;
    rankings.btnArrow = AddIcon(*button.face, "Arrow", "icon/up", {138, 0}, 40).Owner();
    rankings.button = button.Owner();
    return rankings;
}

} // namespace

float PlayerCardsTop() {
    return PlayerSeatHeight() + SEAT0_LIFT + PlacesOf(PLAYER_ID).shownCards[0].position.y + Layout::CARD_SIZE.y / 2;
}

SeatsViews BuildSeats(const SeatsParts& parts) {
    AddBackdrop(parts.background, "Venue", fmt::format("venue/backdrop_{}", parts.casinoId));
    AddPicture(parts.felt, "Table", "poker/seats/table", {0, -10});

    SoundsScript& sounds = parts.game.Add<SoundsScript>();

    Object& hands = AddGroup(parts.hands, "Croupier", {0, 330});
    Skeleton& skeleton = hands.Add<Skeleton>("poker/hands");
    for (const char* slot : {"deck", "split", "card"}) skeleton.SetSlotSprite(slot, CardBackSprite(parts.casinoId));
    CroupierScript& croupier = hands.Add<CroupierScript>();
    croupier.animationHands = skeleton;
    constexpr std::array SKINS{CroupierScript::CardsSkin::MonteCarlo, CroupierScript::CardsSkin::Dubai,
                               CroupierScript::CardsSkin::London, CroupierScript::CardsSkin::Vegas,
                               CroupierScript::CardsSkin::Basic};
    // A venue of no known kind keeps the skin the hands have.
    if (parts.casinoId >= 0 && parts.casinoId < int(SKINS.size()))
        croupier.SetHandsAnimationSkin(SKINS[size_t(parts.casinoId)]);

    PlayersControllerScript& players = AddSeats(parts.seats);
    DialogsScript& dialogs = AddDialogs(parts.dialogs, parts.popups, sounds);
    GameControls& controls = AddControls(parts.bottomBar, parts.popups, sounds);
    BetListScript& betList = AddAmountList<BetListScript>(parts.popups, "BetList", sounds);
    // Nothing on the table opens it: it answers the message "PressedBtnReBuy" alone.
    ReBuyListScript& reBuyList = AddAmountList<ReBuyListScript>(parts.popups, "ReBuyList", sounds);
    reBuyList.onConfirmBet.Connect(controls, [&controls](int64_t amount) { controls.ConfirmBet(amount); });
    HandRankingsScript& handRankings = AddHandRankings(parts.bottomBar, parts.popups, sounds, betList);
    controls.betList = betList;
    controls.handRankings = handRankings;
    controls.handRankingsBtn = handRankings.Button();
    Hint& hint = AddHint(parts.popups);
    EmojiListScript& emoji = AddEmojiList(parts.popups, sounds, players.Seat(PLAYER_ID));
    dialogs.dialogEmojiList = emoji;
    players.Seat(PLAYER_ID).EmojiButton().Get<FacedButton>().onClick.Connect(dialogs, &DialogsScript::ShowEmojiList);
    return {players, dialogs, sounds, controls, betList, handRankings, croupier, hint};
}

} // namespace Quorvel::Casino::Poker
