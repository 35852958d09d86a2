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
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsRunning() const { return running; }

    static constexpr float TURN_TIME_DEFAULT = 15;

private:
    void Start() override;
    void Update() override;
    void ShowName(std::string name);
    Routine NameCoroutine(std::string name);

    std::vector<float> ratios;
    bool running = false;
    bool paused = false;
    bool alert = false;
    int currentPart = 0;
    float timer = 0;
    float timerTotal = 0;
    std::function<void()> timerClk;
    std::function<void(float)> criticalTimerClk;
};

} // namespace Quorvel::Casino::Blackjack
