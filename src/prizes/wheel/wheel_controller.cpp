#include "prizes/wheel/wheel_controller.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "engine/animation/particles.h"
#include "engine/scene/time.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "kit/count_badge.h"
#include "kit/faced_button.h"
#include "lobby/shop/ia_purchaser.h"
#include "lobby/shop/shop_controller.h"
#include "prizes/rules/result_texts.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/shared/switch_items.h"
#include "prizes/wheel/free_spin_countdown.h"
#include "prizes/wheel/wheel.h"
#include "prizes/wheel/wheel_animation_script.h"
#include "prizes/wheel/wheel_frame_lights_script.h"

#include <utility>

namespace Quorvel::Casino::Prizes {
namespace {

using Lights = WheelFrameLightsScript;

bool IsShown(const Ref<FacedButton>& button) {
    return button && button->Owner().IsActiveSelf();
}

} // namespace

WheelController::WheelController() : m_countdown(*this, objNextFreeSpinBasic, objTextNextFreeSpinTimeBasic) {
    Receive("PressedBtnSpinBasic", &WheelController::PressedBtnSpinBasic);
    Receive("PressedBtnSpinPremium", &WheelController::PressedBtnSpinPremium);
}

void WheelController::Awake() {
    Instance = this;
    // A prize that was drawn but not paid, because the game ended during the spin, is paid now.
    PlayerData& data = The::Data();
    if (data.wheelTotalWin != 0 || data.wheelPending[0] || data.wheelPending[1]) {
        Wallet(data).Credit(Currency::Chips, data.wheelTotalWin, "wheel prize");
        data.wheelTotalWin = 0;
        data.wheelPending = {false, false};
        The::SaveData();
    }
}

void WheelController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // Unloaded before the close had run its course: the shop still hears of it.
    if (std::exchange(m_closing, false)) PrizeScreen::OnScreenClosed();
    currentState = BeforeSpin;
}

void WheelController::OnScreenLoaded() {
    PrizeScreen::OnScreenLoaded();
    if (ShopController* shop = Shop())
        shop->onWheelPurchased.Connect(*this, &WheelController::OnPurchaseCompletedWheel);
    // The intro plays once the screen has slid in.
    StartRoutine(&WheelController::OpenWheelsAnimation);
    SetIconNotification(0);
    SetIconNotification(1);
}

void WheelController::OnScreenClosed() {
    // The intros, the delayed refresh and the win's lights stop at once.
    StopRoutine(&WheelController::IntroAnimation);
    StopRoutine(&WheelController::OpenWheelsAnimation);
    StopRoutine(&WheelController::OpenWheelsAnimationLights);
    StopRoutine(&WheelController::WheelsIntroShineAnimation);
    StopRoutine(&WheelController::DelayedInitWheels);
    ResetShines();
    for (const Ref<Object>& numbers : wheelNumbers) numbers->SetAlpha(1);
    animationScript->InitLuckyWheelAnimationsOnClose();
    m_closing = true;
    RestartRoutine(&WheelController::HideLuckyWheelAnimation);
}

Routine WheelController::HideLuckyWheelAnimation() {
    constexpr float DURATION_CLOSE = 0.15f;
    co_await Seconds(0.1f);
    for (Object* label : {&*objNextFreeSpinBasic, &*objNoInternetConnectionBasic, &*objViewAdToGetFreeSpinBasic})
        ShowInfo(*label, false);
    co_await Seconds(DURATION_CLOSE);
    m_closing = false;
    PrizeScreen::OnScreenClosed();
}

void WheelController::ShowWheelShinePremium() {
    if (currentState == AfterSpinPremium) particlesWheel[1]->Play();
}

