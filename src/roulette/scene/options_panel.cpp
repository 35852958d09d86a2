#include "engine/scene/application.h"
#include "roulette/options/options_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float LABEL_WIDTH = 420;
constexpr float FIRST_LABEL_X = -700;

/// Adds the next tab and returns its empty page.
Object& AddTab(OptionsScript& options, Object& bar, const std::string& name, const char* key) {
    const auto label = OptionsScript::OptionsLabel(options.tabs.size());
    const float x = FIRST_LABEL_X + LABEL_WIDTH * float(options.tabs.size());
    Object& button = AddGroup(bar, name + "Tab", {x, 0}, {LABEL_WIDTH, TOP_BAR_HEIGHT});
    AddLabel(button, "Text", Tr(key), {0, 4}, {LABEL_WIDTH - 40, 60}, Styles::Heading(42));

    OptionsButtonsScript& tab = button.Add<OptionsButtonsScript>();
    tab.content = AddPanel(*options.optionsContent, name, {0, -TOP_BAR_HEIGHT / 2}, {1400, 700}).Owner();
    EventTrigger& trigger = button.Add<EventTrigger>();
    trigger.onEnter.Connect(tab, &OptionsButtonsScript::StartHighlight);
    trigger.onExit.Connect(tab, &OptionsButtonsScript::StopHighlight);
    trigger.onClick.Connect(options, [&options, label] { options.PressedTab(label); });
    options.tabs.push_back(tab);
    return *tab.content;
}

void FillSettings(Object& page) {
    AddVolumeRow(page, VolumeControl::Channel::Sounds, {0, 90});
    AddVolumeRow(page, VolumeControl::Channel::Music, {0, -90});
}

void FillRules(Object& page) {
    AddLabel(page, "Instructions", Tr("instructions_text"), {0, 150}, {1240, 300}, Styles::Paragraph(42, Align::Left));
    AddPicture(page, "Divider", "kit/divider", {0, -30}, {1240, 4});
    AddLabel(page, "Controls", Tr("controls_text"), {0, -180}, {1240, 240}, Styles::Paragraph(42, Align::Left));
}

void FillPrivacy(Object& page, OptionsScript& options) {
    constexpr Vec2 SIZE{820, 120};
    // Small enough for the longest name of the policy to stay on one line.
    constexpr float TEXT = 40;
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
    AddIcon(page, "Logo", "kit/logo", {0, 100}, 420);
    AddLabel(page, "GameName", std::string(Application::PRODUCT_NAME), {0, -170}, {900, 90}, Styles::Gold(72));
    AddLabel(page, "Version", Tr("version"), {-150, -250}, {320, 50}, Styles::Muted(38, Align::Right));
    AddLabel(page, "Number", std::string(Application::VERSION), {180, -250}, {320, 50}, Styles::Muted(38, Align::Left));
}

} // namespace

void BuildOptions(const Stage& stage) {
    Object& root = AddLayer(stage.canvas, "Options");
    OptionsScript& options = root.Add<OptionsScript>();
    const View& view = *stage.game.view;
    options.tableParts = {stage.canvas.Child("Felt"), view.canvasLayout, view.controlsUp, view.controlsDown,
                          view.statistics};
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
