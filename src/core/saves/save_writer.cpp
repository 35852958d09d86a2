/*
 * Two ways to carry out the same write. The caller's variant writes at once and keeps the result,
 * while the threaded one puts jobs in a line that `Run` empties on its own thread. There `m_mutex`
 * guards the line, the results and both flags, but is released during the disk work. `m_woken`
 * tells `Run` of new jobs or the end, and `m_done` tells `Finish` that a job is over.
 */
#include "core/saves/save_writer.h"

#include "engine/base/console.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

namespace Quorvel::Casino {
namespace {

SaveWriter::Result WriteNow(std::vector<SaveFiles::File>& group, std::uint64_t ticket) {
    // Must come before the return, which moves the files out of the group that this call reads.
    const bool written = SaveFiles::Write(group);
    return {std::move(group), ticket, written, SaveFiles::WriteFailure(), SaveFiles::InTheWay()};
}

} // namespace

void SaveWriterOnCaller::Submit(std::vector<SaveFiles::File> group, std::uint64_t ticket) {
    m_results.push_back(WriteNow(group, ticket));
}

std::vector<SaveWriter::Result> SaveWriterOnCaller::TakeResults() {
    return std::exchange(m_results, {});
}

// `Run` may start at once, so `m_thread` has to stay the last member: the mutex, conditions and
// flags it uses are then already built.
SaveWriterThread::SaveWriterThread() : m_thread([this] { Run(); }) {}

SaveWriterThread::~SaveWriterThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_woken.notify_one();
    m_thread.join();
}

void SaveWriterThread::KeepFolder() {
    {
        const std::lock_guard lock(m_mutex);
        if (std::ranges::any_of(m_waiting, [](const Job& job) { return job.group.empty(); })) return;
        m_waiting.push_back({});
    }
    m_woken.notify_one();
}

void SaveWriterThread::Submit(std::vector<SaveFiles::File> group, std::uint64_t ticket) {
    {
        const std::lock_guard lock(m_mutex);
        // Never older bytes of a file after newer ones: the newer text takes the older one's place in the line.
        const auto older = std::ranges::find_if(m_waiting, [&group](const Job& job) {
            // A group needs at least one file, as an empty one marks a folder job. With A(1), B(2)
            // waiting, A(3) gives A(3), B(2).
            return !job.group.empty() && job.group.front().name == group.front().name;
        });
        if (older != m_waiting.end())
            *older = {std::move(group), ticket};
        else
            m_waiting.push_back({std::move(group), ticket});
    }
    m_woken.notify_one();
}

std::vector<SaveWriter::Result> SaveWriterThread::TakeResults() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void SaveWriterThread::Finish() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

void SaveWriterThread::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_woken.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        // An end asked for still writes everything that waits.
        if (m_waiting.empty()) return;
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Set under the lock that took the job out, or `Finish` could see an empty line while the
        // write is still to come.
        m_writing = true;
        lock.unlock();
        if (job.group.empty()) {
            SaveFiles::KeepFolderAtPath();
            lock.lock();
            m_writing = false;
            m_done.notify_all();
            continue;
        }
        Result result;
        try {
            result = WriteNow(job.group, job.ticket);
        } catch (const std::exception& error) {
            // Nothing may end the thread that every later save needs; the group waits for its retry.
            Console::Warning("SAVE> a write failed: {}", error.what());
            // A throw from the write itself leaves the files in `job.group`, so they can be handed
            // back.
            result = {std::move(job.group), job.ticket, false, EIO, {}};
        }
        lock.lock();
        m_writing = false;
        m_results.push_back(std::move(result));
        m_done.notify_all();
    }
}

} // namespace Quorvel::Casino
