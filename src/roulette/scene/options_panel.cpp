/*
 * Builds the options layer and wires it to its `OptionsScript`. `BuildOptions` makes the backdrop
 * and the tab bar first, then calls `AddTab` once per page and passes the empty page it returns to
 * the function that fills it. The tabs share one list, `options.tabs`, whose length gives a new
 * tab its label and its place, so the order of the `AddTab` calls matters. Clicks end in methods
 * of `OptionsScript`; the builders here only place things and connect them.
 */
#include "engine/scene/application.h"
#include "roulette/options/options_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float LABEL_WIDTH = 420;
// The centre of the first tab. Each further one stands a label's width to the right, so four tabs
// have their centres at -700, -280, 140 and 560.
constexpr float FIRST_LABEL_X = -700;

/// Adds the next tab and returns its empty page.
Object& AddTab(OptionsScript& options, Object& bar, const std::string& name, const char* key) {
    // The number of tabs so far serves as the label and as the column, so it must be read before
    // the `push_back` below. The order of `OptionsLabel` has to match the order in which the tabs
    // are added.
    const auto label = OptionsScript::OptionsLabel(options.tabs.size());
    const float x = FIRST_LABEL_X + LABEL_WIDTH * float(options.tabs.size());
    Object& button = AddGroup(bar, name + "Tab", {x, 0}, {LABEL_WIDTH, TOP_BAR_HEIGHT});
    AddLabel(button, "Text", Tr(key), {0, 4}, {LABEL_WIDTH - 40, 60}, Styles::Heading(42));

    OptionsButtonsScript& tab = button.Add<OptionsButtonsScript>();
    // Lowered by half the bar's height, which centres the page in the space the bar leaves free.
    tab.content = AddPanel(*options.optionsContent, name, {0, -TOP_BAR_HEIGHT / 2}, {1400, 700}).Owner();
    EventTrigger& trigger = button.Add<EventTrigger>();
    trigger.onEnter.Connect(tab, &OptionsButtonsScript::StartHighlight);
    trigger.onExit.Connect(tab, &OptionsButtonsScript::StopHighlight);
    // `label` is captured by value because it is gone when this function returns, long before a
    // click.
    trigger.onClick.Connect(options, [&options, label] { options.PressedTab(label); });
    options.tabs.push_back(tab);
    return *tab.content;
}

void FillSettings(Object& page) {
    AddVolumeRow(page, VolumeControl::Channel::Sounds, {0, 90});
    AddVolumeRow(page, VolumeControl::Channel::Music, {0, -90});
}

/// A section of the rules: a sunk well with a gold badge, a heading and its paragraph.
void AddRulesSection(Object& page, const char* name, const char* heading, const char* text, Sprite icon, float y,
                     float height) {
    Object& well = AddPanel(page, std::string(name) + "Section", {0, y}, {1300, height}, "kit/well").Owner();
    // Places inside the well count from its middle, so `top` is its upper edge. For a height of
    // 330 it is 165: the badge sits at 87, the heading at 109 and the divider at 73.
    const float top = height / 2;
    Object& badge = AddIcon(well, "Badge", "kit/round_gold", {-572, top - 78}, 104).Owner();
    AddIcon(badge, "Icon", std::move(icon), {0, 0}, 58);
    // The badge ends at x -520 and the heading begins at -500, so a change to one's width or place
    // needs a look at the other.
    AddLabel(well, "Heading", Tr(heading), {60, top - 56}, {1120, 52}, Styles::Gold(40, Align::Left));
    AddPicture(well, "Rule", "kit/divider", {60, top - 92}, {1120, 3});
    // The paragraph lies on the page itself, over its well, where the rules have always been found.
    AddLabel(page, name, Tr(text), {60, y - 36}, {1120, height - 130}, Styles::Paragraph(38, Align::Left));
}

void FillRules(Object& page) {
    // The wells reach from 323 down to -7 and from -28 down to -328, which leaves 21 between them
    // and keeps both inside the page's 350 either way. A longer text needs a taller well, and then
    // a new `y` for both.
    AddRulesSection(page, "Instructions", "roulette_rules_bets", "instructions_text", "item/coin", 158, 330);
    AddRulesSection(page, "Controls", "roulette_rules_controls", "controls_text", "icon/play", -178, 300);
}

