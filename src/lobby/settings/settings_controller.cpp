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

void BindSwitch(Toggle& toggle, bool PlayerPreferences::* preference) {
    toggle.SetOnWithoutNotify(The::Preferences().*preference);
    toggle.onValueChanged.Connect(toggle, [&toggle, preference](bool on) {
        The::Preferences().*preference = on;
        The::SaveData();
        Sound::Play(toggle, "ui/toggle");
    });
}

} // namespace

void SettingsController::Start() {
    ApplyMode();
    InitControls();
}

void SettingsController::Update() {
    if (m_online != ONLINE_FLAG) ApplyMode();
}

void SettingsController::InitControls() {
    BindSwitch(*m_btnNotifications, &PlayerPreferences::notifications);
    BindSwitch(*m_btnVibrations, &PlayerPreferences::vibrations);
    m_language = std::clamp(The::Preferences().lang, 0, TOTAL_LANGUAGES - 1);
    ShowLanguage(true);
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

void SettingsController::StepLanguage(int step) {
    if (m_language + step < 0 || m_language + step >= TOTAL_LANGUAGES) return;
    m_language += step;
    The::Preferences().lang = m_language;
    The::SaveData();
    The::PlayerManager().SetLanguage();
    ShowLanguage(false);
    Sound::Play(*this, "ui/click");
}

void SettingsController::ShowLanguage(bool instant) {
    m_valueLanguage->SetText(Texts::ToUpper(Texts::LanguageName()));
    m_btnLanguageLeft.Show(m_language > 0, instant);
    m_btnLanguageRight.Show(m_language < TOTAL_LANGUAGES - 1, instant);
}

void SettingsController::SetSocialNetworkLoggedIn(SocialNetwork network) {
    if (std::exchange(The::Preferences().socialNetworkLoggedIn, network) == network) return;
    The::SaveData();
    ShowLogIns(false);
    Sound::Play(*this, "ui/click");
}

void SettingsController::ShowLogIns(bool instant) {
    constexpr float LOGGED_IN_X = -100;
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
