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
    const auto add = [&](const char* name, Sprite disc, float iconAlpha) -> Object& {
        Object& look = AddPicture(face, name, std::move(disc), {0, 0}, face.Size()).Owner();
        AddIcon(look, "Icon", icon, {0, 0}, face.Size().x * 0.52f, WHITE.WithAlpha(iconAlpha));
        return look;
    };
    return {add("On", std::move(litDisc), 1), add("Off", "kit/round_grey", 0.45f)};
}

Object& AddRow(Object& panel, std::string name, Vec2 at, float width = ROW_WIDTH) {
    return AddPicture(panel, std::move(name), "kit/panel_soft", at, {width, 128}).Owner();
}

Button& BuildVolume(Object& row, const char* key, Sprite icon, VolumeSetting& setting) {
    FacedButton& button = AddPressable(row, "Switch", {-380, 0}, {96, 96});
    setting.look = AddTwoStateDisc(*button.face, std::move(icon), "kit/round_gold");
    AddLabel(row, "Caption", Tr(key), {-200, 0}, {230, 60}, Styles::Heading(38, Align::Left));
    setting.slider = AddSlider(row, "Slider", {120, 0}, 350);
    setting.percentage = AddLabel(row, "Value", "", {374, 0}, {104, 60}, Styles::Gold(42, Align::Right));
    return button;
}

Toggle& BuildSwitch(Object& row, const char* key, Sprite icon) {
    AddIcon(row, "Icon", std::move(icon), {-172, 0}, 48, Palette::GOLD);
    AddLabel(row, "Caption", Tr(key), {-34, 0}, {208, 60}, Styles::Plain(31, Align::Left));
    return AddSwitch(row, "Switch", {142, 0});
}

void BuildLanguage(Object& row, SettingsController& settings) {
    AddIcon(row, "Icon", "icon/globe", {-380, 0}, 64, Palette::GOLD);
    AddLabel(row, "Caption", Tr("lobby_language"), {-200, 0}, {230, 60}, Styles::Heading(38, Align::Left));
    Object& well = AddPicture(row, "Choice", "kit/pill", {186, 0}, {460, 72}).Owner();
    settings.m_valueLanguage = AddLabel(well, "Value", "", {0, 0}, {300, 56}, Styles::Gold(40));

    FacedButton& left = AddPressable(well, "Left", {-202, 0}, {88, 88});
    settings.m_btnLanguageLeft = AddTwoStateDisc(*left.face, "icon/left", "kit/round_violet");
    left.onClick.Connect(settings, &SettingsController::OnButtonLanguageLeftClicked);
    FacedButton& right = AddPressable(well, "Right", {202, 0}, {88, 88});
    settings.m_btnLanguageRight = AddTwoStateDisc(*right.face, "icon/right", "kit/round_violet");
    right.onClick.Connect(settings, &SettingsController::OnButtonLanguageRightClicked);
}

void BuildOptions(Object& columns, SettingsController& settings) {
    Object& panel = AddPanel(columns, "Options", {0, 0}, {ROW_WIDTH + 90, 660}).Owner();
    Object& sounds = AddRow(panel, "Sounds", {0, 222});
    settings.m_sounds = sounds.Add<VolumeSetting>(&PlayerPreferences::sounds, &PlayerPreferences::soundsVolume);
    BuildVolume(sounds, "lobby_sounds", "icon/sound", *settings.m_sounds)
        .onClick.Connect(settings, &SettingsController::OnButtonSoundsClicked);
    Object& music = AddRow(panel, "Music", {0, 74});
    settings.m_music = music.Add<VolumeSetting>(&PlayerPreferences::music, &PlayerPreferences::musicVolume);
    BuildVolume(music, "lobby_music", "icon/music", *settings.m_music)
        .onClick.Connect(settings, &SettingsController::OnButtonMusicClicked);
    settings.m_btnNotifications =
        BuildSwitch(AddRow(panel, "Notifications", {-229, -74}, 442), "lobby_notifications", "icon/bell");
    settings.m_btnVibrations =
        BuildSwitch(AddRow(panel, "Vibrations", {229, -74}, 442), "lobby_vibrations", "icon/vibrate");
    BuildLanguage(AddRow(panel, "Language", {0, -222}), settings);
}

void BuildLogIn(Object& panel, SettingsController& settings, SettingsController::SocialNetwork network,
                const char* name, float y, Handler onLogIn, Handler onLogOut) {
    constexpr Vec2 SIZE{320, 104};
    Object& row = AddGroup(panel, name, {0, y});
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
    settings.m_logIns[network] = {.button = button.Owner(),
                                  .logOut = logOut.Owner(),
                                  .look = {addLook("LoggedOut", "kit/button_blue", "icon/person"),
                                           addLook("LoggedIn", "kit/button_gold", "icon/check")}};
}

void BuildSocialNetworks(Object& columns, SettingsController& settings) {
    Object& panel = AddPanel(columns, "SocialNetworks", {0, 0}, {620, 660}).Owner();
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
    constexpr std::array<Link, 3> LINKS{
        {{"TermsOfService", "lobby_terms", &SettingsController::OnButtonTermsOfServiceClicked},
         {"PrivacyPolicy", "lobby_privacy", &SettingsController::OnButtonPrivacyPolicyClicked},
         {"ContactUs", "lobby_contact", &SettingsController::OnButtonContactUsClicked}}};
    settings.m_externalLinks = AddGroup(page, "Links", {0, -356});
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
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, settings, Tr("lobby_settings"), "venue/backdrop_0");
    settings.m_total = frame.total;
    settings.m_diamonds = frame.diamonds;

    Object& columns = AddGroup(frame.page, "Columns", {0, 40}, {1800, 660});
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