void FillPrivacy(Object& page, OptionsScript& options) {
    constexpr Vec2 SIZE{820, 120};
    // Small enough for the longest name of the policy to stay on one line.
    constexpr float TEXT = 40;
    // The seal and the two buttons are spaced 40 apart: the seal ends at 50, the first button
    // spans 10 to -110 and the second starts at -150.
    Object& seal = AddIcon(page, "Seal", "kit/round_gold", {0, 150}, 200).Owner();
    AddIcon(seal, "Lock", "icon/lock", {0, 0}, 100);
    AddButton(
        page, "Policy",
        {.text = Tr("roulette_privacy_policy"), .icon = "icon/lock", .at = {0, -50}, .size = SIZE, .textSize = TEXT})
        .onClick.Connect(options, &OptionsScript::PressedBtnPrivacy);
    AddButton(page, "Terms",
              {.text = Tr("roulette_terms"), .icon = "icon/list", .at = {0, -210}, .size = SIZE, .textSize = TEXT})
        .onClick.Connect(options, &OptionsScript::PressedBtnTermsOfService);
}

void FillSupport(Object& page) {
    // The logo stands on a soft light at the left; the game's name and version sit in a panel of their own.
    AddGlow(page, "Light", {-330, 10}, {620, 620});
    AddIcon(page, "Logo", "kit/logo", {-330, 10}, 440);
    Object& card = AddPanel(page, "About", {300, 10}, {620, 380}, "kit/well").Owner();
    AddLabel(card, "GameName", std::string(Application::PRODUCT_NAME), {0, 96}, {560, 90}, Styles::Gold(68));
    AddPicture(card, "Rule", "kit/divider", {0, 36}, {500, 3});
    Object& pill = AddPicture(card, "VersionPill", "kit/pill", {0, -60}, {420, 76}).Owner();
    // The caption is aligned right and ends at the pill's middle, and the number is aligned left
    // and starts 6 past it, so the two read as one line whatever their lengths.
    AddLabel(pill, "Version", Tr("version"), {-100, 2}, {200, 48}, Styles::Muted(36, Align::Right));
    AddLabel(pill, "Number", std::string(Application::VERSION), {96, 2}, {180, 48}, Styles::Plain(36, Align::Left));
}

} // namespace

void BuildOptions(const Stage& stage) {
    Object& root = AddLayer(stage.canvas, "Options");
    OptionsScript& options = root.Add<OptionsScript>();
    const View& view = *stage.game.view;
    // These are read from the view now, so the panels that fill them have to be built earlier;
    // `BuildLastNumbers`, for one, sets `statistics`.
    options.tableParts = {stage.canvas.Child("Felt"), view.canvasLayout, view.controlsUp, view.controlsDown,
                          view.statistics};
    // Has to be set before the first `AddTab`, which hangs its page on it.
    options.optionsContent = AddBackdrop(root, "Content", "kit/backdrop_night").Owner();

    Object& bar = AddBar(*options.optionsContent, "Tabs", Edge::TOP, TOP_BAR_HEIGHT);
    options.pointer = AddPicture(bar, "Pointer", "kit/track_fill", {0, -38}, {LABEL_WIDTH - 120, 12}).Owner();
    FillSettings(AddTab(options, bar, "GameSettings", "roulette_settings"));
    FillRules(AddTab(options, bar, "Rules", "roulette_rules"));
    FillPrivacy(AddTab(options, bar, "Privacy", "roulette_privacy"), options);
    FillSupport(AddTab(options, bar, "Support", "roulette_support"));
    FacedButton& close = AddRoundButton(bar, "Close", "icon/close", {0, 0}, 88, Tone::Red);
    close.Owner().Anchor(Edge::RIGHT, {-72, 2});
    close.onClick.Connect(options, &OptionsScript::CloseOptions);
}

} // namespace Quorvel::Casino::Roulette
