/*
 * Builds the dialog in which the player sets up an offline table before play. BuildOfflinePanel
 * creates the CasinoSettingsPanel, publishes it as lobby.casinoSettings and fills its references;
 * two helpers add the choice of roulette table and the number of players. Each choice button
 * reports its index to the panel, which also holds a selection mark for each of them. Play goes to
 * the lobby controller instead, and the offline cards rely on lobby.casinoSettings, so the panel
 * has to be built before them.
 */
#include "engine/ui/layout_row.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "lobby/lobby_controller.h"
#include "lobby/offline/casino_settings_panel.h"
#include "lobby/scene/lobby_panels.h"

namespace Quorvel::Casino::Lobby {
namespace {

void BuildTableChoice(Object& part, CasinoSettingsPanel& panel) {
    struct Kind {
        const char *name, *key, *picture;
    };
    constexpr std::array<Kind, 2> KINDS{{{"European", "lobby_european", "lobby/table_european"},
                                         {"American", "lobby_american", "lobby/table_american"}}};
    // The position in KINDS is the id that the panel receives on a click and the index of the mark
    // in casinoRouletteTableSelector. Swapping the entries would change which table each id means.
    for (int id = 0; id < std::ssize(KINDS); ++id) {
        FacedButton& button = AddPressable(part, KINDS[id].name, {id == 0 ? -380 : 380, 0}, {680, 470});
        Object& face = *button.face;
        AddPicture(face, "Plate", "kit/panel_soft", {0, 0}, {680, 470});
        AddPicture(face, "Picture", KINDS[id].picture, {0, 46}, {632, 330});
        AddLabel(face, "Text", Tr(KINDS[id].key), {0, -172}, {600, 80}, Styles::Heading(58));

        // The glowing frame reaches 32 beyond the plate on every side: 744 by 534 around 680 by
        // 470. The green check disc is its child, so showing or hiding the mark takes the disc
        // along.
        Object& mark = AddPicture(face, "Selected", "kit/frame_glow", {0, 0}, {744, 534}, Color::Hex(0xffd76a)).Owner();
        AddIcon(AddPicture(mark, "Disc", "kit/round_green", {316, 212}, {104, 104}).Owner(), "Check", "icon/check",
                {0, 0}, 56);
        panel.casinoRouletteTableSelector[id] = mark;
        button.onClick.Connect(panel, [&panel, id] { panel.PressedCasinoBtnRouletteTable(id); });
    }
}

void BuildPlayersChoice(Object& content, CasinoSettingsPanel& panel) {
    AddLabel(content, "Caption", Tr("lobby_number_of_players"), {0, -104}, {1200, 72}, Styles::Muted(54));
    Object& row = AddGroup(content, "Players", {0, -240}, {1440, 160});
    row.Add<LayoutRow>(Axis::Horizontal, 40);
    // The panel's own array sets the number of buttons. Their handler gets the index, not a number
    // of players; that number is a text which is still empty here.
    for (int id = 0; id < std::ssize(panel.casinoNumberOfPlayers); ++id) {
        // No position is given, because the LayoutRow on the parent places the buttons.
        FacedButton& button =
            AddButton(row, "Option" + std::to_string(id), {.icon = "icon/person", .size = {270, 156}});
        Object& face = *button.face;
        // AddButton has already put the icon on the face, so the gold plate, which is as large as
        // the button, moves to the front of the child order to be drawn behind it.
        Object& mark = AddPicture(face, "Selected", "kit/button_gold", {0, 0}, {270, 156}).Owner().SetAsFirstSibling();
        // The icon makes room for the number: one sits 46 left of the centre, the other 46 right
        // of it.
        button.icon->Owner().At({-46, 0});
        panel.casinoNumberOfPlayers[id] = button.Owner();
        panel.casinoNumberOfPlayersValue[id] = AddLabel(face, "Value", "", {46, 0}, {90, 110}, Styles::Heading(88));
        panel.casinoNumberOfPlayersSelector[id] = mark;
        button.onClick.Connect(panel, [&panel, id] { panel.PressedCasinoBtnNumberOfPlayers(id); });
    }
}

} // namespace

void BuildOfflinePanel(Object& canvas, LobbyController& lobby) {
    constexpr float PICTURE_Y = 220;
    // The title names the game that the player chose, when the panel opens.
    Dialog& dialog = AddDialog(canvas, "OfflinePanel",
                               {.size = {1660, 1200},
                                .titleWidth = 900,
                                .titleDrop = 16,
                                .closable = true,
                                .closeSize = 140,
                                .closeInset = Vec2(34)});
    CasinoSettingsPanel& panel = dialog.Owner().Add<CasinoSettingsPanel>();
    // The cards built later write their Play buttons into the panel through this reference.
    lobby.casinoSettings = panel;
    panel.lobby = lobby;
    panel.shade = dialog.shade->Owner();
    Object& content = *dialog.panel;
    panel.casinoSettingsContent = content;
    panel.title = dialog.title;
    dialog.closeButton->onClick.Connect(panel, &CasinoSettingsPanel::PressedCasinoSettingsBtnClose);

    // The wheels and the picture for the other games take the same place, y -15 to 455, and the
    // panel keeps both groups so that it can show the one that suits the game.
    panel.casinoSettingsRoulette = AddGroup(content, "Wheels", {0, PICTURE_Y});
    BuildTableChoice(*panel.casinoSettingsRoulette, panel);

    Object& other = AddGroup(content, "OtherGames", {0, PICTURE_Y});
    AddPicture(other, "Table", "lobby/table_cards", {0, 0}, {1440, 470});
    panel.otherGamePicture = AddIcon(other, "Picture", "lobby/game_poker", {0, 6}, 400);
    panel.casinoSettingsOtherGames = other;

    BuildPlayersChoice(content, panel);
    AddButton(content, "Play",
              {.text = Tr("play"), .at = {0, -460}, .size = {620, 164}, .tone = Tone::Green, .textSize = 80})
        .onClick.Connect(lobby, &LobbyController::PressedCasinoSettingsBtnPlay);
}

} // namespace Quorvel::Casino::Lobby