void WheelController::Start() {
    // 1. Nothing runs in Update until the screen is set; then the presses, and the shop's word of a bought spin.
    m_enabledUpdate = false;
    currentState = BeforeSpin;
    for (FacedButton* button : {&*btnSpin[0], &*btnLuckyAd, &*btnBuy[0]})
        button->onClick.Connect(*this, &WheelController::PressedBtnSpinBasic);
    for (FacedButton* button : {&*btnSpin[1], &*btnBuy[1]})
        button->onClick.Connect(*this, &WheelController::PressedBtnSpinPremium);
    if (ShopController* shop = Shop())
        shop->onWheelPurchased.Connect(*this, &WheelController::OnPurchaseCompletedWheel);
    switchItems->onItem2Forward.Connect(*this, [this] { ShowIntroAnimation(1); });

    // 2. Each wheel offers a spin when one is free or owed, and sells one otherwise.
    const PlayerData& data = The::Data();
    const bool royal = data.wheelReady[1] || data.wheelCount[1] > 0;
    btnSpin[1]->Owner().SetActive(royal);
    btnBuy[1]->Owner().SetActive(!royal);
    if (!royal) SetBtnTextPrice(1);
    const bool lucky = data.wheelReady[0] || data.wheelCount[0] > 0;
    btnSpin[0]->Owner().SetActive(lucky);
    btnLuckyAd->Owner().SetActive(!lucky);
    btnBuy[0]->Owner().SetActive(!lucky);
    for (Object* label : {&*objNoInternetConnectionBasic, &*objNextFreeSpinBasic, &*objViewAdToGetFreeSpinBasic})
        label->SetScale(0).SetActive(false);
    for (const Ref<Wheel>& wheel : wheels) wheel->InitJackpot();

    // 3. The opening, under the overlay until the wheels have flown in.
    overlay->SetActive(true);
    m_showLuckyWheelCounter = 10;
    m_currentStateDelayCounter = 0;
    for (int id = 0; id < 2; ++id)
        SetContentAlpha(*btnBuy[id], IAPurchaser::paymentsInitialized ? 1 : ALPHA_TEXT_INACTIVE);
    for (const Ref<FacedButton>& button : btnSpin) button->SetInteractable(true);
    // Shown at once as they are; the lucky wheel's rule below picks one of its two.
    btnSpin[0]->Owner().SetActive(!lucky);
    SetLuckyWheelBasicFreeSpin(lucky);
    btnSpin[1]->Owner().SetActive(!royal);
    SetLuckyWheelPremiumFreeSpin(royal);
    shadow->SetAlpha(0).SetActive(false);
    ResetShines();
    for (const Ref<Object>& numbers : wheelNumbers) numbers->SetAlpha(1);
    m_disabledIntroAnimation = false;
    animationScript->PrepareLuckyWheelRotation2();

    // 4. A wait for the free spin that ended while the screen was closed.
    PlayerData& record = The::Data();
    const FreeTurns::Turns turns = FreeTurns::Of(record, FreeTurns::Feature::Wheels);
    if (!record.wheelReady[0] && NetworkTools::IsClockValid() && record.wheelState[0] > 0 &&
        !FreeTurns::IsCountdownActive(turns, FreeTurns::Feature::Wheels, 0, NetworkTools::nowTicks)) {
        record.wheelReady[0] = true;
        The::SaveData();
        SetLuckyWheelBasicFreeSpin(true);
    }
    m_internetConnectionDelayCounter = 0;
    m_enabledUpdate = true;
}

Routine WheelController::OpenWheelsAnimation() {
    co_await Seconds(m_slideSpeed + 2 * DURATION_OPEN);
    particlesWheel[1]->Play();
    if (currentState == BeforeSpin) overlay->SetActive(false);
    co_await Seconds(0.3f);
    RestartRoutine(&WheelController::OpenWheelsAnimationLights, false);
}

