/*
 * Builds one casino's card for one game. BuildCasinoCard adds the controller, lets AddCardFaces
 * make the common sides, and then fills them in one of two ways: online casinos get prizes, buy-in
 * terms, a lock reason and bet limits, while the offline casino gets perks or a choice of rooms,
 * and two backs. The labels made with empty text are stored in the controller, which gives them
 * their values later. The offline card also writes into the lobby's casinoSettings, so
 * BuildOfflinePanel must have run before.
 */
#include "lobby/cards/casino_card_controller.h"
#include "lobby/lobby_controller.h"
#include "lobby/names.h"
#include "lobby/offline/casino_settings_panel.h"
#include "lobby/offline/offline_casinos_script.h"
#include "lobby/scene/card_faces.h"
#include "lobby/scene/lobby_panels.h"

namespace Quorvel::Casino::Lobby {
namespace {

// Indexed by casino id, so the order must match CASINOS, and a further casino needs a further
// colour here.
constexpr std::array ACCENTS{Color::Hex(0x3f63dc), Color::Hex(0x1fb8b0), Color::Hex(0xd03c4e), Color::Hex(0xc93fb8),
                             Color::Hex(0x2fa878)};

void AddPrizes(Object& open, CasinoCardController& card) {
    constexpr std::array CUPS{"item/trophy_gold", "item/trophy_silver", "item/trophy_bronze"};
    for (int place = 0; place < std::ssize(CUPS); ++place) {
        // Place 0, the gold cup, stands at x -176, silver at 0 and bronze at 176. The same index
        // selects the card's trophyValue and rewardValue, while the object's name counts from 1.
        Object& prize = AddGroup(open, "Prize" + std::to_string(place + 1), {176 * float(place - 1), -136});
        AddIcon(prize, "Cup", CUPS[place], {-28, 16}, 112);
        card.trophyValue[place] = AddLabel(prize, "Trophies", "", {50, 4}, {64, 56}, Styles::Outlined(44, Align::Left));
        card.rewardValue[place] = AddLabel(prize, "Reward", "", {0, -68}, {168, 60}, Styles::Gold(50));
    }
}

void AddTerms(Object& open, CasinoCardController& card) {
    Object& well = AddPicture(open, "Terms", "kit/well", {0, -298}, {540, 116}).Owner();
    AddIcon(well, "Coin", "item/coin", {-222, 0}, 64);
    AddLabel(well, "Caption", Tr("lobby_buy_in"), {-84, 25}, {192, 46}, Styles::Muted(38, Align::Left));
    card.buyInPaidValue = AddLabel(well, "BuyIn", "", {-84, -22}, {192, 52}, Styles::Plain(44, Align::Left));
    card.playtimeSpinsValue = AddLabel(well, "Playtime", "", {132, 23}, {232, 52}, Styles::Plain(44, Align::Right));
    card.playtimeMinutesValue = AddLabel(well, "Minutes", "", {132, -23}, {232, 46}, Styles::Muted(38, Align::Right));
}

// Reads frontSideBg, frontSideBgLocked and backSide, so AddCardFaces must have set all three.
void AddOnlineParts(CasinoCardController& card) {
    Object& open = *card.frontSideBg;
    card.activePlayersCountValue = AddCardPlayers(card);
    AddCardInfoButton(card);
    AddPrizes(open, card);
    AddTerms(open, card);
    AddCardPlayButton(open, Tone::Violet).onClick.Connect(card, &CasinoCardController::PressedBtnPlay);

    Object& locked = *card.frontSideBgLocked;
    card.lockReason = AddLabel(locked, "Reason", "", {0, -190}, {500, 190}, Styles::Paragraph(50));
    card.infoTotalValue = AddCounter(locked, "Needed", {14, -380}, {440, 108});

    Object& back = *card.backSide;
    // The three wells are 104 high and step down by 116, which leaves 12 between them. The minutes
    // have no well of their own: their label starts 8 below the playtime's, whose lower edge is at
    // y 26.
    card.minimumBetValue = AddCardFact(back, "MinimumBet", Tr("lobby_min_bet"), 310);
    card.maximumBetValue = AddCardFact(back, "MaximumBet", Tr("lobby_max_bet"), 194);
    card.playtimeInfoSpinsValue = AddCardFact(back, "Playtime", Tr("lobby_playtime"), 78);
    card.playtimeInfoMinutesValue = AddLabel(back, "Minutes", "", {0, -10}, {468, 56}, Styles::Plain(40, Align::Right));
    AddPicture(back, "Divider", "kit/divider", {0, -70}, {480, 6});
    AddLabel(back, "Note", Tr("lobby_online_closed"), {0, -220}, {500, 260}, Styles::Paragraph(44));
    AddCardCloseButton(card, back);
}

// Used for offline games other than poker, whose card has the room buttons in this space. Only the
// last of the three lines depends on the game.
void AddPerks(Object& open, int gameId) {
    const bool roulette = gameId == GamesDefs::ID_GAME_ROULETTE;
    const std::array keys{"lobby_perk_no_buy_in", "lobby_perk_own_pace",
                          roulette ? "lobby_perk_two_wheels" : "lobby_perk_three_hands"};
    // The lines land at y -124, -210 and -296.
    for (float y = -124; const char* key : keys) {
        Object& line = AddGroup(open, "Perk", {0, y});
        AddIcon(line, "Check", "icon/check", {-228, 0}, 52, Palette::GAIN);
        AddLabel(line, "Text", Tr(key), {18, 0}, {408, 64}, Styles::Outlined(44, Align::Left));
        y -= 86;
    }
}

void AddRoomChoice(CasinoCardController& card, LobbyController& lobby) {
    Object& row = AddGroup(*card.frontSideBg, "Rooms", {0, -226});
    OfflineCasinosScript& choice = row.Add<OfflineCasinosScript>();
    choice.game = lobby;
    // Reads the card's overlay, so BuildCasinoCard has to create it before it adds the offline
    // parts.
    choice.pokerCardOverlay = card.overlay;
    lobby.scriptOfflineCasinos = choice;

    AddLabel(row, "Caption", Tr("lobby_choose_room"), {0, 118}, {440, 56}, Styles::Outlined(42));
    choice.casinoName = AddLabel(row, "Name", "", {0, -92}, {440, 60}, Styles::Gold(48));
    for (int id = 0; id < std::ssize(choice.casinoBtn); ++id) {
        // The button's index is not a casino id: CASINO_OF_BUTTON translates it, here for the name
        // and picture. SelectCasino below is given the button's index.
        const Named& casino = CASINOS[OfflineCasinosScript::CASINO_OF_BUTTON[id]];
        // The middle button, id 2, stands at x 0 and its neighbours 110 apart, so id 0 is at -220.
        // The buttons are 114 wide and thus overlap by 4, but their frames, 104 wide, stay 6
        // apart.
        FacedButton& button = AddPressable(row, casino.object, {110 * float(id - 2), 12}, {114, 136});
        AddPicture(*button.face, "Picture", casino.VenuePicture(), {0, 0}, {92, 124}).SetFit(Image::Fit::Cover);
        AddPicture(*button.face, "Frame", "lobby/portrait_frame", {0, 0}, {104, 136}).SetBorderScale(0.6f);
        // The id is captured by value, since the loop variable is gone when the click comes. The
        // reference leads to the component on the row, not to a local object.
        button.onClick.Connect(choice, [&choice, id] { choice.SelectCasino(id); });
        choice.casinoBtn[id] = button.Owner();
    }
}

// Info and Settings are two full layers on the same back, each with a close button of its own. The
// card keeps a reference to both so that they can be shown one at a time.
void AddOfflineBacks(CasinoCardController& card, int gameId) {
    Object& info = AddLayer(*card.backSide, "Info");
    AddIcon(info, "Picture", NamedGame(gameId).GamePicture(), {0, 250}, 250);
    AddLabel(info, "Text", Tr(NamedGame(gameId).Key() + "_info"), {0, -120}, {500, 460}, Styles::Paragraph(44));
    AddCardCloseButton(card, info);
    card.backSideInfo = info;

    Object& settings = AddLayer(*card.backSide, "Settings");
    AddLabel(settings, "Heading", Tr("lobby_your_table"), {0, 330}, {500, 72}, Styles::Heading(52));
    card.settingsPlayersValue = AddCardFact(settings, "Players", Tr("lobby_players"), 216);
    // Only roulette has a wheel to name. For the other games settingsTableValue is not set here,
    // so code that uses it has to allow for that.
    if (gameId == GamesDefs::ID_GAME_ROULETTE)
        card.settingsTableValue = AddCardFact(settings, "Wheel", Tr("lobby_wheel"), 100);
    AddLabel(settings, "Note", Tr("lobby_change_on_play"), {0, -160}, {500, 260}, Styles::Paragraph(44));
    AddCardCloseButton(card, settings, "icon/check");
    card.backSideSettings = settings;
}

void AddOfflineParts(CasinoCardController& card, LobbyController& lobby, int gameId) {
    // The info and settings buttons side by side at the top left.
    Object& open = *card.frontSideBg;
    AddCardInfoButton(card, Edge::TOP_LEFT);
    FacedButton& settings = AddRoundButton(open, "Settings", "icon/gear", {0, 0}, 114);
    // Info, 114 wide, sits in the corner itself; this larger x puts the gear to its right at the
    // same height.
    settings.Owner().Dock(Edge::TOP_LEFT, {146, -26});
    settings.onClick.Connect(card, &CasinoCardController::PressedBtnSettings);

    if (gameId == GamesDefs::ID_GAME_POKER)
        AddRoomChoice(card, lobby);
    else
        AddPerks(open, gameId);

    FacedButton& play = AddCardPlayButton(open, Tone::Green);
    play.onClick.Connect(card, &CasinoCardController::PressedBtnPlay);
    // The settings panel gets this button under the game's id, which needs lobby.casinoSettings to
    // exist already.
    lobby.casinoSettings->casinoOfflineBtnPlay[gameId] = play.Owner();
    AddOfflineBacks(card, gameId);
}

/// Dims a card that is cut off by the screen's edge; a tap on it goes to the card's place, which scrolls the row.
Object& AddOverlay(Object& card, bool atRightEnd) {
    Image& shade = AddPanel(card, "Overlay", {0, 0}, card.Size(), "lobby/card_body");
    shade.SetColor(Palette::SHADE.WithAlpha(0.55f));
    // The arrow points to where the row will scroll from: right on the offline card at the right
    // end, left on the first card, where it is also moved 170 to the right of the centre.
    Object& arrow =
        AddPicture(shade.Owner(), "Arrow", "kit/round_gold", {atRightEnd ? 0 : 170, 250}, {140, 140}).Owner();
    AddIcon(arrow, "Icon", atRightEnd ? "icon/right" : "icon/left", {0, 0}, 72);
    return shade.Owner().SetActive(false);
}

} // namespace

// The order matters: AddCardFaces creates the sides that everything after it draws on, and the
// overlay must be there before AddOfflineParts hands it to the poker room choice.
void BuildCasinoCard(Object& place, LobbyController& lobby, int gameId, int casinoId) {
    const Named& casino = CASINOS[casinoId];
    const bool offline = casinoId == GamesDefs::ID_CASINO_OFFLINE;
    Object& object = AddLayer(place, "Card");
    CasinoCardController& card = object.Add<CasinoCardController>(gameId, casinoId);
    AddCardFaces(card, lobby,
                 {.title = Tr(casino.Key()), .picture = casino.VenuePicture(), .accent = ACCENTS[casinoId]});
    AddIcon(*card.frontSideBg, "Game", NamedGame(gameId).GamePicture(), {-190, 136}, 176);
    // Just the cards at the two ends of the row get an overlay, the same two whose places
    // BuildCasinos makes clickable. On the cards between them card.overlay is not set here.
    if (offline || casinoId == 0) card.overlay = AddOverlay(object, offline);

    if (offline)
        AddOfflineParts(card, lobby, gameId);
    else
        AddOnlineParts(card);
}

} // namespace Quorvel::Casino::Lobby
