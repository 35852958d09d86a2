#pragma once

#include "app/game.h"
#include "drive/options.h"
#include "drive/time_service.h"
#include "engine/render/frame_pacer.h"

#include <array>
#include <functional>
#include <optional>

namespace Quorvel::Drive {

/// What outlasts one process of the game. It is plain data, shared with the process that starts the next.
struct Progress {
    std::size_t nextStep = 0;
    int launches = 0;
    int forcedFrameRate = 0;
    std::int64_t clockMilliseconds = 0;
    std::int64_t sinceBootMilliseconds = 0;
    std::int64_t bootId = 1;
    bool online = true;
    /// The driver's own time service answers the device's clock and this much.
    bool timeService = false;
    std::int64_t timeServiceAheadMilliseconds = 0;
    double monkeySecondsDone = 0;
    bool finished = false;

    /// What the monkey saw, over all lives.
    struct SceneTime {
        std::array<char, 48> name{};
        double seconds = 0;
    };
    std::array<SceneTime, 32> monkeyScenes{};
    double monkeyLifeSeconds = 0;    // In this life.
    long monkeySettledMegabytes = 0; // Resident, once this life's monkey has warmed up.
    long monkeyHighestMegabytes = 0;

    struct Kill {
        bool happened = false;
        std::int64_t savedTotal = -1;
    } kill;
};

/// One process of the game, on a simulated device. The game starts when it is first needed.
class Session {
public:
    Session(Options options, Progress& progress);
    ~Session();

    const Options& GetOptions() const { return m_options; }
    Progress& GetProgress() { return m_progress; }
    void SetOption(const std::string& name, const std::string& value);
    void AdvanceClock(double seconds);
    /// The game lies closed that long while the computer runs on, or restarts: its clock and its time since it
    /// started move on together, or the latter begins again.
    void Away(double seconds, bool reboot);
    /// The computer sleeps that long with the game open: its clock and its time since it started move on together,
    /// and no frame runs. The frame after it is the longest that the game's frame pacer gives, as after a real wake.
    void Sleep(double seconds);
    void SetOnline(bool online);
    /// "off", "honest", "+SECONDS", "-SECONDS" or an instant such as 3000-01-01T00:00:00Z, from which it runs on.
    void SetTimeService(const std::string& answer);

    bool HasStarted() const { return m_game.has_value(); }
    Casino::Game& GetGame();
    Display& GetDisplay();
    /// The game's own diagnostic lines so far, with its warnings.
    const std::vector<std::string>& Lines() const { return m_lines; }

    /// Fails if the game wrote an error line.
    void Step();
    void Run(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    void ThrowOnError() const;

    /// The screen takes the shape of a room of that size, or the nearest that the screens lay out, letterboxed in
    /// it; with a window, the window is asked for that size and frames run until its shape has settled.
    void Reshape(Vec2 room);

    /// Goes down at `from`, moves to `to` over that time and lifts.
    void Touch(Vec2 from, Vec2 to, double seconds);

    /// Closes the game as a player would.
    void Close();
    /// Notes where the clock stands, for the next process.
    void KeepClock();

private:
    /// The device's zone, when the options name one, for the whole process.
    void TakeZone() const;
    Options m_options;
    Progress& m_progress;
    /// The log's switch as the session found it, given back when it ends.
    bool m_logWasOn = false;
    std::optional<Display> m_display;
    std::optional<Casino::Game> m_game;
    FramePacer m_pacer;
    std::vector<std::string> m_lines;
    std::string m_firstError;
    std::unique_ptr<TimeService> m_timeService;
    /// The next frame is the first after a sleep.
    bool m_waking = false;

    void StartTimeService();
};

} // namespace Quorvel::Drive
