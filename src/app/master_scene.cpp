/*
 * Builds the first scene in two parts: the services, then a canvas with the splash, the loading
 * message and three dialogs about the saves. The builders return what they make, and
 * BuildMasterScene stores it in the MasterController's fields; labels and buttons that the
 * controller needs are stored by the builders themselves. The dialogs' buttons call back into the
 * same controller.
 */
#include "app/master_scene.h"

#include "core/avatar/read_csv.h"
#include "core/defs/sorting_order.h"
#include "core/effects/effect_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/resource_manager.h"
#include "core/services/multiplayer_manager.h"
#include "core/services/player_manager.h"
#include "core/time/network_tools.h"
#include "core/widgets/endless_rotation_script.h"
#include "kit/buttons.h"
#include "kit/dialog.h"

namespace Quorvel::Casino {
namespace {

// Makes a template that adds a named child carrying the service to whatever parent it is called
// with. Only the pointer to the name is captured, so the text must live as long as the template;
// the string literals used below do.
template <class Service>
Template SystemObject(const char* name) {
    return [name](Object& parent) -> Object& { return parent.AddChild(name).Add<Service>().Owner(); };
}

void BuildServices(Scene& scene) {
    // Input passes through this canvas, so that it can lie over other canvases without swallowing
    // their presses.
    Object& flights = scene.AddCanvas("Flights", SortingOrder::FLIGHTS).SetBlocksInput(false);
    flights.Add<EffectManager>();
    flights.KeepAcrossScenes();

    // No service is created by this statement itself: the manager receives a list of templates,
    // each of which makes its object when it is called.
    scene.AddRoot("Services").Add<GameManager>().m_systemPrefabs = {
        SystemObject<PlayerManager>("PlayerManager"),
        SystemObject<ResourceManager>("ResourceManager"),
        SystemObject<MultiplayerManager>("MultiplayerManager"),
        SystemObject<NetworkTools>("NetworkTools"),
        SystemObject<ReadCSV>("ReadCSV"),
    };
}

Object& BuildSplash(Object& canvas) {
    // Wider than the screen, as the logo is moved aside on a squarer one.
    Object& splash = AddLayer(canvas, "Splash").Stretch({-60, 0});
    AddBackdrop(splash, "Backdrop", "kit/backdrop_night");
    // The rays share their centre with the logo below, so the two have to be moved together.
    AddRays(splash, "Rays", {0, 130}, 1100, Palette::GOLD.WithAlpha(0.35f));
    AddPicture(splash, "Logo", "kit/logo", {0, 130});

    TextStyle name = Styles::Gold(140);
    name.font = Font::Slab;
    name.letterSpacing = 0.06f;
    AddLabel(splash, "Name", "QUORVEL", {0, -225}, {1100, 170}, name);

    TextStyle kind = Styles::Heading(56);
    kind.letterSpacing = 0.5f;
    AddLabel(splash, "Kind", "CASINO", {0, -345}, {420, 72}, kind);
    // The dividers sit on either side of the word: centred at 320 and 220 wide, the right one
    // spans 210 to 430, starting just where the 420-wide label ends.
    for (const float side : {-1.f, 1.f}) AddPicture(splash, "Divider", "kit/divider", {side * 320, -345}, {220, 4});
    return splash;
}

Object& BuildLoadingMessage(Object& canvas) {
    Object& message = AddLayer(canvas, "LoadingMessage");
    AddBackdrop(message, "Backdrop", "kit/backdrop_night");
    AddIcon(message, "Logo", "kit/logo", {0, 110}, 380);
    AddPicture(message, "Spinner", "kit/spinner", {0, -150}).Owner().Add<EndlessRotationScript>(-60.f);
    AddLabel(message, "Text", Tr("loading"), {0, -255}, {800, 64}, Styles::Heading(48));
    return message;
}

// The file list starts out empty and the note with its translated text. Both labels are stored in
// the controller, so that it can reach them after the scene is built.
Object& BuildUnreadableMessage(Object& canvas, MasterController& master) {
    Dialog& dialog =
        AddDialog(canvas, "SaveUnreadable",
                  {.size = {1240, 660}, .title = Tr("save_unreadable_title"), .backdrop = "kit/backdrop_night"});
    Object& panel = *dialog.panel;
    master.m_unreadableFiles = AddLabel(panel, "Files", "", {0, 90}, {1080, 200}, Styles::Paragraph(38));
    TextStyle note = Styles::Muted(32);
    note.wrap = true;
    master.m_unreadableNote = AddLabel(panel, "Text", Tr("save_unreadable_text"), {0, -90}, {1080, 140}, note);
    AddButton(panel, "Close", {.text = Tr("close"), .at = {0, -240}, .tone = Tone::Green})
        .onClick.Connect(master, &MasterController::PressedClose);
    return dialog.Owner();
}

// Only the folder's label is stored in the controller, as its text is not known while the scene is
// built; the explanation below it is set here once.
Object& BuildOpenElsewhereMessage(Object& canvas, MasterController& master) {
    Dialog& dialog =
        AddDialog(canvas, "SaveOpenElsewhere",
                  {.size = {1240, 620}, .title = Tr("save_elsewhere_title"), .backdrop = "kit/backdrop_night"});
    Object& panel = *dialog.panel;
    master.m_openElsewhereFolder = AddLabel(panel, "Folder", "", {0, 120}, {1080, 90}, Styles::Paragraph(38));
    TextStyle note = Styles::Muted(34);
    note.wrap = true;
    AddLabel(panel, "Text", Tr("save_elsewhere_text"), {0, -40}, {1080, 180}, note);
    AddButton(panel, "Close", {.text = Tr("close"), .at = {0, -220}, .tone = Tone::Green})
        .onClick.Connect(master, &MasterController::PressedClose);
    return dialog.Owner();
}

/// Over the game, which goes on behind it once the player chooses to play on. The controller places the buttons.
Dialog& BuildSaveFailingNotice(Object& canvas, MasterController& master) {
    // No backdrop is named here, unlike in the two dialogs above, which ask for the night picture.
    Dialog& dialog = AddDialog(canvas, "SaveFailing", {.size = {1240, 660}, .title = Tr("save_failing_title")});
    Object& panel = *dialog.panel;
    master.m_saveFailingCause = AddLabel(panel, "Cause", "", {0, 110}, {1080, 160}, Styles::Paragraph(38));
    TextStyle note = Styles::Muted(32);
    note.wrap = true;
    master.m_saveFailingNote = AddLabel(panel, "Text", Tr("save_failing_text"), {0, -60}, {1080, 140}, note);
    // Neither this button nor the next is given a position, so both have the same default place
    // until the controller sets them apart. Their objects are stored for that.
    FacedButton& close = AddButton(panel, "Close", {.text = Tr("close_game"), .size = {420, 96}, .tone = Tone::Red});
    close.onClick.Connect(master, &MasterController::PressedCloseFromNotice);
    master.m_saveFailingClose = close.Owner();
    FacedButton& playOn = AddButton(panel, "PlayOn", {.text = Tr("play_on"), .size = {420, 96}, .tone = Tone::Green});
    playOn.onClick.Connect(master, &MasterController::PressedPlayOn);
    master.m_saveFailingPlayOn = playOn.Owner();
    return dialog;
}

} // namespace

void BuildMasterScene(Scene& scene, bool runStartUp) {
    BuildServices(scene);

    Object& canvas = scene.AddCanvas("Master", SortingOrder::LOADING);
    // The controller has to exist before the dialogs are built, as their builders connect buttons
    // to it and write into its fields.
    MasterController& master = canvas.Add<MasterController>();
    master.m_runStartUp = runStartUp;
    master.m_inputBlocker = AddBlocker(canvas, "InputBlocker", CLEAR).Owner();
    master.m_splash = BuildSplash(canvas);
    master.m_loadingMessage = BuildLoadingMessage(canvas);
    master.m_unreadableMessage = BuildUnreadableMessage(canvas, master);
    master.m_openElsewhereMessage = BuildOpenElsewhereMessage(canvas, master);
    // This builder returns the dialog itself, while the field takes the object that carries it, as
    // with the other messages.
    master.m_saveFailing = BuildSaveFailingNotice(canvas, master).Owner();
}

} // namespace Quorvel::Casino
