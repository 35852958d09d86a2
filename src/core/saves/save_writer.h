#pragma once

#include "core/saves/save_files.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Quorvel::Casino {

/// Carries out the writes of the save files (`SaveFiles::Write`), one group after the other in the order they were
/// handed over, and gives back how each went. Whoever hands a group over has made its bytes; the writer only puts
/// them on the disk.
class SaveWriter {
public:
    struct Result {
        std::vector<SaveFiles::File> group;
        /// What it was handed over with.
        std::uint64_t ticket = 0;
        bool written = false;
        /// `SaveFiles::WriteFailure()` right after it.
        std::optional<int> failure;
        /// `SaveFiles::InTheWay()` right after it.
        std::string inTheWay;
    };

    virtual ~SaveWriter() = default;
    /// Hands a group over to be written after those handed over before it. A group of the same first file that
    /// waits and has not begun is replaced, and gives no result: its bytes are older than these.
    virtual void Submit(std::vector<SaveFiles::File> group, std::uint64_t ticket) = 0;
    /// The groups written since the last call, in the order they were written.
    virtual std::vector<Result> TakeResults() = 0;
    /// Returns once every group handed over has been written.
    virtual void Finish() = 0;
    /// Has `SaveFiles::KeepFolderAtPath` done after the groups handed over before it.
    virtual void KeepFolder() = 0;
};

/// Writes each group on the calling thread, before `Submit` returns: the driver's and the tests' saves, which must
/// be done when the frame that asked for them ends.
class SaveWriterOnCaller final : public SaveWriter {
public:
    void Submit(std::vector<SaveFiles::File> group, std::uint64_t ticket) override;
    std::vector<Result> TakeResults() override;
    void Finish() override {}
    void KeepFolder() override { SaveFiles::KeepFolderAtPath(); }

private:
    std::vector<Result> m_results;
};

/// Writes on a thread of its own, so that the waits for the disk never hold a frame. Meanwhile the thread that hands
/// the groups over touches nothing of `SaveFiles` but what it is given back, and calls `Finish` before it reads or
/// lets go of the data folder. Its end writes whatever is still waiting.
class SaveWriterThread final : public SaveWriter {
public:
    SaveWriterThread();
    ~SaveWriterThread() override;
    SaveWriterThread(const SaveWriterThread&) = delete;
    SaveWriterThread& operator=(const SaveWriterThread&) = delete;

    void Submit(std::vector<SaveFiles::File> group, std::uint64_t ticket) override;
    std::vector<Result> TakeResults() override;
    void Finish() override;
    void KeepFolder() override;

private:
    /// A job without a group keeps the folder.
    struct Job {
        std::vector<SaveFiles::File> group;
        std::uint64_t ticket = 0;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::condition_variable m_done;
    std::deque<Job> m_waiting;
    bool m_writing = false;
    bool m_ending = false;
    std::vector<Result> m_results;
    std::thread m_thread;
};

} // namespace Quorvel::Casino
