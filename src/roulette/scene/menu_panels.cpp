/*
 * Builds the menu dialog with its three contents, the main page, the settings and the question
 * before quitting, and connects their buttons to the menu controller. BuildMenu sets up the
 * dialog, its shadow and its panel first, because the contents attach themselves to that panel
 * through the controller. Widgets that change later, such as the table marks, the countdown and
 * the volume controls, are left in the objects that drive them. The dial and the volume row are
 * open to other builders, and the top bar uses the dial for its small countdown.
 */
#include "core/defs/main_defs.h"
#include "core/defs/sorting_order.h"
#include "core/util/format.h"
#include "core/widgets/pulses.h"
#include "engine/scene/application.h"
#include "engine/text/texts.h"
#include "engine/ui/mask.h"
#include "kit/gauges.h"
#include "roulette/effects/glow_select_table_btns_script.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/menu/next_reward.h"
#include "roulette/menu/volume_control.h"
#include "roulette/results/number_disc.h"
#include "roulette/rules/bets.h"
#include "roulette/scene/panels.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr Vec2 CARD_SIZE{500, 460};

/// One content of the menu: a panel of its own size with a title and a close button.
Object& AddContent(MenuController& menu, std::string name, const Caption& title, Vec2 size) {
    // Reads the parent from the controller, so m_dialogMenu and its panel must be set before the
    // first content is built.
    Object& panel = AddPanel(*menu.m_dialogMenu->panel, std::move(name), {0, -10}, size).Owner();
    AddRibbon(panel, "Title", title, {0, size.y / 2 - 8}, 640);
    // The centre lies 20 inside the top right corner, at {560, 395} for a panel of {1160, 830}.
    // With a half width of 42 the button juts 22 beyond the panel.
    AddRoundButton(panel, "Close", "icon/close", size / 2.f - 20.f, 84, Tone::Red)
        .onClick.Connect(menu, &MenuController::OnClickBtnClose);
    return panel;
}

// The streak runs from one card edge to the other, from -250 to 250. As it is 300 wide, half of it
// still lies over the card at either end, so it does not start out of sight as the shine in the
// top bar does; fading is switched on for it.
void AddSweep(Object& face, float startDelay) {
    Object& window = AddLayer(face, "Sweep").Stretch({10, 10});
    window.Add<Mask>();
    GlowSelectTableBtnsScript& glow =
        AddPicture(window, "Streak", "kit/shine", {0, 0}, {300, CARD_SIZE.y}, WHITE.WithAlpha(0.22f))
            .Owner()
            .Add<GlowSelectTableBtnsScript>();
    glow.startPosition = {-CARD_SIZE.x / 2, 0};
    glow.endPosition = {CARD_SIZE.x / 2, 0};
    glow.fadeEnabled = true;
    glow.startDelay = startDelay;
}

void AddTableCard(MenuController& menu, Object& panel, bool american) {
    FacedButton& card = AddPressable(panel, american ? "American" : "European", {american ? 270 : -270, 90}, CARD_SIZE);
    // The flag is captured by value because the parameter is gone by the time of a click. The menu
    // is captured by reference and must outlive the card.
    card.onClick.Connect(menu, [&menu, american] { menu.OnClickBtnTableType(american); });
    Object& face = *card.face;
    AddPicture(face, "Felt", "roulette/table_card", {0, 0}, CARD_SIZE);

    const WheelPicture wheel = AddWheelPicture(face, "Wheel", {0, 58});
    wheel.root.SetScale(0.29f);
    // The wheel picture carries both wheels, so exactly one is left active to match the card.
    wheel.european.SetActive(!american);
    wheel.american.SetActive(american);
    AddNumberDisc(face, "Zero", "roulette/number_", {-190, 168}, 96).SetNumber(0);
    if (american) AddNumberDisc(face, "DoubleZero", "roulette/number_", {-190, 86}, 96).SetNumber(Bets::DOUBLE_ZERO);
    AddLabel(face, "Name", Tr(american ? "roulette_american" : "roulette_european"), {0, -148}, {440, 56},
             Styles::Heading(44));
    AddLabel(face, "Zeros", Tr(american ? "roulette_double_zero" : "roulette_single_zero"), {0, -194}, {440, 36},
             Styles::Muted(28));
    AddSweep(face, american ? 0.3f : 0);

    // The frame is 56 larger than the card, 28 on each side. The cards lie 40 apart, from -20 to
    // 20, so a frame does not reach the other card.
    Object& mark = AddPicture(face, "Chosen", "kit/frame_glow", {0, 0}, CARD_SIZE + 56.f, Palette::GOLD).Owner();
    AddIcon(AddPicture(mark, "Check", "kit/round_green", {190, 168}).Owner(), "Icon", "icon/check", {0, 0}, 50);
    // The flag serves as the index: 0 holds the European mark and 1 the American. Both are built
    // here without regard to which table is chosen.
    menu.m_tableTypeMarks[american] = mark;
}