Routine WheelController::OpenWheelsAnimationLights(bool delay) {
    if (delay) co_await Seconds(0.5f);
    if (!m_disabledIntroAnimation) {
        m_disabledIntroAnimation = true;
        // Not over a wheel that is dimmed for the other one's turn.
        if (shadowLuckyWheel[0]->Alpha() == 0) {
            ShowIntroAnimation(0);
            if (DELAY_BETWEEN_INTRO_ANIMATIONS > 0) co_await Seconds(DELAY_BETWEEN_INTRO_ANIMATIONS);
        }
    }
    if (currentState == BeforeSpin) overlay->SetActive(false);
}

Routine WheelController::WheelsIntroShineAnimation() {
    co_await Seconds(1);
    ResetShines();
    if (currentState == BeforeSpin) RestartRoutine(&WheelController::OpenWheelsAnimationLights, true);
}

void WheelController::ShowIntroAnimation(int id) {
    if (!m_introAnimation[id]) return;
    m_introAnimation[id] = false;
    StartRoutine(&WheelController::IntroAnimation, id);
}

Routine WheelController::IntroAnimation(int id) {
    if (id == 1) co_await Seconds(0.5f);
    frameLightsScript->SetLightsAnimationStyleById(id, Lights::Circle_Fast, true);
    // Four lights sweep round the prizes one segment a step, each a step behind the one before.
    // The lights are soft enough for the prizes under them to be read.
    constexpr float BRIGHTNESS = 0.55f;
    const auto& shines = wheelNumberShines[id];
    for (int i = 0; i < 20; ++i) {
        shines[0]->SetAlpha(i <= 16 ? BRIGHTNESS : 0.f);
        shines[1]->SetAlpha(i >= 1 && i <= 17 ? 0.75f * BRIGHTNESS : 0.f);
        shines[2]->SetAlpha(i >= 2 && i <= 18 ? 0.5f * BRIGHTNESS : 0.f);
        shines[3]->SetAlpha(i >= 3 ? 0.25f * BRIGHTNESS : 0.f);
        wheelNumberShine[id]->SetRotation(-22.5f * float(i));
        co_await Seconds(0.025f);
    }
    ResetShines();
}

void WheelController::ResetShines() {
    for (int id = 0; id < 2; ++id) {
        wheelNumberShine[id]->SetRotation(0);
        for (const Ref<Object>& shine : wheelNumberShines[id]) shine->SetAlpha(0);
    }
}

void WheelController::Update() {
    if (!m_enabledUpdate) return;
    if (currentState == BeforeSpin) {
        CheckConnection();
        TickCountdown();
    } else if (currentState == SpinPremium || currentState == AfterSpinPremium) {
        // The lucky wait goes on while the royal wheel turns; during a lucky turn it stands still.
        TickCountdown();
    }
    const float ms = 1000 * Time::Delta();
    if (m_currentStateDelayCounter > 0) m_currentStateDelayCounter -= ms;
    if (m_showLuckyWheelCounter > 0) --m_showLuckyWheelCounter;
    m_countdown.EndFrame();
}

// Buttons

void WheelController::InitWheels() {
    if (currentState == SpinBasic || currentState == SpinPremium) return;
    const PlayerData& data = The::Data();
    SetLuckyWheelBasicFreeSpin(data.wheelReady[0] || data.wheelCount[0] > 0);
    SetLuckyWheelPremiumFreeSpin(data.wheelReady[1] || data.wheelCount[1] > 0);
}

