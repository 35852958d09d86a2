/*
 * Brings a folder of baked files in line with a list of jobs. Run compares each job's digest with
 * the ledger, strikes out what is stale, and hands the due jobs to threads that copy from the
 * cache or bake. The ledger is written before and after that work, so an entry stands only for a
 * finished file. File locks keep apart runs that share a ledger and jobs that share a cache shelf.
 */
#include "bake/oven.h"

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <set>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Quorvel::Bake {
namespace {

/// Held against other threads and processes. If the file cannot be made, it holds nothing.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : m_file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        // Waits until the present holder closes its file; closing in the destructor gives the lock
        // up.
        if (m_file >= 0) flock(m_file, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() {
        if (m_file >= 0) close(m_file);
    }

private:
    int m_file;
};

fs::path CacheFolder(const fs::path& fallback) {
    if (const char* base = std::getenv("XDG_CACHE_HOME"); base && *base == '/')
        return fs::path(base) / "quorvel-casino";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/quorvel-casino";
    return fallback;
}

/// A cache that cannot be read or written only costs time.
void FetchOrBake(const Job& job, const fs::path& target, const fs::path& cache) {
    // The top byte of the digest picks one of 256 shelves, so only jobs on the same shelf wait for
    // each other.
    const fs::path shelf = cache / fmt::format("{:02x}", job.digest >> 56);
    const fs::path cached = shelf / fmt::format("{:016x}{}", job.digest, target.extension().string());
    std::error_code error;
    fs::create_directories(target.parent_path());
    fs::create_directories(shelf, error);
    // The copy below refuses to overwrite, so an old target would make a cached result look
    // absent.
    fs::remove(target);

    // Taken before the cache is looked at, so a second process that wants the same digest waits
    // and then finds it there.
    const FileLock lock(shelf / "lock");
    if (fs::copy_file(cached, target, error)) return;
    job.bake(target);
    const fs::path partial = shelf / "partial";
    // The rename stays within one folder, so the cached name never shows a half-copied file. The
    // lock lets the whole shelf share one partial name.
    if (fs::copy_file(target, partial, fs::copy_options::overwrite_existing, error)) fs::rename(partial, cached, error);
}

std::map<std::string, std::uint64_t> ReadLedger(const fs::path& path) {
    std::map<std::string, std::uint64_t> digests;
    std::ifstream file(path);
    std::uint64_t digest = 0;
    for (std::string name; file >> name >> digest;) digests[name] = digest;
    return digests;
}

void WriteLedger(const fs::path& path, const std::map<std::string, std::uint64_t>& digests) {
    std::string text;
    for (const auto& [name, digest] : digests) text += fmt::format("{} {}\n", name, digest);
    UpdateFile(path, text);
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // The core count may be reported as 0, hence the floor of 1; with no work, no thread starts.
    // The threads join when the vector goes, before the counter they share.
    while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back([&] {
            // Each index is handed out once, so a slow job holds up only its own thread.
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
}

} // namespace

std::uint64_t Digest(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t state = seed ^ 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) state = (state ^ byte) * 0x100000001b3;
    state = (state ^ state >> 32) * 0x9e3779b97f4a7c15;
    return state ^ state >> 29;
}

bool Oven::Run(const std::vector<Job>& jobs) const {
    fs::create_directories(ledger.parent_path());
    const FileLock lock(ledger.string() + ".lock");
    const auto before = ReadLedger(ledger);
    std::map<std::string, std::uint64_t> current;
    std::set<std::string> names;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) throw std::runtime_error(job.name + " is defined twice");
        const auto known = before.find(job.name);
        // A matching digest is not enough: the file may have been deleted since.
        if (known != before.end() && known->second == job.digest && fs::exists(output / (job.name + extension)))
            current.insert(*known);
        else
            due.push_back(&job);
    }
    // Struck off first, so that an interrupted run leaves no half-written file counted as done.
    WriteLedger(ledger, current);
    for (const fs::path& file : FindFiles(output, extension))
        if (!names.contains(AssetName(file, output))) fs::remove(file);

    const fs::path cache = CacheFolder(ledger.parent_path() / "cache");
    std::vector<std::string> failures(due.size());
    // An exception that left a thread would end the program, so it becomes text in the job's own
    // slot, which needs no lock.
    InParallel(due.size(), [&](std::size_t i) {
        try {
            FetchOrBake(*due[i], output / (due[i]->name + extension), cache);
        } catch (const std::exception& failure) {
            failures[i] = fmt::format("error: {}: {}\n", due[i]->name, failure.what());
        }
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        // A failed job stays out of the ledger and so is due again next time.
        if (failures[i].empty()) current[due[i]->name] = due[i]->digest;
        fmt::print(stderr, "{}", failures[i]);
    }
    WriteLedger(ledger, current);
    // Names are unique, so the sizes match only if every job is up to date or was just made.
    return current.size() == jobs.size();
}

} // namespace Quorvel::Bake