NextReward::Display BuildLargeCountdown(Object& panel, Vec2 at) {
    Object& root = AddPicture(panel, "NextReward", "kit/pill", at, {1040, 68}).Owner();
    AddLabel(root, "Caption", Tr("roulette_free_chips_in"), {-240, 0}, {500, 48}, Styles::Plain(36, Align::Right));
    AddIcon(root, "Chip", "item/coin", {290, 0}, 56);
    // The text is made from the constant, so a changed reward shows here without a further edit.
    AddLabel(root, "Reward", "+" + Format::GetMoney(MainDefs::NEXT_REWARD_CHIPS), {412, 0}, {170, 52},
             Styles::Gold(40, Align::Left));
    return {root, AddLabel(root, "Value", "", {170, 0}, {130, 56}, Styles::Plain(48, Align::Left)),
            AddDial(root, {62, 0}, 56)};
}

Object& BuildMain(const Stage& stage) {
    MenuController& menu = stage.menu;
    Object& panel = AddContent(menu, "Main", Tr("roulette_title"), {1160, 830});
    AddTableCard(menu, panel, false);
    AddTableCard(menu, panel, true);
    AddPicture(panel, "Divider", "kit/divider", {0, -202}, {960, 4});
    // The pill shares the divider's centre and, at 1040, is wider than its 960. It is built after
    // the divider, and moving one means moving the other.
    stage.nextReward.large = BuildLargeCountdown(panel, {0, -202});

    constexpr float ROW_Y = -320;
    FacedButton& lobby = AddButton(
        panel, "Lobby",
        {.text = Tr("lobby"), .icon = "icon/home", .at = {-376, ROW_Y}, .size = {296, 100}, .tone = Tone::Blue});
    lobby.onClick.Connect(menu, &MenuController::OnClickBtnLobby);
    menu.m_btnLobby = lobby.Owner();
    menu.m_btnPlay =
        AddButton(panel, "Play", {.text = Tr("play"), .at = {0, ROW_Y}, .size = {400, 124}, .tone = Tone::Green});
    menu.m_btnPlay->onClick.Connect(menu, &MenuController::OnClickBtnPlay);
    AddButton(panel, "Quit", {.text = Tr("roulette_quit"), .icon = "icon/exit", .at = {376, ROW_Y}, .size = {296, 100}})
        .onClick.Connect(menu, &MenuController::OnClickBtnQuit);
    return panel;
}

Object& BuildSettings(MenuController& menu) {
    Object& panel = AddContent(menu, "Settings", Tr("roulette_settings"), {1080, 620});
    // The rows are 148 high and their centres 168 apart, which leaves 20 between them.
    AddVolumeRow(panel, VolumeControl::Channel::Sounds, {0, 136});
    AddVolumeRow(panel, VolumeControl::Channel::Music, {0, -32});
    AddLabel(panel, "Product", Texts::ToUpper(Application::PRODUCT_NAME), {-230, -194}, {500, 52},
             Styles::Gold(42, Align::Left));
    AddLabel(panel, "Version", "V" + std::string(Application::VERSION), {-230, -238}, {500, 36},
             Styles::Muted(28, Align::Left));
    AddButton(panel, "Quit", {.text = Tr("roulette_quit"), .icon = "icon/exit", .at = {336, -214}, .size = {296, 100}})
        .onClick.Connect(menu, &MenuController::OnClickBtnQuit);
    return panel;
}