void WheelController::SetLuckyWheelBasicFreeSpin(bool active) {
    const PlayerData& data = The::Data();
    Object& spin = btnSpin[0]->Owner();
    Object& ad = btnLuckyAd->Owner();
    Object& buy = btnBuy[0]->Owner();
    if (active) {
        if (!spin.IsActiveSelf() || ad.IsActiveSelf() || buy.IsActiveSelf()) {
            spin.SetActive(true), ad.SetActive(false), buy.SetActive(false);
        }
        SetIconNotification(0);
        ShowInfo(*objViewAdToGetFreeSpinBasic, false);
        HideNextFreeSpinBasicCountdown();
        return;
    }
    if (data.wheelState[0] <= TOTAL_REWARDED_VIDEOS_COUNT) {
        spin.SetActive(false), ad.SetActive(true), buy.SetActive(false);
        ShowInfo(*objViewAdToGetFreeSpinBasic, true);
    } else {
        SetBtnTextPrice(0);
        spin.SetActive(false), ad.SetActive(false), buy.SetActive(true);
        ShowInfo(*objViewAdToGetFreeSpinBasic, false);
    }
    SetIconNotification(0);
    ShowNextFreeSpinBasicCountdown();
}

void WheelController::SetLuckyWheelPremiumFreeSpin(bool active) {
    Object& spin = btnSpin[1]->Owner();
    Object& buy = btnBuy[1]->Owner();
    if (active && (!spin.IsActiveSelf() || buy.IsActiveSelf())) {
        spin.SetActive(true), buy.SetActive(false);
    } else if (!active && (spin.IsActiveSelf() || !buy.IsActiveSelf())) {
        SetBtnTextPrice(1);
        spin.SetActive(false), buy.SetActive(true);
    }
    SetIconNotification(1);
}

void WheelController::SetBtnTextPrice(int id) {
    const std::string buy = Texts::ToUpper(Localize("buy"));
    if (!IAPurchaser::paymentsInitialized) {
        SetContentAlpha(*btnBuy[id], ALPHA_TEXT_INACTIVE);
        if (id == 1) btnBuyValue[id]->SetText(buy + "\n ");
        return;
    }
    btnBuyValue[id]->SetText(buy + "\n" + IAPurchaser::GetPrice(IAPurchaser::productIdWheel[id]));
    SetContentAlpha(*btnBuy[id], m_showNoInternetConnection ? ALPHA_TEXT_INACTIVE : ALPHA_TEXT_ACTIVE);
}

void WheelController::SetIconNotification(int id) {
    ShowBadge(*spinBtnIconNotification[id], FreeTurns::Held(FreeTurns::Of(The::Data(), GetFeature()), id));
}

void WheelController::SetContentAlpha(FacedButton& button, float alpha) {
    button.face->SetAlpha(alpha);
}

bool WheelController::ContentActive(const FacedButton& button) {
    return button.face->Alpha() == ALPHA_TEXT_ACTIVE;
}

void WheelController::SetAllContents(float alpha) {
    for (int id = 0; id < 2; ++id) SetContentAlpha(*btnSpin[id], alpha), SetContentAlpha(*btnBuy[id], alpha);
    SetContentAlpha(*btnLuckyAd, alpha);
}

void WheelController::SetSwitchAndCloseInteractable(bool active) {
    SetSwitchInteractable(active);
}

void WheelController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

// A turn

void WheelController::PressedBtnSpin(int id) {
    if (!IsSwitchInteractable() || !m_btnsSpinEnabled || m_currentStateDelayCounter > 0 || currentState != BeforeSpin)
        return;
    const std::array<Ref<FacedButton>, 3> shown{btnSpin[id], btnBuy[id], id == 0 ? btnLuckyAd : Ref<FacedButton>()};
    for (const Ref<FacedButton>& button : shown)
        if (IsShown(button) && !ContentActive(*button)) return;

    PlayerData& data = The::Data();
    if (IsShown(btnSpin[id])) {
        if (data.wheelCount[id] <= 0 && !data.wheelReady[id]) return;
        const bool fromStock = FreeTurns::TakeWheelTurn(data, id, NetworkTools::nowTicks);
        if (fromStock && id == 0) m_tempAfterPurchasedBasic = true;
        The::SaveData();
        SetGameState(id == 0 ? SpinBasic : SpinPremium);
        PlaySoundClick();
    } else if (IsShown(btnBuy[id]) && !(id == 0 && IsShown(btnLuckyAd))) {
        if (ShopController* shop = Shop()) shop->OnPurchaseCompleted(IAPurchaser::productIdWheel[id]);
        PlaySoundClick();
        StartRoutine(&WheelController::BuyCooldown, id);
    }
}

