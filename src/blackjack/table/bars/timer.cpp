#include "blackjack/table/bars/timer.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr Color TIMER_NORMAL = Color::Hex(0x6fe39a);
constexpr Color TIMER_ALERT = Color::Hex(0xff5a5f);

} // namespace

void TimerBlackjack::Start() {
    float sum = 0;
    for (const auto& part : timerParts) sum += std::max(part->Owner().Size().x, part->Owner().Size().y);
    for (const auto& part : timerParts)
        ratios.push_back(time * std::max(part->Owner().Size().x, part->Owner().Size().y) / sum);
    textGroup->SetAlpha(0);
    Stop();
}

void TimerBlackjack::Stop() {
    running = false;
    alert = false;
    for (const auto& part : timerParts) {
        Tweens::Kill(*part);
        part->SetFillAmount(0);
        part->SetColor(TIMER_NORMAL);
    }
    ShowName("");
}

void TimerBlackjack::Run(std::string playerName, std::function<void()> onTimeUp,
                         std::function<void(float)> onCritical) {
    Stop();
    ShowName(std::move(playerName));
    for (const auto& part : timerParts) part->SetFillAmount(1);
    currentPart = 0;
    timer = ratios.empty() ? 0 : ratios[0];
    timerClk = std::move(onTimeUp);
    criticalTimerClk = std::move(onCritical);
    running = true;
    paused = false;
    timerTotal = time;
}

void TimerBlackjack::Update() {
    if (!IsCounting() || timer <= 0 || timerParts.empty()) return;
    // 1. The turn's last seconds: the ring turns red and pulses, and the question's No is told to flash.
    timer -= Time::Delta();
    timerTotal -= Time::Delta();
    if (timerTotal <= alertTime && !alert) {
        alert = true;
        for (const auto& part : timerParts) {
            part->SetColor(TIMER_ALERT);
            TweenAlpha(*part, 0.35f, alertSpeed).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        }
        if (criticalTimerClk) criticalTimerClk(alertSpeed);
    }
    // 2. The ring's segments empty one after another, each over its share of the time by its length; what one
    //    overran is taken from the next.
    Image& current = *timerParts[std::size_t(currentPart)];
    if (timer > 0) {
        current.SetFillAmount(timer / ratios[std::size_t(currentPart)]);
        return;
    }
    current.SetFillAmount(0);
    if (currentPart + 1 < int(timerParts.size())) {
        ++currentPart;
        timer += ratios[std::size_t(currentPart)];
        return;
    }
    // 3. The last one is empty: the time is up. The timer stops before it calls back, so the call may start it anew.
    const auto callback = timerClk;
    Stop();
    if (callback) callback();
}

void TimerBlackjack::ShowName(std::string name) {
    RestartRoutine(&TimerBlackjack::NameCoroutine, std::move(name));
}

Routine TimerBlackjack::NameCoroutine(std::string name) {
    co_await TweenAlpha(*textGroup, 0, 0.15f).SetEase(Ease::Linear);
    textName->SetText(name);
    if (!name.empty()) co_await TweenAlpha(*textGroup, 1, 0.15f).SetEase(Ease::Linear);
}

} // namespace Quorvel::Casino::Blackjack
