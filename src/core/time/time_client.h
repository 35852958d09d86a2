#pragma once

#include "core/time/ticks.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// Keeps a clock: sets it from the time service again and again, and advances it by the frame time in between.
class TimeClient : public Component {
public:
    /// September 2001. No earlier answer is believed.
    static constexpr std::int64_t MIN_TIME_TICKS = Ticks::UNIX_EPOCH + 10'000'000'000'000'000;

    /// Whole days added to every answer.
    int daysShift = 0;
    /// Seconds after which an unanswered request counts as the service being unavailable.
    int timeServerMaxDelay = 20;
    std::function<void()> onInternetEnabled;
    std::function<void()> onInternetDisabled;
    /// Called once, after the next request.
    std::function<void()> onTimeReceived;

    /// Online, as of the last poll.
    bool INTERNET = false;
    int failCount = 0;
    /// The last answer in milliseconds since 1970, or 0 if it was unusable.
    std::int64_t networkTime = 0;

    /// Starts asking the service, then watching the network. Runs once, as the client starts.
    void StartNetworkAndTimeCheck();
    void RestartNetworkTimeCheck();
    /// The service has answered since the watchdog was armed.
    void SetTimeServerAvailable() { timeServerAvailable = true; }
    void PauseNetworkTools() { PAUSE = true; }
    void ResumeNetworkTools() { PAUSE = false; }

protected:
    struct Config {
        std::string pathAndQuery;
        float pollInterval;
        float requestInterval;
    };

    /// It resets and then drives `nowTicks` and `timeSet`.
    TimeClient(Config config, std::int64_t& nowTicks, bool& timeSet);

    /// The record's note that the service has always answered in time.
    virtual bool& TimeServerAvailableFlag() const = 0;
    virtual void OnTimeServerUnavailable() {}
    /// The clock's time, given what the service has just answered.
    virtual std::int64_t Believe(std::int64_t answer) { return answer; }
    /// The clock has just been set from an answer.
    virtual void OnAnswerTaken() {}
    /// The clock a frame on from `ticks`: by the frame's time, unless the client measures it better.
    virtual std::int64_t RunOn(std::int64_t ticks) const;

private:
    void Start() override;
    void Update() override;

    Routine NetworkCheck();
    Routine NetworkTimeReceiver();
    Routine NetworkTime();
    Routine CheckTimeServerAvailability();
    bool IsWatching() const;
    void TakeAnswer();

    Config m_config;
    std::int64_t& m_nowTicks;
    bool& m_timeSet;
    bool PAUSE = false;
    bool timeServerAvailable = false;
};

} // namespace Quorvel::Casino
