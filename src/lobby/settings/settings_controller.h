#pragma once

#include "lobby/lobby_screen_controller.h"
#include "lobby/settings/volume_setting.h"

namespace Quorvel {
class Label;
class Toggle;
} // namespace Quorvel

namespace Quorvel::Casino {

/// The settings screen.
class SettingsController : public LobbyScreenController {
public:
    enum SocialNetwork { NONE = -1, FACEBOOK, GOOGLE };
    struct LogIn {
        Ref<Object> button;
        Ref<Object> logOut;
        /// Active while logged out.
        Lobby::TwoStateImage look;
    };

    /// Shows the social networks and the links to the maker's pages.
    bool ONLINE_FLAG = false;

    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    WIRED(Lobby::VolumeSetting, m_sounds);
    WIRED(Lobby::VolumeSetting, m_music);
    WIRED(Toggle, m_btnNotifications);
    WIRED(Toggle, m_btnVibrations);
    Lobby::TwoStateImage m_btnLanguageLeft, m_btnLanguageRight;
    WIRED(Label, m_valueLanguage);
    /// In a `LayoutRow`.
    WIRED(Object, m_socialNetworks);
    /// By `SocialNetwork`.
    std::array<LogIn, 2> m_logIns;
    WIRED(Object, m_externalLinks);

    void OnButtonSoundsClicked() { m_sounds->ToggleMute(); }
    void OnButtonMusicClicked() { m_music->ToggleMute(); }
    void OnButtonLanguageLeftClicked() { SetLanguage(m_language - 1); }
    void OnButtonLanguageRightClicked() { SetLanguage(m_language + 1); }
    void OnButtonFacebookClicked() { SetSocialNetworkLoggedIn(FACEBOOK); }
    void OnButtonGoogleClicked() { SetSocialNetworkLoggedIn(GOOGLE); }
    void OnButtonFacebookLogOutClicked() { LogOut(FACEBOOK); }
    void OnButtonGoogleLogOutClicked() { LogOut(GOOGLE); }
    void OnButtonTermsOfServiceClicked() { OpenLink("termsOfServicePage"); }
    void OnButtonPrivacyPolicyClicked() { OpenLink("privacyPolicyPage"); }
    void OnButtonContactUsClicked() { OpenLink("contactPage"); }

private:
    void Start() override;
    void Update() override;
    void OnScreenLoaded() override { ShowTotals(); }
    void OnScreenReloaded() override { ShowTotals(); }

    void InitControls();
    void ShowTotals();
    void ApplyMode();
    void OnButtonNotificationsClicked(bool on);
    void OnButtonVibrationsClicked(bool on);
    void SetLanguage(int language);
    void UpdateLanguageArrows(bool instant);
    /// No network is contacted: the choice is only noted, and logs the other one out.
    void SetSocialNetworkLoggedIn(SocialNetwork network);
    void LogOut(SocialNetwork network);
    void ShowLogIns(bool instant);
    /// Opens the address that the game's settings hold under that name, if they hold one.
    void OpenLink(const std::string& setting);

    int m_language = 0;
    bool m_online = false;
};

} // namespace Quorvel::Casino