// There are three ways on from here: Yes and No have handlers of their own, while the corner
// button from AddContent goes through the menu's common close handler.
Object& BuildQuit(MenuController& menu) {
    Object& panel = AddContent(menu, "Quit", Tr("roulette_quit"), {920, 480});
    AddLabel(panel, "Question", Tr("roulette_quit_question"), {0, 76}, {800, 70}, Styles::Plain(52));
    AddLabel(panel, "Note", Tr("roulette_quit_note"), {0, 8}, {800, 44}, Styles::Muted(34));
    AddButton(panel, "Yes", {.text = Tr("yes"), .at = {-180, -130}, .size = {320, 112}, .tone = Tone::Red})
        .onClick.Connect(menu, &MenuController::OnClickBtnQuitYes);
    AddButton(panel, "No", {.text = Tr("no"), .at = {180, -130}, .size = {320, 112}, .tone = Tone::Green})
        .onClick.Connect(menu, &MenuController::OnClickBtnQuitNo);
    return panel;
}

} // namespace

// The hand is a child of the face with the same centre and size, so a dial scales by its side
// alone. The returned animation sits on the hand, not on the face.
ClockAnimation& AddDial(Object& parent, Vec2 at, float side) {
    Object& face = AddIcon(parent, "Dial", "kit/clock_face", at, side).Owner();
    return AddIcon(face, "Hand", "kit/clock_hand", {0, 0}, side).Owner().Add<ClockAnimation>();
}

// A channel other than Music is drawn as Sounds, in icon, object name and caption alike, so a
// further channel needs its own case in each.
void AddVolumeRow(Object& parent, VolumeControl::Channel channel, Vec2 at) {
    const bool music = channel == VolumeControl::Channel::Music;
    const Sprite icon = music ? "icon/music" : "icon/sound";
    Object& row = AddPanel(parent, music ? "Music" : "Sounds", at, {968, 148}, "kit/well").Owner();
    VolumeControl& control = row.Add<VolumeControl>(channel);

    FacedButton& button = AddPressable(row, "Switch", {-404, 0}, {108, 108});
    // Both faces are built on the one button and given to the control, which can then swap them
    // without building anything. The off face repeats the icon paler, under a bar turned by 45
    // degrees.
    control.faceOn = AddIcon(*button.face, "On", "kit/round_gold", {0, 0}, 108).Owner();
    control.faceOff = AddIcon(*button.face, "Off", "kit/round_grey", {0, 0}, 108).Owner();
    AddIcon(*control.faceOn, "Icon", icon, {0, 0}, 54);
    AddIcon(*control.faceOff, "Icon", icon, {0, 0}, 54, WHITE.WithAlpha(0.6f));
    AddPicture(*control.faceOff, "Stroke", "kit/capsule", {0, 0}, {76, 9}, Palette::LOSS).Owner().SetRotation(45);
    button.onClick.Connect(control, &VolumeControl::OnButtonClicked);

    AddLabel(row, "Name", Tr(music ? "roulette_music" : "roulette_sounds"), {-230, 0}, {200, 52},
             Styles::Plain(42, Align::Left));
    control.slider = AddSlider(row, "Slider", {96, 0}, 470);
    control.slider->onValueChanged.Connect(control, &VolumeControl::OnSliderValueChanged);
    control.percent = AddLabel(row, "Percent", "", {396, 0}, {120, 52}, Styles::Gold(42, Align::Right));
}

void BuildMenu(const Stage& stage) {
    MenuController& menu = stage.menu;
    Object& root = AddLayer(stage.canvas, "MenuDialog");
    root.Add<Canvas>(SortingOrder::ROULETTE + 50, true);
    MenuDialog& dialog = root.Add<MenuDialog>();
    menu.m_dialogMenu = dialog;

    // The shadow is built before the panel so that it lies behind it. A click on it does the same
    // as a content's close button.
    dialog.shadow = AddBlocker(root, "Shadow").Owner();
    dialog.shadow->Add<Button>().onClick.Connect(menu, &MenuController::OnClickBtnClose);
    dialog.panel = AddGroup(root, "Menu", {0, 0});
    // The braces build the contents from left to right, and their places in the list are 0 for
    // main, 1 for settings and 2 for quit. Code that picks a content by index depends on this
    // order.
    dialog.contents = {BuildMain(stage), BuildSettings(menu), BuildQuit(menu)};
}

} // namespace Quorvel::Casino::Roulette