Routine WheelController::BuyCooldown(int id) {
    SetContentAlpha(*btnBuy[id], ALPHA_TEXT_INACTIVE);
    co_await Seconds(1);
    SetContentAlpha(*btnBuy[id], m_showNoInternetConnection ? ALPHA_TEXT_INACTIVE : ALPHA_TEXT_ACTIVE);
}

void WheelController::SetGameState(LuckySpinState state) {
    // 1. A change that follows the last one too closely is dropped, so that one press is never taken twice.
    if (m_currentStateDelayCounter > 0) return;
    PlayerData& data = The::Data();
    // 2. Back from a basic spin: its button offers a free spin unless none is owed and the wheel is not ready, and a
    //    spent free spin starts the countdown to the next one.
    if (currentState == AfterSpinBasic && state == BeforeSpin) {
        if (data.wheelCount[0] >= 1) {
            SetLuckyWheelBasicFreeSpin(true);
        } else if (!data.wheelReady[0]) {
            SetLuckyWheelBasicFreeSpin(false);
        } else if (m_tempAfterPurchasedBasic) {
            m_tempAfterPurchasedBasic = false;
            SetLuckyWheelBasicFreeSpin(true);
        } else {
            SetLuckyWheelBasicFreeSpin(true);
        }
        if (data.wheelState[0] > 0) {
            FreeTurns::StartWheelCountdown(data, NetworkTools::nowTicks);
            m_countdown.HoldTime();
            ShowNextFreeSpinBasicCountdown();
        }
        The::SaveData();
    }
    // 3. Back from a royal spin: once no spin is owed, its button goes back to selling one, after the intro plays.
    if (currentState == AfterSpinPremium && state == BeforeSpin) {
        Invoke(0.5f + DELAY_BETWEEN_INTRO_ANIMATIONS, [this] {
            const PlayerData& record = The::Data();
            if (!record.wheelReady[1] && record.wheelCount[1] <= 0) SetLuckyWheelPremiumFreeSpin(false);
        });
    }
    // 4. The new state. Before a spin everything may be pressed; during one the other wheel is shaded and stilled while
    //    the spun one flashes; after it the shade lifts.
    m_currentStateDelayCounter = CURRENT_STATE_DELAY;
    currentState = state;
    switch (state) {
    case BeforeSpin:
        SetAllContents(m_showNoInternetConnection ? ALPHA_TEXT_INACTIVE : ALPHA_TEXT_ACTIVE);
        overlay->SetActive(false);
        SetSwitchAndCloseInteractable(true);
        m_btnsSpinEnabled = true;
        break;
    case SpinBasic:
    case SpinPremium: {
        const int id = state == SpinBasic ? 0 : 1, other = 1 - id;
        overlay->SetActive(true);
        SetSwitchAndCloseInteractable(false);
        m_btnsSpinEnabled = false;
        btnSpin[id]->SetInteractable(false);
        btnSpin[id]->Owner().SetActive(true);
        if (id == 0) btnLuckyAd->Owner().SetActive(false);
        btnBuy[id]->Owner().SetActive(false);
        SetIconNotification(id);
        SetContentAlpha(*btnSpin[id], ALPHA_TEXT_INACTIVE);
        if (id == 0) HideNextFreeSpinBasicCountdown();
        shadowLuckyWheel[other]->SetActive(true);
        TweenAlpha(*shadowLuckyWheel[other], 1, 0.25f);
        frameLightsScript->SetNextStyle(other, Lights::None);
        particlesWheel[other]->Stop();
        frameLightsScript->SetNextStyle(id, Lights::Random_Fast);
        // The prize is drawn before anything else hears of the spin.
        animationScript->BeginSpin(id);
        ChallengeHooks::SpinWheel(id);
        break;
    }
    case AfterSpinBasic:
    case AfterSpinPremium:
        particlesWheel[state == AfterSpinBasic ? 0 : 1]->Stop();
        RestartRoutine(m_shadowRoutine, ShadowAnimation(true));
        // The royal wheel has no countdown of its own to put away.
        if (state == AfterSpinBasic) objNextFreeSpinBasic->SetScale(0);
        break;
    }
}

