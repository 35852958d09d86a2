#include "events/panel/event_panel.h"

#include "core/audio/sound.h"
#include "core/time/network_tools.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/shop/rules/countdown.h"

namespace Quorvel::Casino {

void EventPanel::Start() {
    m_btnClose->onClick.Connect(*this, [this] { Hide(); });
    m_shadow->onClick.Connect(*this, [this] { Hide(); });
    m_content->SetScale(0);
    m_main->SetActive(false);
    Init();
}

void EventPanel::Update() {
    RunClockPoll();
}

void EventPanel::LateUpdate() {
    if (IsOpen() && KeyPressed(Key::Back)) Hide();
}

bool EventPanel::WaitForClock() {
    if (NetworkTools::IsReady()) return true;
    m_waitingForInternetConnection = true;
    return false;
}

void EventPanel::RunClockPoll() {
    if (!m_waitingForInternetConnection || (m_internetConnectionDelayCounter -= Time::Delta()) > 0) return;
    m_internetConnectionDelayCounter = 1;
    if (!NetworkTools::IsReady()) return;
    m_waitingForInternetConnection = false;
    Check();
}

void EventPanel::RunCountdown(bool daysFlag) {
    if (!m_active) return;
    const auto tick = m_countdown.Advance();
    if (tick == GameCountdown::Tick::Nothing) return;
    if (m_time) m_time->SetText(CountdownTexts::GetTimeString(m_countdown.Left(), false, daysFlag));
    if (m_clock) m_clock->Rotate(-90);
    if (tick != GameCountdown::Tick::Ended) return;
    m_active = false;
    OnCountdownEnded();
}

bool EventPanel::IsOpen() const {
    return m_main->IsActiveSelf();
}

void EventPanel::Show() {
    Tweens::Kill(*m_content);
    m_content->SetScale(0);
    m_main->SetActive(true);
    m_content->SetWorldPosition(m_topBar->GetEventButtonPos(m_item));
    // From the button to the middle, each found again at each step, as the screen may change shape meanwhile.
    TweenWorldMoveBetween(
        *m_content, [this] { return m_topBar->GetEventButtonPos(m_item); }, PointOf(*m_content->Parent(), {0, 0}),
        0.25f)
        .SetEase(Ease::OutBack);
    TweenScale(*m_content, 1, 0.25f).SetEase(Ease::OutBack);
    PlaySound("ui/open");
}

void EventPanel::Hide() {
    if (m_interactionsDisabled || !IsOpen()) return;
    TweenWorldMoveBetween(
        *m_content, PlaceNow(*m_content), [this] { return m_topBar->GetEventButtonPos(m_item); }, 0.1f);
    TweenScale(*m_content, 0, 0.1f).OnComplete(*this, [this] { m_main->SetActive(false); });
    PlaySound("ui/close");
}

void EventPanel::SetClaimable(Button& button, bool claimable) {
    button.SetInteractable(claimable);
    Object& owner = button.Owner();
    for (int child = 0; child < std::min(owner.ChildCount(), 2); ++child)
        owner.Child(child).SetAlpha(claimable ? 1 : 0.5f);
}

void EventPanel::PlaySound(std::string_view clip) {
    Sound::Play(*this, clip);
}

void EventPanel::ShowRewards(Sprite sprite, int value, FlightEnd from, RewardType kind) {
    if (value > 0 && m_prefabReward)
        StartRoutine(ShowRewardsCoroutine(std::move(sprite), value, std::move(from), kind));
}

Routine EventPanel::ShowRewardsCoroutine(Sprite sprite, int value, FlightEnd from, RewardType kind) {
    // A burst of the reward's pictures, one for each unit won: each pops out where the reward stands as it appears
    // and scatters a little; a VIP card or a piggy bank then flies to its own icon on the top bar and rests there,
    // and all fade.
    constexpr float d = 0.5f;
    const float scale = kind == RewardType::Ticket ? 0.8375f : kind == RewardType::Emoji ? 0.325f : 0.65f;
    std::vector<Ref<Object>> icons;
    for (int i = 0; i < value; ++i) {
        Object& icon = Instantiate(*m_content, [&](Object& parent) -> Object& {
            Object& copy = parent.AddChild("Reward");
            copy.SetSize(m_prefabReward->Size());
            copy.Add<Image>().SetSprite(sprite);
            return copy;
        });
        icon.SetWorldPosition(from());
        icon.SetScale(0).SetAlpha(1).SetActive(true);
        icons.emplace_back(icon);
        TweenScale(icon, scale, d / 2);
        const Vec2 offset{float(Random::Stream("events").Range(-100, 100)),
                          float(Random::Stream("events").Range(-100, 100))};
        const Vec2 scattered = icon.LocalPosition() + offset;
        TweenLocalMove(icon, scattered, d / 2);
        // From where it scattered to, on the panel, to the icon where that stands as it goes; once there, it stays
        // on the icon while it fades, whatever shape the screen takes.
        const auto flyTo = [&](const Object& target) {
            TweenWorldMoveBetween(icon, PointOf(*m_content, scattered), PlaceOf(target), d / 2)
                .SetDelay(2 * d)
                .OnComplete(icon, [&icon, on = PlaceOf(target)] {
                    Screen::LayOut(icon, [&icon, on] { icon.SetWorldPosition(on()); });
                });
        };
        if (kind == RewardType::VipCard && m_vipCardIcon) flyTo(*m_vipCardIcon);
        if (kind == RewardType::PiggyBank && m_piggyBankIcon) {
            flyTo(*m_piggyBankIcon);
            TweenScale(icon, 0.395f, d / 2).SetDelay(2 * d);
        }
        TweenAlpha(icon, 0, 2 * d).SetDelay(2 * d);
        co_await Seconds(0.05f);
    }
    co_await Seconds(4 * d);
    for (const Ref<Object>& icon : icons)
        if (icon) icon->Destroy();
}

} // namespace Quorvel::Casino
