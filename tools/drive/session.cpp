/*
 * Runs the game inside a simulated device, one fixed-length frame at a time, on behalf of the
 * script's commands. The game starts when first asked for, and waits and touches alike come down
 * to `Step`, which advances, draws to a window if there is one, and then throws if the game has
 * logged an error. What must outlast this process, such as the clocks, the boot and the network,
 * is kept in `Progress`, from which the next session's device is set up. `KeepClock` therefore has
 * to run before a life ends, either through `Close` or by itself when the game is killed.
 */
#include "drive/session.h"

#include "core/facades/my_analytics.h"
#include "core/services/player_manager.h"
#include "core/services/settings.h"
#include "drive/ledger.h"
#include "drive/script.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

#include <cstdlib>
#include <utility>

namespace Quorvel::Drive {

Session::Session(Options options, Progress& progress) : m_options(std::move(options)), m_progress(progress) {
    Device::Simulated() = Device::Simulation{.dataFolder = m_options.data,
                                             .utcMillisecondsAtStart = progress.clockMilliseconds,
                                             .language = m_options.language,
                                             .zone = m_options.zone,
                                             .sinceBootMillisecondsAtStart = progress.sinceBootMilliseconds,
                                             .bootId = progress.bootId,
                                             .reachable = progress.online};
    TakeZone();
    // The game's own diagnostic lines, the wallet's among them, are kept for `expect-log`, and printed with --verbose.
    m_logWasOn = std::exchange(Casino::Log::LOG_ENABLED, true);
    // The sink holds `this`, so the destructor has to take it away. An error is only noted here,
    // and the first one is thrown by `ThrowOnError` once the frame is over.
    Console::SetSink([this](Console::Level level, const std::string& text) {
        constexpr std::size_t KEPT_LINES = 2000;
        // At 4000 lines the oldest 2000 go at once, so the last 2000 are there to search and the
        // costly erase is rare.
        if (m_lines.size() == 2 * KEPT_LINES) m_lines.erase(m_lines.begin(), m_lines.begin() + KEPT_LINES);
        m_lines.push_back(text);
        if (level == Console::Level::Error && m_firstError.empty()) m_firstError = text;
        if (level == Console::Level::Line && (m_options.verbose || (m_options.timings && text.starts_with("LOAD>"))))
            fmt::print("{}\n", text);
        if (level != Console::Level::Line)
            fmt::print("{}: {}\n", level == Console::Level::Error ? "error" : "warning", text);
    });
}

// The game goes before the display it may draw to, and the sink goes last, since the game can
// still log while it is torn down.
Session::~Session() {
    m_game.reset();
    m_timeService.reset();
    m_display.reset();
    Console::SetSink({});
    Casino::Log::LOG_ENABLED = m_logWasOn;
}

void Session::SetOption(const std::string& name, const std::string& value) {
    // The other options are read while the game starts, or belong to the device it started on.
    if (HasStarted() && name != "seed" && name != "clock" && name != "verbose")
        throw Failure("this option must come before the first frame, or right after a restart");
    m_options.Set(name, value);
    Device::Simulation& device = *Device::Simulated();
    device.dataFolder = m_options.data;
    device.language = m_options.language;
    device.zone = m_options.zone;
    TakeZone();
    // Shifts the start by what the clock lacks, as time has already run since then: 5 s in, a
    // clock wanted 60 s after the start moves it by 55 s.
    if (name == "clock") device.utcMillisecondsAtStart += m_options.clockMilliseconds - Device::UtcMilliseconds();
    if (name == "seed") Random::Reseed(m_options.seed);
}

void Session::TakeZone() const {
    if (!m_options.zone.empty()) setenv("TZ", m_options.zone.c_str(), 1);
}

// Moves the wall clock alone, as a player does in the device's settings; the time since boot
// stays, unlike in `Away` and `Sleep`.
void Session::AdvanceClock(double seconds) {
    Device::Simulated()->utcMillisecondsAtStart += std::llround(seconds * 1000);
}

void Session::Away(double seconds, bool reboot) {
    Device::Simulation& device = *Device::Simulated();
    const std::int64_t milliseconds = std::llround(seconds * 1000);
    device.utcMillisecondsAtStart += milliseconds;
    device.sinceBootMillisecondsAtStart += milliseconds;
    if (!reboot) return;
    // Takes off the whole reading, the time away included, so that the time since boot is 0 on
    // return.
    device.sinceBootMillisecondsAtStart -= Device::SinceBootMilliseconds();
    m_progress.bootId = ++device.bootId;
}

// Time passes with the game open: both clocks jump, the time service answers with the new time at
// once, and the next `Step` plays the frame of waking.
void Session::Sleep(double seconds) {
    if (!HasStarted()) throw Failure("the game is not open to sleep with: a time with it closed is `away`");
    if (seconds < 0) throw Failure("a sleep runs the clocks on, never back");
    Device::Simulation& device = *Device::Simulated();
    const std::int64_t milliseconds = std::llround(seconds * 1000);
    device.utcMillisecondsAtStart += milliseconds;
    device.sinceBootMillisecondsAtStart += milliseconds;
    if (m_timeService) m_timeService->Answer(Device::UtcMilliseconds() + m_progress.timeServiceAheadMilliseconds);
    m_waking = true;
}

// The answer is kept as a distance from the device's clock, so that it ticks along with it: "+90"
// is 90000 ms ahead, and an instant is turned into its distance from now.
void Session::SetTimeService(const std::string& answer) {
    m_progress.timeService = answer != "off";
    if (answer == "honest" || answer == "off")
        m_progress.timeServiceAheadMilliseconds = 0;
    else if (answer.starts_with('+') || answer.starts_with('-'))
        m_progress.timeServiceAheadMilliseconds = std::llround(ParseNumber(answer) * 1000);
    else
        m_progress.timeServiceAheadMilliseconds = ParseInstant(answer) - Device::UtcMilliseconds();
    StartTimeService();
}

// Also stops the service when it is off, which puts the address from the options back. When it is
// on, the answer is set before the game is given the address.
void Session::StartTimeService() {
    if (!m_progress.timeService) {
        m_timeService.reset();
        Casino::Settings::Set(Casino::Settings::TIME_SERVICE, m_options.timeUrl);
        return;
    }
    if (!m_timeService) m_timeService = std::make_unique<TimeService>();
    m_timeService->Answer(Device::UtcMilliseconds() + m_progress.timeServiceAheadMilliseconds);
    Casino::Settings::Set(Casino::Settings::TIME_SERVICE, m_timeService->Address());
}

void Session::SetOnline(bool online) {
    Device::Simulated()->reachable = m_progress.online = online;
}

Casino::Game& Session::GetGame() {
    if (m_game) return *m_game;
    // Each life draws other numbers, yet the same ones in every run: seed 1 gives 1, then
    // 4294967297 for the launch after the first, if launches count from 0.
    Random::Reseed(m_options.seed + (std::uint64_t(m_progress.launches++) << 32));
    if (!m_options.timeUrl.empty()) Casino::Settings::Set(Casino::Settings::TIME_SERVICE, m_options.timeUrl);
    if (m_progress.timeService) StartTimeService();
    // As the game's own window is, before the game.
    if (m_options.window) GetDisplay();
    m_game.emplace(Screen::Fit(m_options.size), m_options.timings);
    // The game is already in place, so the `GetGame` inside `Step` returns at once. One frame is
    // played before the state after the kill is checked.
    if (m_progress.kill.happened) {
        Step();
        CheckAfterKill(*this);
    }
    return *m_game;
}

Display& Session::GetDisplay() {
    if (!m_display) {
        m_display.emplace(Screen::Fit(m_options.size),
                          m_options.window ? Display::Mode::Window : Display::Mode::Offscreen, m_options.size);
        // A frame of the driver's shows what its script and seed put there, however busy the machine is.
        m_display->WaitForPictures(true);
    }
    return *m_display;
}

// A frame lasts 1/rate of game time however long it really took, which keeps runs repeatable; only
// a window is also held to real time. Throws once the game has quit, so loops look for that first.
void Session::Step() {
    Casino::Game& game = GetGame();
    if (Application::IsQuitRequested()) throw Failure("the game has quit");
    const int rate = m_progress.forcedFrameRate > 0 ? m_progress.forcedFrameRate : Application::TargetFrameRate();
    // Put back before each frame, the countdown never gets to run out.
    if (Casino::PlayerManager* manager = Casino::PlayerManager::Instance(); manager && m_options.holdFreeChips)
        manager->Data.nextRewardCountdown = Casino::MainDefs::NEXT_REWARD_DELAY_IN_SECONDS;
    // The game's frame pacer measures a frame by a clock that a sleep stops, or cuts it to its longest: at most that
    // much of a sleep reaches the frame time.
    game.GetEngine().Step(std::exchange(m_waking, false) ? FramePacer::LONGEST_FRAME : 1.f / float(rate));
    if (m_options.window) {
        game.Draw(GetDisplay());
        m_display->Present();
    }
    game.GetEngine().EndFrame();
    if (m_timeService) m_timeService->Answer(Device::UtcMilliseconds() + m_progress.timeServiceAheadMilliseconds);
    if (m_options.window) {
        m_pacer.Wait(rate);
        game.TakeEvents(*m_display);
    }
    ThrowOnError();
}

void Session::ThrowOnError() const {
    if (!m_firstError.empty()) throw Failure("the game reported an error: " + m_firstError);
}

void Session::Run(double seconds) {
    GetGame();
    RunUntil(Application::IsQuitRequested, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    GetGame();
    // The small allowance keeps rounding in the summed frame times from adding a frame: half a
    // second at 60 a second is 30 frames, not 31. A condition that already holds plays none.
    for (const double end = Time::SinceStart() + seconds - 1e-5; !condition(); Step())
        if (Time::SinceStart() >= end) return false;
    return true;
}

// Before the game starts, the size is only kept for `GetGame` to use.
void Session::Reshape(Vec2 room) {
    m_options.size = room;
    if (!m_game) return;
    const Vec2 pixels = Screen::Fit(room);
    if (!m_options.window) {
        GetDisplay().Reshape(pixels, room);
        m_game->GetEngine().SetScreenSize(pixels);
        return;
    }
    // The desktop gives the window its size in its own time, and the game takes the shape once it has settled.
    constexpr double PATIENCE = 5;
    m_display->ResizeWindow(room);
    // The gap in aspect times the height is the error in width, which must be under one pixel: at
    // a height of 900, 16:9 wants 1600, and 1598 is refused.
    const auto taken = [pixels] { return std::abs(Screen::Aspect() - pixels.x / pixels.y) * Screen::Size().y < 1; };
    const double end = Time::SinceStart() + PATIENCE;
    for (Step(); !taken(); Step())
        if (Time::SinceStart() >= end) throw Failure("the window did not take that shape");
}

// With no duration the loop is skipped, and its division with it: the press gets one frame and the
// release the next.
void Session::Touch(Vec2 from, Vec2 to, double seconds) {
    Input::PostPointerDown(from);
    Step();
    const double start = Time::SinceStart();
    while (Time::SinceStart() - start < seconds && !Application::IsQuitRequested()) {
        // Aims at where the pointer will be after the coming frame: for 100 units in 0.1 s at 60
        // frames a second, the first move is to about 16.7.
        Input::PostPointerMove(Lerp(from, to, Clamp01(float((Time::SinceStart() + Time::Delta() - start) / seconds))));
        Step();
    }
    Input::PostPointerUp(to);
    if (!Application::IsQuitRequested()) Step();
}

void Session::KeepClock() {
    m_progress.clockMilliseconds = Device::UtcMilliseconds();
    m_progress.sinceBootMilliseconds = Device::SinceBootMilliseconds();
}

// The clocks are saved even if the game never started. Errors are checked last, so that one logged
// while quitting still fails the run.
void Session::Close() {
    KeepClock();
    if (m_game) m_game->GetEngine().NotifyQuit();
    m_game.reset();
    ThrowOnError();
}

} // namespace Quorvel::Drive