std::int64_t WheelController::GetChips(int id, int posId) const {
    return wheels[id]->GetChips(posId);
}

void WheelController::SetJackpot(int id, int jackpotUpgrade) {
    wheels[id]->SetJackpot(jackpotUpgrade);
    ShowTotals();
}

void WheelController::OnPrizeSettled() {
    PlayerData& data = The::Data();
    data.wheelPending = {false, false};
    data.wheelTotalWin = 0;
    The::SaveData();
}

void WheelController::OnPurchaseCompletedWheel(std::string_view id) {
    const int kind = id == IAPurchaser::productIdWheel[0] ? 0 : id == IAPurchaser::productIdWheel[1] ? 1 : -1;
    if (kind < 0) return;
    FreeTurns::GrantBoughtWheel(The::Data(), kind, NetworkTools::nowTicks);
    The::SaveData();
    if (kind == 0) {
        ShowInfo(*objViewAdToGetFreeSpinBasic, false);
        SetLuckyWheelBasicFreeSpin(true);
    } else {
        SetLuckyWheelPremiumFreeSpin(true);
    }
    ShowParticlesPurchasedItem(kind);
    frameLightsScript->SetLightsAnimationStyleById(kind, Lights::SlowTurnOff, true);
}

void WheelController::ShowParticlesPurchasedItem(int id) {
    if (particles[id]) particles[id]->Play();
    Sound::Play(*this, "prizes/purchase");
}

// Back to rest

void WheelController::CloseWheels() {
    if (currentState == SpinBasic || currentState == SpinPremium) return;
    animationScript->HideWinningNumberEffects();
    StartRoutine(&WheelController::SetAllWheelsActiveAnimation);
    m_currentStateDelayCounter = 0;
    for (const Ref<FacedButton>& button : btnSpin) button->SetInteractable(true);
    StartRoutine(&WheelController::DelayedInitWheels);
    RestartRoutine(m_shadowRoutine, ShadowAnimation(false));
    animationScript->PrepareLuckyWheelRotation2();
    RestartRoutine(&WheelController::WheelsIntroShineAnimation);
    for (int id = 0; id < 2; ++id) frameLightsScript->SetDefaultStyle(id);
}

Routine WheelController::DelayedInitWheels() {
    co_await Seconds(0.5f);
    InitWheels();
}

Routine WheelController::SetAllWheelsActiveAnimation() {
    for (int id = 0; id < 2; ++id) {
        if (shadowLuckyWheel[id]->Alpha() > 0)
            TweenAlpha(*shadowLuckyWheel[id], 0, 0.25f).OnComplete(*this, [this, id] {
                shadowLuckyWheel[id]->SetActive(false);
            });
        id == 1 ? particlesWheel[1]->Play() : particlesWheel[0]->Stop();
        co_await Seconds(id == 0 ? 0.5f : 0.25f);
    }
    if (currentState != SpinBasic && currentState != SpinPremium) SetGameState(BeforeSpin);
}

Routine WheelController::ShadowAnimation(bool shown) {
    if (shown) {
        shadow->SetAlpha(0).SetActive(true);
        co_await Seconds(0.01f);
        co_await TweenAlpha(*shadow, 1, 0.1f);
    } else {
        TweenAlpha(*shadow, 0, 0.1f);
        co_await Seconds(0.1f);
        shadow->SetActive(false);
    }
}

