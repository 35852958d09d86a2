#include "drive/measure.h"

#include "drive/script.h"
#include "drive/session.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"

#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <sys/resource.h>

namespace Quorvel::Drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::size_t(share * double(values.size() - 1))];
}

long ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) / 1024;
    return 0;
}

/// Of every thread of the process, the graphics driver's among them.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game's own frames, which leave a picture out rather than wait for it, for as long as it lives.
class GamesOwnFrames {
public:
    explicit GamesOwnFrames(Display& display) : m_display(display) { m_display.WaitForPictures(false); }
    ~GamesOwnFrames() { m_display.WaitForPictures(true); }
    GamesOwnFrames(const GamesOwnFrames&) = delete;
    GamesOwnFrames& operator=(const GamesOwnFrames&) = delete;

private:
    Display& m_display;
};

} // namespace

void DrawSettled(Session& session) {
    // The driver's frames wait for their pictures, so the first draws each at its own size.
    session.GetGame().Draw(session.GetDisplay());
    if (session.GetDisplay().DrewStandIns()) throw Failure("a picture was left out of a frame that waits for them");
}

void Measure(Session& session, const std::string& name, double seconds) {
    Casino::Game& game = session.GetGame();
    Display& display = session.GetDisplay();
    // The driver draws only when asked, so the first picture of a screen reads its art; in play that is spread over
    // the frames that led here.
    DrawSettled(session);
    display.Present();

    // What is measured is the frames of play, which never wait for a picture.
    const GamesOwnFrames own(display);
    std::vector<double> logic, whole;
    int drawCalls = 0;
    for (const double end = Time::SinceStart() + seconds; logic.empty() || Time::SinceStart() < end;) {
        const Clock::time_point start = Clock::now();
        session.Step();
        game.GetEngine().Draw(display.BeginFrame());
        logic.push_back(MillisecondsSince(start));
        display.EndFrame();
        display.Present();
        whole.push_back(MillisecondsSince(start));
        drawCalls = std::max(drawCalls, display.DrawCalls());
    }
    fmt::print("| {} | {:.2f} | {:.2f} | {:.1f} | {} | {} |\n", name, Percentile(logic, 0.5), Percentile(logic, 0.99),
               Percentile(whole, 0.5), drawCalls, ResidentMegabytes());
}

void MeasureCores(Session& session, const std::string& name, double seconds) {
    if (!session.GetOptions().window) throw Failure("cores are measured only in a window (--window)");
    const GamesOwnFrames own(session.GetDisplay());
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuSeconds();
    int frames = 0;
    for (const double end = Time::SinceStart() + seconds; Time::SinceStart() < end; ++frames) session.Step();
    const double wall = MillisecondsSince(start) / 1000;
    fmt::print("| {} | {:.2f} | {:.0f} | {} |\n", name, (CpuSeconds() - cpuStart) / wall, frames / wall,
               Application::TargetFrameRate());
}

} // namespace Quorvel::Drive
