#pragma once

#include "lobby/lobby_screen_controller.h"
#include "lobby/settings/two_state_image.h"

namespace Quorvel {
class Label;
class Toggle;
} // namespace Quorvel

namespace Quorvel::Casino {

/// The settings screen. Sounds and music are each a `VolumeSetting`.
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
    WIRED(Toggle, m_btnNotifications);
    WIRED(Toggle, m_btnVibrations);
    Lobby::TwoStateImage m_btnLanguageLeft, m_btnLanguageRight;
    WIRED(Label, m_valueLanguage);
    /// In a `LayoutRow`.
    WIRED(Object, m_socialNetworks);
    /// By `SocialNetwork`.
    std::array<LogIn, 2> m_logIns;
    WIRED(Object, m_externalLinks);

    void OnButtonLanguageLeftClicked() { StepLanguage(-1); }
    void OnButtonLanguageRightClicked() { StepLanguage(1); }
    /// No network is contacted: the choice is only noted, and logs the other one out.
    void SetSocialNetworkLoggedIn(SocialNetwork network);
    /// Opens the address that the game's settings hold under that name, if they hold one.
    void OpenLink(const std::string& setting);

private:
    void Start() override;
    void Update() override;
    void OnScreenLoaded() override { ShowTotals(); }
    void OnScreenReloaded() override { ShowTotals(); }

    void InitControls();
    void ShowTotals();
    void ApplyMode();
    void StepLanguage(int step);
    void ShowLanguage(bool instant);
    void ShowLogIns(bool instant);

    int m_language = 0;
    bool m_online = false;
};

} // namespace Quorvel::Casino