void WheelController::LuckyWheelColorDark(int id) {
    TweenAlpha(*wheelNumbers[id], WHEEL_NUMBERS_ALPHA_COLOR_DARK, 0.1f);
}

void WheelController::SetLuckyWheelColorNormal() {
    for (const Ref<Object>& numbers : wheelNumbers)
        if (numbers->Alpha() != 1) TweenAlpha(*numbers, 1, 0.1f);
}

// The countdown and the connection

void WheelController::CheckConnection() {
    // Once a second. The network's coming and going shows on the screen: a free spin needs the network clock, and the
    // prices need the store.
    m_internetConnectionDelayCounter -= 1000 * Time::Delta();
    if (m_internetConnectionDelayCounter > 0) return;
    m_internetConnectionDelayCounter = 1000;
    const bool online = NetworkTools::IsOnline();
    // 1. Back online, with a valid clock: the notice goes, and a moment later the wheels are set up afresh.
    if (online && m_showNoInternetConnection) {
        if (!NetworkTools::IsClockValid()) return;
        m_showNoInternetConnection = false;
        ShowInfo(*objNoInternetConnectionBasic, false);
        Invoke(1, [this] {
            if (m_showNoInternetConnection || currentState != BeforeSpin) return;
            SetAllContents(ALPHA_TEXT_ACTIVE);
            if (!IAPurchaser::paymentsInitialized)
                for (const Ref<FacedButton>& buy : btnBuy) SetContentAlpha(*buy, ALPHA_TEXT_INACTIVE);
            InitWheels();
        });
        // 2. Online all along: the prices appear once the store has come up.
    } else if (online && IAPurchaser::paymentsInitialized && !IsRunning(&WheelController::BuyCooldown)) {
        for (int id = 0; id < 2; ++id)
            if (IsShown(btnBuy[id]) && !ContentActive(*btnBuy[id])) SetBtnTextPrice(id);
        // 3. Gone offline: the countdown gives way to the notice and everything dims.
    } else if (!online && !m_showNoInternetConnection) {
        m_showNoInternetConnection = true;
        HideNextFreeSpinBasicCountdown();
        Invoke(0.3f, [this] {
            if (m_showNoInternetConnection) ShowInfo(*objNoInternetConnectionBasic, true);
        });
        SetAllContents(ALPHA_TEXT_INACTIVE);
    }
}

void WheelController::TickCountdown() {
    PlayerData& data = The::Data();
    if (data.wheelReady[0] || data.wheelCount[0] > 0 || m_showNoInternetConnection) return;
    if (!NetworkTools::IsReady()) return;
    const FreeTurns::Turns turns = FreeTurns::Of(data, GetFeature());
    const std::int64_t now = NetworkTools::nowTicks;
    if (FreeTurns::IsCountdownActive(turns, GetFeature(), 0, now)) {
        m_countdown.Tick(m_showNoInternetConnection);
        return;
    }
    if (data.wheelState[0] <= 0 || m_showLuckyWheelCounter > 0 || currentState != BeforeSpin) return;
    // The wait is over with the screen open.
    FreeTurns::ReArmLucky(data, GetFeature(), now);
    data.wheelState[0] = 0;
    The::SaveData();
    SetLuckyWheelBasicFreeSpin(true);
    // No burst over a countdown that has only just been put up.
    if (!m_countdown.JustShown()) ShowParticlesPurchasedItem(0);
}

void WheelController::ShowNextFreeSpinBasicCountdown() {
    m_countdown.Show(m_showNoInternetConnection);
}

void WheelController::HideNextFreeSpinBasicCountdown() {
    m_countdown.Hide();
}

std::string WheelController::CountdownText() const {
    return m_countdown.Text();
}

void WheelController::ShowInfo(Object& label, bool shown) {
    Prizes::ShowInfo(*this, label, shown);
}

} // namespace Quorvel::Casino::Prizes
