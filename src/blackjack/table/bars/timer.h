#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvel::Casino::Blackjack {

/// The ring that empties while a seat is on turn.
class TimerBlackjack : public Component {
public:
    std::vector<Ref<Image>> timerParts;
    WIRED(Label, textName);
    WIRED(Object, textGroup);
    float time = TURN_TIME_DEFAULT;
    float alertTime = 5;
    /// Seconds of a half pulse in the last stretch; also handed to the critical call-back.
    float alertSpeed = 0.25f;

    void Run(std::string playerName, std::function<void()> timerClk, std::function<void(float)> criticalTimerClk);
    void Stop();
    /// Stops and continues the countdown, as the shoe's refill in mid-hand does.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// A hint being read holds the time from its expansion until it is answered, whenever the turn starts around it.
    void HoldForHint(bool hold) { heldByHint = hold; }
    bool IsRunning() const { return running; }
    bool IsCounting() const { return running && !paused && !heldByHint; }

    static constexpr float TURN_TIME_DEFAULT = 15;

private:
    void Start() override;
    void Update() override;
    void ShowName(std::string name);
    Routine NameCoroutine(std::string name);

    std::vector<float> ratios;
    bool running = false;
    bool paused = false;
    bool heldByHint = false;
    bool alert = false;
    int currentPart = 0;
    float timer = 0;
    float timerTotal = 0;
    std::function<void()> timerClk;
    std::function<void(float)> criticalTimerClk;
};

} // namespace Quorvel::Casino::Blackjack
