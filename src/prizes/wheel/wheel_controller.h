#pragma once

#include "core/flow/run_state.h"
#include "engine/scene/object.h"
#include "prizes/shared/prize_screen.h"
#include "prizes/wheel/free_spin_countdown.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel {
class Particles;
}

namespace Quorvel::Casino {
class FacedButton;
}

namespace Quorvel::Casino::Prizes {

class Wheel;
class WheelAnimationScript;
class WheelDialogScript;
class WheelFrameLightsScript;

/// The screen of the two prize wheels. It offers each wheel's turn, takes it at the spin, grants bought turns, and
/// brings the screen back to rest after the prize has been paid.
class WheelController : public PrizeScreen {
public:
    enum LuckySpinState { BeforeSpin, SpinBasic, SpinPremium, AfterSpinBasic, AfterSpinPremium };

    static inline WheelController* Instance = nullptr;
    static inline LuckySpinState currentState = BeforeSpin;
    static inline bool autoSpinBasic = false, autoSpinPremium = false;
    static inline const bool runStateKept = RunState::Keep(currentState, autoSpinBasic, autoSpinPremium);
    static constexpr int TOTAL_REWARDED_VIDEOS_COUNT = 2;
    static constexpr float CURRENT_STATE_DELAY = 100; // ms
    static constexpr float ALPHA_TEXT_INACTIVE = 0.5f;
    static constexpr float WHEEL_NUMBERS_ALPHA_COLOR_DARK = 0.6f;
    static constexpr float DURATION_OPEN = 0.15f;
    float DELAY_BETWEEN_INTRO_ANIMATIONS = 0.45f;

    /// By wheel: 0 lucky, 1 royal.
    std::array<Ref<FacedButton>, 2> btnSpin;
    std::array<Ref<FacedButton>, 2> btnBuy;
    WIRED(FacedButton, btnLuckyAd);
    std::array<Ref<Label>, 2> btnBuyValue;
    std::array<Ref<CountBadge>, 2> spinBtnIconNotification;
    std::array<Ref<Wheel>, 2> wheels;
    /// Bursts over a wheel when a turn of it is bought or comes back.
    std::array<Ref<Particles>, 2> particles;
    /// The glitter about a resting wheel.
    std::array<Ref<Particles>, 2> particlesWheel;
    /// Over the wheel that does not turn.
    std::array<Ref<Object>, 2> shadowLuckyWheel;
    /// The prize labels of each wheel.
    std::array<Ref<Object>, 2> wheelNumbers;
    /// Turns about the wheel's axis with four lights on it, for the intro's sweep.
    std::array<Ref<Object>, 2> wheelNumberShine;
    std::array<std::array<Ref<Object>, 4>, 2> wheelNumberShines;
    WIRED(Object, overlay);
    WIRED(Object, shadow);
    WIRED(WheelAnimationScript, animationScript);
    WIRED(WheelFrameLightsScript, frameLightsScript);
    WIRED(WheelDialogScript, dialog);
    // The lucky wheel's countdown and the labels beside it
    WIRED(Object, objNextFreeSpinBasic);
    WIRED(Label, objTextNextFreeSpinTimeBasic);
    WIRED(Object, objViewAdToGetFreeSpinBasic);
    WIRED(Object, objNoInternetConnectionBasic);

    WheelController();

    FreeTurns::Feature GetFeature() const override { return FreeTurns::Feature::Wheels; }
    void PressedBtnSpinBasic() { PressedBtnSpin(0); }
    void PressedBtnSpinPremium() { PressedBtnSpin(1); }
    void SetGameState(LuckySpinState state);
    std::int64_t GetChips(int id, int posId) const;
    void SetJackpot(int id, int jackpotUpgrade) override;
    void OnPurchaseCompletedWheel(std::string_view id);
    void CloseWheels();
    bool IsStateBeforeSpin() const { return currentState == BeforeSpin; }
    void LuckyWheelColorDark(int id);
    void SetLuckyWheelColorNormal();
    void ShowIntroAnimation(int id);
    void PlaySoundClick();
    /// As the win dialog closes: the lucky wheel has nothing to show, the royal wheel sparkles again after its win.
    void ShowWheelShineBasic() {}
    void ShowWheelShinePremium();

    void OnPrizeSettled() override;
    void OnResultClosed() override { CloseWheels(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnScreenLoaded() override;
    /// Stops the intros and the win's lights, and takes the labels under the wheel away.
    void OnScreenClosed() override;

    void PressedBtnSpin(int id);
    void InitWheels();
    void SetLuckyWheelBasicFreeSpin(bool active);
    void SetLuckyWheelPremiumFreeSpin(bool active);
    void SetBtnTextPrice(int id);
    void SetIconNotification(int id);
    static void SetContentAlpha(FacedButton& button, float alpha);
    static bool ContentActive(const FacedButton& button);
    void SetAllContents(float alpha);
    void SetSwitchAndCloseInteractable(bool active);
    void ShowParticlesPurchasedItem(int id);
    void CheckConnection();
    void TickCountdown();
    void ShowNextFreeSpinBasicCountdown();
    void HideNextFreeSpinBasicCountdown();
    /// The time left until the free lucky turn, as its label reads it.
    std::string CountdownText() const;
    void ShowInfo(Object& label, bool shown);
    Routine SetAllWheelsActiveAnimation();
    Routine DelayedInitWheels();
    Routine ShadowAnimation(bool shown);
    Routine IntroAnimation(int id);
    void ResetShines();
    Routine OpenWheelsAnimation();
    /// The lucky wheel's intro once per opening, and the screen given over to the player.
    Routine OpenWheelsAnimationLights(bool delay);
    /// After a turn has been paid: the sweeps put away.
    Routine WheelsIntroShineAnimation();
    Routine BuyCooldown(int id);
    /// The rest of the close: the labels under the wheels go, then the shop forgets the screen.
    Routine HideLuckyWheelAnimation();

    bool m_btnsSpinEnabled = true;
    bool m_enabledUpdate = false;
    bool m_tempAfterPurchasedBasic = false;
    bool m_showNoInternetConnection = false;
    float m_currentStateDelayCounter = 0;
    float m_internetConnectionDelayCounter = 0;
    int m_showLuckyWheelCounter = 10;
    std::array<bool, 2> m_introAnimation{true, true};
    bool m_disabledIntroAnimation = false;
    RoutineHandle m_shadowRoutine;
    bool m_closing = false;
    FreeSpinCountdown m_countdown;
};

} // namespace Quorvel::Casino::Prizes
