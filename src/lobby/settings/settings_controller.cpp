/*
 * Runs the settings screen: saved preferences go into the controls at start, and changes are
 * written back and saved at once. Start sets everything up without transitions; later the handlers
 * store, save, redraw where needed and play a sound. `The::Preferences()` is the shared record,
 * and `m_language` mirrors its language as a valid index. Update follows `ONLINE_FLAG` while the
 * screen runs.
 */
#include "lobby/settings/settings_controller.h"

#include "core/audio/sound.h"
#include "core/services/settings.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/device/device.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_row.h"

namespace Quorvel::Casino {
namespace {

constexpr int TOTAL_LANGUAGES = Texts::LANGUAGES.size();

} // namespace

void SettingsController::Start() {
    ApplyMode();
    InitControls();
}

void SettingsController::Update() {
    // `m_online` holds the mode last applied, so the layout is touched only in a frame where the
    // flag differs from it.
    if (m_online != ONLINE_FLAG) ApplyMode();
}

void SettingsController::InitControls() {
    // Filling the switches must not count as a press: each is set silently and connected
    // afterwards, or opening the screen would save and play the toggle sound.
    m_btnNotifications->SetOnWithoutNotify(The::Preferences().notifications);
    m_btnNotifications->onValueChanged.Connect(*this, &SettingsController::OnButtonNotificationsClicked);
    m_btnVibrations->SetOnWithoutNotify(The::Preferences().vibrations);
    m_btnVibrations->onValueChanged.Connect(*this, &SettingsController::OnButtonVibrationsClicked);
    // A stored index outside the list is pulled to the nearest end: with 5 languages, 9 becomes 4
    // and -2 becomes 0.
    m_language = std::clamp(The::Preferences().lang, 0, TOTAL_LANGUAGES - 1);
    UpdateLanguageArrows(true);
    ShowLogIns(true);
}

void SettingsController::ShowTotals() {
    m_total->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void SettingsController::ApplyMode() {
    m_online = ONLINE_FLAG;
    m_socialNetworks->SetActive(m_online).FindInParents<LayoutRow>()->spacing = m_online ? 100 : 300;
    m_externalLinks->SetActive(m_online);
}

void SettingsController::OnButtonNotificationsClicked(bool on) {
    The::Preferences().notifications = on;
    The::SaveData();
    Sound::Play(*this, "ui/toggle");
}

void SettingsController::OnButtonVibrationsClicked(bool on) {
    The::Preferences().vibrations = on;
    The::SaveData();
    Sound::Play(*this, "ui/toggle");
}

void SettingsController::SetLanguage(int language) {
    // A press at either end arrives as -1 or `TOTAL_LANGUAGES` and is dropped before anything is
    // saved.
    if (language < 0 || language >= TOTAL_LANGUAGES) return;
    m_language = language;
    The::Preferences().lang = m_language;
    The::SaveData();
    The::PlayerManager().SetLanguage();
    UpdateLanguageArrows(false);
    Sound::Play(*this, "ui/click");
}

void SettingsController::UpdateLanguageArrows(bool instant) {
    m_valueLanguage->SetText(Texts::ToUpper(Texts::LanguageName()));
    m_btnLanguageLeft.Show(m_language > 0, instant);
    m_btnLanguageRight.Show(m_language < TOTAL_LANGUAGES - 1, instant);
}

void SettingsController::SetSocialNetworkLoggedIn(SocialNetwork network) {
    // Stores the new choice and compares the old one in a single step; choosing the same network
    // again ends here, with no save, animation or sound.
    if (std::exchange(The::Preferences().socialNetworkLoggedIn, network) == network) return;
    The::SaveData();
    ShowLogIns(false);
    Sound::Play(*this, "ui/click");
}

void SettingsController::LogOut(SocialNetwork network) {
    // Only the network that is logged in can be logged out, so a call for the other one can't
    // clear the current choice.
    if (The::Preferences().socialNetworkLoggedIn == network) SetSocialNetworkLoggedIn(NONE);
}

void SettingsController::ShowLogIns(bool instant) {
    constexpr float LOGGED_IN_X = -100;
    // `network` counts along with the rows, so `m_logIns` must keep the enum's order. With GOOGLE
    // (1) stored, row 0 rests at x 0 and row 1 moves to -100 and shows its log-out object.
    for (int network = FACEBOOK; const LogIn& logIn : m_logIns) {
        const bool loggedIn = The::Preferences().socialNetworkLoggedIn == network++;
        logIn.look.Show(!loggedIn, instant);
        logIn.logOut->SetActive(loggedIn);
        const Tween move = TweenLocalMoveX(*logIn.button, loggedIn ? LOGGED_IN_X : 0, Lobby::SETTINGS_TWEEN_SECONDS);
        if (instant) move.Complete();
    }
}

void SettingsController::OpenLink(const std::string& setting) {
    Sound::Play(*this, "ui/click");
    if (const std::string& address = Settings::Get(setting); !address.empty()) Device::OpenUrl(address);
}

} // namespace Quorvel::Casino
