/*
 * Builds the settings screen: a panel of five option rows, a panel with two log-ins, a row of
 * links and the version text. BuildSettingsScene creates the controller and the common frame
 * first, and the helpers then hang their parts on the frame's page. Each helper stores what the
 * controller must update later, such as sliders, switches and two-state pictures, in the
 * controller's fields and connects clicks to its methods. No stored setting is read here, so the
 * widgets hold no player's values yet.
 */
#include "lobby/scene/settings_scene.h"

#include "core/defs/sorting_order.h"
#include "core/records/player_preferences.h"
#include "engine/scene/application.h"
#include "engine/ui/layout_row.h"
#include "kit/buttons.h"
#include "kit/gauges.h"
#include "lobby/scene/screen_frame.h"
#include "lobby/settings/settings_controller.h"

namespace Quorvel::Casino {
namespace Lobby {
namespace {

using Handler = void (SettingsController::*)();

constexpr float ROW_WIDTH = 900;

/// A disc in two looks, of which the caller shows one.
TwoStateImage AddTwoStateDisc(Object& face, Sprite icon, Sprite litDisc) {
    // The icon is copied for each look because the lambda runs twice, whereas each disc is used
    // once and can be moved.
    const auto add = [&](const char* name, Sprite disc, float iconAlpha) -> Object& {
        Object& look = AddPicture(face, name, std::move(disc), {0, 0}, face.Size()).Owner();
        AddIcon(look, "Icon", icon, {0, 0}, face.Size().x * 0.52f, WHITE.WithAlpha(iconAlpha));
        return look;
    };
    // The lit look comes first and the grey one, with its icon at 45 percent, second. Whoever
    // fills a TwoStateImage has to keep that order.
    return {add("On", std::move(litDisc), 1), add("Off", "kit/round_grey", 0.45f)};
}

/// Five rows, one above another, each as wide as the panel.
constexpr float ROW_PITCH = 136;
// Five rows of 120 at a pitch of 136 span 664, and 90 more leaves a border of 45 above and below,
// 754 in all. A sixth row would need this sum and the 2 in AddRow changed.
constexpr float PANEL_HEIGHT = 4 * ROW_PITCH + 120 + 90;

// Index 2 is the middle row at y 0; index 0 is at 272 and index 4 at -272.
Object& AddRow(Object& panel, std::string name, int index) {
    return AddPicture(panel, std::move(name), "kit/panel_soft", {0, (2 - float(index)) * ROW_PITCH}, {ROW_WIDTH, 120})
        .Owner();
}

/// Every row opens alike, whatever the language: its picture on a gold disc, then its name in capitals.
void AddRowIcon(Object& row, Sprite icon, float x, float side) {
    Object& disc = AddPicture(row, "Icon", "kit/round_gold", {x, 0}, Vec2(side)).Owner();
    AddIcon(disc, "Icon", std::move(icon), {0, 0}, side * 0.52f, WHITE);
}

// Takes the left edge, while AddLabel wants the centre: left -315 with width 230 gives a centre at
// -200. Captions of different widths thus start on one line.
Label& AddRowCaption(Object& row, const char* key, float left, float width) {
    return AddLabel(row, "Caption", Tr(key), {left + width / 2, 0}, {width, 60}, Styles::Heading(38, Align::Left));
}

// Fills the look, slider and percentage of the setting, which must already exist, and returns the
// button so that the caller can connect the handler for its own sound or music.
Button& BuildVolume(Object& row, const char* key, Sprite icon, VolumeSetting& setting) {
    // The same x and size as the disc of AddRowIcon, so the volume rows line up with the others
    // although their disc is a button.
    FacedButton& button = AddPressable(row, "Switch", {-380, 0}, {96, 96});
    setting.look = AddTwoStateDisc(*button.face, std::move(icon), "kit/round_gold");
    AddRowCaption(row, key, -315, 230);
    setting.slider = AddSlider(row, "Slider", {120, 0}, 350);
    setting.percentage = AddLabel(row, "Value", "", {374, 0}, {104, 60}, Styles::Gold(42, Align::Right));
    return button;
}

// The caption may be twice as wide as in the volume rows, since there is no slider: it ends at x
// 145, well before the switch at 340.
Toggle& BuildSwitch(Object& row, const char* key, Sprite icon) {
    AddRowIcon(row, std::move(icon), -380, 96);
    AddRowCaption(row, key, -315, 460);
    return AddSwitch(row, "Switch", {340, 0});
}

void BuildLanguage(Object& row, SettingsController& settings) {
    AddRowIcon(row, "icon/globe", -380, 96);
    AddRowCaption(row, "lobby_language", -315, 230);
    Object& well = AddPicture(row, "Choice", "kit/pill", {186, 0}, {460, 72}).Owner();
    settings.m_valueLanguage = AddLabel(well, "Value", "", {0, 0}, {300, 56}, Styles::Gold(40));

    // The arrows are centred 202 from the middle of a well 460 wide, so each juts out 16 beyond
    // its end. The value, 300 wide, stops 8 short of them.
    FacedButton& left = AddPressable(well, "Left", {-202, 0}, {88, 88});
    settings.m_btnLanguageLeft = AddTwoStateDisc(*left.face, "icon/left", "kit/round_violet");
    left.onClick.Connect(settings, &SettingsController::OnButtonLanguageLeftClicked);
    FacedButton& right = AddPressable(well, "Right", {202, 0}, {88, 88});
    settings.m_btnLanguageRight = AddTwoStateDisc(*right.face, "icon/right", "kit/round_violet");
    right.onClick.Connect(settings, &SettingsController::OnButtonLanguageRightClicked);
}

void BuildOptions(Object& columns, SettingsController& settings) {
    Object& panel = AddPanel(columns, "Options", {0, 0}, {ROW_WIDTH + 90, PANEL_HEIGHT}).Owner();
    Object& sounds = AddRow(panel, "Sounds", 0);
    // The component receives pointers to members of PlayerPreferences, one for the switch and one
    // for the volume, so one class serves both sounds and music. It has to be stored before the
    // next statement dereferences it.
    settings.m_sounds = sounds.Add<VolumeSetting>(&PlayerPreferences::sounds, &PlayerPreferences::soundsVolume);
    BuildVolume(sounds, "lobby_sounds", "icon/sound", *settings.m_sounds)
        .onClick.Connect(settings, &SettingsController::OnButtonSoundsClicked);
    Object& music = AddRow(panel, "Music", 1);
    settings.m_music = music.Add<VolumeSetting>(&PlayerPreferences::music, &PlayerPreferences::musicVolume);
    BuildVolume(music, "lobby_music", "icon/music", *settings.m_music)
        .onClick.Connect(settings, &SettingsController::OnButtonMusicClicked);
    settings.m_btnNotifications = BuildSwitch(AddRow(panel, "Notifications", 2), "lobby_notifications", "icon/bell");
    settings.m_btnVibrations = BuildSwitch(AddRow(panel, "Vibrations", 3), "lobby_vibrations", "icon/vibrate");
    BuildLanguage(AddRow(panel, "Language", 4), settings);
}

// One log-in is a pair of buttons: the wide one has a logged-out and a logged-in look, and the
// small one beside it logs out. All are kept in m_logIns under the network, so each network may be
// built only once.
void BuildLogIn(Object& panel, SettingsController& settings, SettingsController::SocialNetwork network,
                const char* name, float y, Handler onLogIn, Handler onLogOut) {
    constexpr Vec2 SIZE{320, 104};
    Object& row = AddGroup(panel, name, {0, y});
    // Spans x 75 to 265, while the log-in button reaches to 160. It is added first so that the
    // wide button covers its left end and it seems to slide out from behind.
    FacedButton& logOut =
        AddButton(row, "LogOut", {.text = Tr("lobby_log_out"), .at = {170, 0}, .size = {190, 104}, .textSize = 28});
    logOut.onClick.Connect(settings, onLogOut);

    FacedButton& button = AddPressable(row, "LogIn", {0, 0}, SIZE);
    button.onClick.Connect(settings, onLogIn);
    const auto addLook = [&](const char* look, Sprite plate, Sprite icon) -> Object& {
        Object& object = AddPicture(*button.face, look, std::move(plate), {0, 0}, SIZE).Owner();
        AddIcon(object, "Icon", std::move(icon), {-106, 0}, 52);
        AddLabel(object, "Text", name, {30, 0}, {200, 60}, Styles::Heading(36));
        return object;
    };
    // Here the logged-out look comes first, unlike the discs above, where the lit one does.
    settings.m_logIns[network] = {.button = button.Owner(),
                                  .logOut = logOut.Owner(),
                                  .look = {addLook("LoggedOut", "kit/button_blue", "icon/person"),
                                           addLook("LoggedIn", "kit/button_gold", "icon/check")}};
}

void BuildSocialNetworks(Object& columns, SettingsController& settings) {
    Object& panel = AddPanel(columns, "SocialNetworks", {0, 0}, {620, PANEL_HEIGHT}).Owner();
    settings.m_socialNetworks = panel;
    AddIcon(panel, "Icon", "icon/people", {0, 220}, 110, Palette::GOLD);
    AddLabel(panel, "Caption", Tr("lobby_log_in"), {0, 120}, {520, 60}, Styles::Heading(42));
    BuildLogIn(panel, settings, SettingsController::FACEBOOK, "Facebook", -30,
               &SettingsController::OnButtonFacebookClicked, &SettingsController::OnButtonFacebookLogOutClicked);
    BuildLogIn(panel, settings, SettingsController::GOOGLE, "Google", -180, &SettingsController::OnButtonGoogleClicked,
               &SettingsController::OnButtonGoogleLogOutClicked);
}

void BuildLinks(Object& page, SettingsController& settings) {
    struct Link {
        const char *name, *key;
        Handler onClick;
    };
    // Each entry pairs an object name and a text key with a handler, so a link is added by one
    // more line, provided that the x positions below still fit.
    constexpr std::array<Link, 3> LINKS{
        {{"TermsOfService", "lobby_terms", &SettingsController::OnButtonTermsOfServiceClicked},
         {"PrivacyPolicy", "lobby_privacy", &SettingsController::OnButtonPrivacyPolicyClicked},
         {"ContactUs", "lobby_contact", &SettingsController::OnButtonContactUsClicked}}};
    settings.m_externalLinks = AddGroup(page, "Links", {0, -398});
    // The buttons stand at x -500, 0 and 500; at a width of 470 that leaves 30 between them.
    for (float x = -500; const Link& link : LINKS) {
        AddButton(*settings.m_externalLinks, link.name,
                  {.text = Tr(link.key), .at = {x, 0}, .size = {470, 80}, .textSize = 28})
            .onClick.Connect(settings, link.onClick);
        x += 500;
    }
}

} // namespace
} // namespace Lobby

void BuildSettingsScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Settings", SortingOrder::LOBBY_SCREEN);
    SettingsController& settings = canvas.Add<SettingsController>();
    // Creates the page that all the parts below hang on, so it must come before them.
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, settings, Tr("lobby_settings"), "venue/backdrop_0");
    settings.m_total = frame.total;
    settings.m_diamonds = frame.diamonds;

    // The two panels are 990 and 620 wide, 1610 together, and so fit into the 1800 of this row,
    // which places them itself.
    Object& columns = AddGroup(frame.page, "Columns", {0, 40}, {1800, Lobby::PANEL_HEIGHT});
    columns.Add<LayoutRow>(Axis::Horizontal);
    Lobby::BuildOptions(columns, settings);
    Lobby::BuildSocialNetworks(columns, settings);
    Lobby::BuildLinks(frame.page, settings);
    AddLabel(frame.page, "Version", std::string(Application::PRODUCT_NAME) + " " + std::string(Application::VERSION),
             {0, 0}, {600, 40}, Styles::Muted(26))
        .Owner()
        .Dock(Edge::BOTTOM, {0, 16});
}

} // namespace Quorvel::Casino
