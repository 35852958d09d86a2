/*
 * Drives the settings screen as a player would, through taps and slider values, and checks what
 * reaches the stored preferences. The fixture opens the lobby first; OpenSettings then brings up
 * the screen, and OnPage finds its parts by path. Since preferences are shared, a test can change
 * them between those two steps to see what opening the screen does to them.
 */
#include "bare_lobby.h"
#include "core/services/settings.h"
#include "engine/device/device.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "lobby/settings/settings_controller.h"

namespace Quorvel::Casino {
namespace {

class SettingsScreenTest : public BareLobbyTest {
protected:
    SettingsScreenTest() { OpenLobby(); }

    // The 1.5 seconds let the screen arrive before its controller is fetched from the current
    // lobby screen.
    SettingsController& OpenSettings() {
        m_lobby->PressedBtnSettings();
        Run(1.5f);
        return m_lobby->CurrentLobbyScreen->Owner().Get<SettingsController>();
    }
    // Looks inside whichever lobby screen is current, so it finds these paths only after
    // OpenSettings.
    Object& OnPage(const std::string& path) { return m_lobby->CurrentLobbyScreen->m_content->Child("Page/" + path); }
};

TEST_F(SettingsScreenTest, ADraggedVolumeIsWrittenOnceItRestsAndComesBackAfterMuting) {
    OpenSettings();
    Slider& slider = *OnPage("Columns/Options/Music").FindInChildren<Slider>();
    slider.SetValue(0.456f);
    Run(0.2f);
    // The label cuts the fraction, 45.6 to 45, and follows the slider at once. The preference is
    // still 1 after 0.2 seconds and is written by 0.3.
    EXPECT_EQ(OnPage("Columns/Options/Music/Value").Get<Label>().Text(), "45%");
    EXPECT_EQ(The::Preferences().musicVolume, 1);
    Run(0.1f);
    EXPECT_EQ(The::Preferences().musicVolume, 0.456f);

    Tap(OnPage("Columns/Options/Music/Switch"));
    EXPECT_FALSE(The::Preferences().music);
    // Muting pulls the slider to 0, yet the next tap must restore 0.456, so that 0 may not replace
    // the remembered volume.
    EXPECT_EQ(slider.Value(), 0);
    Tap(OnPage("Columns/Options/Music/Switch"));
    EXPECT_EQ(The::Preferences().musicVolume, 0.456f);

    // Dragging to 0 counts as switching the music off, and must leave the sounds' own switch
    // alone.
    slider.SetValue(0);
    Run(0.3f);
    EXPECT_FALSE(The::Preferences().music);
    EXPECT_TRUE(The::Preferences().sounds);
}

TEST_F(SettingsScreenTest, SoundsSwitchedOffElsewhereStayOffAndKeepTheirVolume) {
    // Set after the lobby is open but before the settings are: filling the slider from a volume of
    // 0.5 must not turn the sounds back on.
    The::Preferences().sounds = false;
    The::Preferences().soundsVolume = 0.5f;
    OpenSettings();
    EXPECT_FALSE(The::Preferences().sounds);
    Tap(OnPage("Columns/Options/Sounds/Switch"));
    EXPECT_TRUE(The::Preferences().sounds);
    EXPECT_EQ(The::Preferences().soundsVolume, 0.5f);
}

TEST_F(SettingsScreenTest, EveryRowLooksAlikeInEveryLanguage) {
    // Each row opens with its picture on the same disc, then its name in the same capitals at one size: a long
    // name in one language never makes its row small beside the others.
    OpenSettings();
    const std::array<const char*, 5> rows{"Sounds", "Music", "Notifications", "Vibrations", "Language"};
    for (const char* language : {"en", "de", "es", "fr", "it", "pt-BR", "ru"}) {
        Texts::SetLanguage(language);
        Step();
        for (const char* row : rows) {
            SCOPED_TRACE(std::string(language) + " " + row);
            const Label& caption = OnPage(std::string("Columns/Options/") + row + "/Caption").Get<Label>();
            EXPECT_TRUE(caption.Style().upperCase);
            EXPECT_EQ(caption.Style().size, 38);
            // A caption may shrink by a tenth at most to fit its row, from 38 to 34.2.
            EXPECT_GE(caption.FittedSize(), 38 * 0.9f);
            // The volumes' discs are their switches.
            const Object& line = OnPage(std::string("Columns/Options/") + row);
            const Object* disc = line.Find("Icon") ? line.Find("Icon") : line.Find("Switch/Face/On");
            ASSERT_TRUE(disc);
            EXPECT_EQ(disc->Size().x, 96);
        }
    }
    // The loop ends in Russian, and the language is not a property of this screen, so it is put
    // back.
    Texts::SetLanguage("en");
}

TEST_F(SettingsScreenTest, OnlineItOffersOneLogInAtATimeAndTheMakersPages) {
    SettingsController& settings = OpenSettings();
    EXPECT_FALSE(OnPage("Links").IsActiveSelf());
    settings.ONLINE_FLAG = true;
    Step(2);

    // The stored number is 1 for Google, 0 for Facebook and -1 for nobody. Logging in to Facebook
    // replaces Google without a log out, and a second tap there changes nothing.
    const std::pair<const char*, int> presses[]{
        {"Google/LogIn", 1}, {"Facebook/LogIn", 0}, {"Facebook/LogIn", 0}, {"Facebook/LogOut", -1}};
    for (const auto& [button, stored] : presses) {
        Tap(OnPage(std::string("Columns/SocialNetworks/") + button));
        Run(0.2f);
        EXPECT_EQ(The::Preferences().socialNetworkLoggedIn, stored) << button;
        EXPECT_EQ(OnPage("Columns/SocialNetworks/Google/LogOut").IsActiveSelf(), stored == 1) << button;
    }

    Settings::Set("privacyPolicyPage", "https://casino.example/privacy");
    Tap(OnPage("Links/PrivacyPolicy"));
    Tap(OnPage("Links/ContactUs"));
    // Contact is tapped last, so the privacy page still being the last opened shows that the
    // second tap opened no other page.
    EXPECT_EQ(Device::Simulated()->lastOpenedUrl, "https://casino.example/privacy");
}

} // namespace
} // namespace Quorvel::Casino
