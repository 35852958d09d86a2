#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Quorvel::Platform {

namespace {

/// Opens without waiting: a pipe would hold the open until someone writes to it, a device until it is ready. What
/// is not a regular file is closed again at once, with `EISDIR` for a folder and `NOT_A_FILE` for the rest.
int OpenRegular(const std::filesystem::path& file, int flags) {
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) return descriptor;
    struct stat status{};
    int error = 0;
    if (fstat(descriptor, &status) != 0)
        error = errno;
    else if (!S_ISREG(status.st_mode))
        error = S_ISDIR(status.st_mode) ? EISDIR : FileSystem::NOT_A_FILE;
    // From here on a slow disk is waited for as always.
    if (!error && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
    if (!error) return descriptor;
    close(descriptor);
    errno = error;
    return -1;
}

} // namespace

std::optional<std::string> FileSystem::Read(const std::filesystem::path& file, std::size_t limit) {
    const int descriptor = OpenRegular(file, O_RDONLY);
    if (descriptor < 0) return {};
    std::optional<std::string> text;
    struct stat status{};
    if (fstat(descriptor, &status) == 0) text.emplace();
    // The size is only a hint: the file is read to its end, but no further than the limit.
    if (text) text->reserve(std::min<std::size_t>(std::max<off_t>(status.st_size, 0), limit));
    for (char buffer[1 << 16]; text;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || text->size() + std::size_t(got) > limit) {
            if (got > 0) errno = EFBIG;
            text.reset();
        } else {
            text->append(buffer, std::size_t(got));
        }
    }
    const int error = errno;
    close(descriptor);
    errno = error;
    return text;
}

const char* FileSystem::Describe(int error) {
    return error == NOT_A_FILE ? "not a regular file" : std::strerror(error);
}

bool FileSystem::Write(const std::filesystem::path& file, std::string_view bytes, bool flush) {
    // Not truncated before it is known to be a regular file, nor when that would change the file of another name.
    int descriptor = OpenRegular(file, O_WRONLY | O_CREAT);
    struct stat status{};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_nlink > 1) {
        close(descriptor);
        descriptor = unlink(file.c_str()) == 0 ? OpenRegular(file, O_WRONLY | O_CREAT | O_EXCL) : -1;
    }
    if (descriptor < 0 || ftruncate(descriptor, 0) != 0) {
        if (descriptor >= 0) close(descriptor);
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool stored = bytes.empty() && (!flush || fsync(descriptor) == 0);
    return close(descriptor) == 0 && stored;
}

bool FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::RenameAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot promise it: no other copy of the game writes to a data folder that one holds, so a
    // look first is as good.
    struct stat existing{};
    if (lstat(to.c_str(), &existing) == 0) errno = EEXIST;
    return errno == ENOENT && Rename(from, to);
}

bool FileSystem::Remove(const std::filesystem::path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool FileSystem::RemoveEmptyFolder(const std::filesystem::path& folder) {
    return rmdir(folder.c_str()) == 0;
}

bool FileSystem::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return link(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

Entry EntryAt(const std::filesystem::path& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) return Entry::None;
    return S_ISREG(status.st_mode) ? Entry::RegularFile : S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
}

bool MayWriteIn(const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK) == 0;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path, bool follow) {
    struct stat status{};
    if ((follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) return std::nullopt;
    return FileIdentity{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::int64_t(status.st_size),
                        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool FolderLock::Take(const std::filesystem::path& folder) {
    Release();
    // The folder itself is locked, not a file in it: that works in a folder that takes no writes, and leaves none.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int locked;
    while ((locked = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return false;
    }
    m_descriptor = descriptor;
    return true;
}

bool FolderLock::Holds(const std::filesystem::path& folder) const {
    struct stat held{}, there{};
    return IsHeld() && fstat(m_descriptor, &held) == 0 && stat(folder.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

std::filesystem::path FolderLock::Within() const {
    // The system's own name of the open folder, which follows it wherever it is renamed.
    static const bool named = std::filesystem::is_directory("/proc/self/fd");
    if (!IsHeld() || !named) return {};
    return "/proc/self/fd/" + std::to_string(m_descriptor);
}

void FolderLock::TakeOver(FolderLock& other) {
    if (&other == this) return;
    Release();
    m_descriptor = std::exchange(other.m_descriptor, -1);
}

void FolderLock::Release() {
    if (m_descriptor >= 0) close(m_descriptor);
    m_descriptor = -1;
}

} // namespace Quorvel::Platform
