#include "drive/runner.h"

#include "drive/commands.h"
#include "drive/ledger.h"
#include "drive/session.h"

#include <cerrno>
#include <csignal>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvel::Drive {
namespace {

constexpr int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

/// The process that plays the current life, which a signal that stops the driver is passed on to; 0 between lives.
volatile std::sig_atomic_t g_life = 0;
/// The signal that stopped the driver, if one did.
volatile std::sig_atomic_t g_stoppedBy = 0;

/// How the driver was given each of them, which is how each life gets them.
struct sigaction g_given[std::size(STOP_SIGNALS)];

void PassOnStop(int signal) {
    g_stoppedBy = signal;
    if (g_life > 0) kill(pid_t(g_life), signal);
}

/// Blocks or unblocks the signals that stop the driver.
void HoldStopSignals(bool hold) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : STOP_SIGNALS) sigaddset(&signals, signal);
    sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

/// Starts a life, which takes the signals as the game would have them; none once the driver is stopped. A signal that
/// comes meanwhile waits until the driver knows the life to pass it on to.
pid_t StartLife() {
    HoldStopSignals(true);
    const pid_t life = g_stoppedBy ? -1 : fork();
    if (life == 0) {
        // A window's game closes as a player would on SIGINT and SIGTERM, where nothing else takes them first.
        for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) sigaction(STOP_SIGNALS[i], &g_given[i], nullptr);
    } else if (life > 0) {
        g_life = life;
    }
    HoldStopSignals(false);
    return life;
}

/// Waits for the life to end; a signal meanwhile has been passed on to it.
bool AwaitLife(pid_t life, int& status) {
    pid_t ended;
    do ended = waitpid(life, &status, 0);
    while (ended < 0 && errno == EINTR);
    g_life = 0;
    return ended == life;
}

/// Plays from where the last process stopped, up to the next restart or the script's end.
int PlayOneLife(const Options& options, const std::vector<Step>& steps, Progress& progress) {
    try {
        Session session(options, progress);
        while (progress.nextStep < steps.size()) {
            const Outcome outcome = Execute(session, steps[progress.nextStep]);
            const bool killed = outcome == Outcome::Kill || outcome == Outcome::KillAndRepeat;
            if (killed) NoteKill(session);
            if (outcome == Outcome::Restart || outcome == Outcome::RestartAndRepeat) session.Close();
            if (outcome != Outcome::RestartAndRepeat && outcome != Outcome::KillAndRepeat) ++progress.nextStep;
            if (killed) {
                session.KeepClock();
                _exit(0);
            }
            if (outcome != Outcome::Continue) return 0;
        }
        session.Close();
        progress.finished = true;
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}

} // namespace

int RunScript(Options options, const std::vector<Step>& steps) {
    // Stopped by a signal, the driver lets the game end, takes its temporary folder away, and stops by that signal.
    // One that it was told to ignore, as a program started in the background is SIGINT, it goes on ignoring.
    struct sigaction passOn{};
    passOn.sa_handler = PassOnStop;
    sigemptyset(&passOn.sa_mask);
    for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) {
        sigaction(STOP_SIGNALS[i], nullptr, &g_given[i]);
        if (g_given[i].sa_handler != SIG_IGN) sigaction(STOP_SIGNALS[i], &passOn, nullptr);
    }

    std::string temporary = (std::filesystem::temp_directory_path() / "casino-drive-XXXXXX").string();
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED || !mkdtemp(temporary.data())) throw Failure("cannot make a temporary folder");
    if (options.data.empty()) options.data = temporary;
    Progress& progress = *new (shared) Progress{.clockMilliseconds = options.clockMilliseconds};

    int status = 0;
    while (status == 0 && !progress.finished && !g_stoppedBy) {
        const std::size_t first = progress.nextStep;
        const pid_t child = StartLife();
        if (child == 0) std::exit(PlayOneLife(options, steps, progress));
        if (child < 0 || !AwaitLife(child, status)) status = 1;
        for (std::size_t i = first; i < progress.nextStep; ++i)
            if (steps[i].Command() == "option")
                options.Set(steps[i].At(1).text, steps[i].Has(2) ? steps[i].At(2).text : "");
            else if (steps[i].Command() == "size") // The next life starts at the shape the last one left.
                options.Set("size", steps[i].At(1).text);
    }

    if (const int signal = g_stoppedBy) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    if (WIFSIGNALED(status)) fmt::print(stderr, "the game crashed with signal {}\n", WTERMSIG(status));
    if (status != 0 && progress.nextStep < steps.size())
        fmt::print(stderr, "{}: failed with seed {}: {}\n", steps[progress.nextStep].place, options.seed,
                   steps[progress.nextStep].line.substr(0, 120));
    std::filesystem::remove_all(temporary);
    for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) sigaction(STOP_SIGNALS[i], &g_given[i], nullptr);
    return status == 0 ? 0 : 1;
}

} // namespace Quorvel::Drive
