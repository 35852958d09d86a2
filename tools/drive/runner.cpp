#include "drive/runner.h"

#include "drive/commands.h"
#include "drive/ledger.h"
#include "drive/session.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvel::Drive {
namespace {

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
    std::string temporary = (std::filesystem::temp_directory_path() / "casino-drive-XXXXXX").string();
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED || !mkdtemp(temporary.data())) throw Failure("cannot make a temporary folder");
    if (options.data.empty()) options.data = temporary;
    Progress& progress = *new (shared) Progress{.clockMilliseconds = options.clockMilliseconds};

    int status = 0;
    while (status == 0 && !progress.finished) {
        const std::size_t first = progress.nextStep;
        const pid_t child = fork();
        if (child == 0) std::exit(PlayOneLife(options, steps, progress));
        if (child < 0 || waitpid(child, &status, 0) < 0) status = 1;
        for (std::size_t i = first; i < progress.nextStep; ++i)
            if (steps[i].Command() == "option")
                options.Set(steps[i].At(1).text, steps[i].Has(2) ? steps[i].At(2).text : "");
            else if (steps[i].Command() == "size") // The next life starts at the shape the last one left.
                options.Set("size", steps[i].At(1).text);
    }

    if (WIFSIGNALED(status)) fmt::print(stderr, "the game crashed with signal {}\n", WTERMSIG(status));
    if (status != 0 && progress.nextStep < steps.size())
        fmt::print(stderr, "{}: failed with seed {}: {}\n", steps[progress.nextStep].place, options.seed,
                   steps[progress.nextStep].line.substr(0, 120));
    std::filesystem::remove_all(temporary);
    return status == 0 ? 0 : 1;
}

} // namespace Quorvel::Drive
