#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Platform {

/// The steps that a durable save is made of. Each tells whether it succeeded, and leaves the cause of a failure in
/// `errno`. Tests override them to fail.
class FileSystem {
public:
    /// The cause, beyond every `errno` value, given for a pipe, a device or a socket, which are never read or written:
    /// a pipe would hold the game until someone wrote to it.
    static constexpr int NOT_A_FILE = 1 << 16;
    /// What went wrong, in the words of the system, and "not a regular file" for `NOT_A_FILE`.
    static const char* Describe(int error);

    virtual ~FileSystem() = default;

    /// The whole file. A missing one gives `ENOENT`, one longer than `limit` `EFBIG`, a folder `EISDIR` and any other
    /// path that is not a regular file `NOT_A_FILE`, without waiting for it.
    virtual std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit);
    /// Creates or replaces the file. With `flush`, the bytes are on the disk when it returns. A file that has another
    /// name too is given up by this one, never written through.
    virtual bool Write(const std::filesystem::path& file, std::string_view bytes, bool flush);
    /// Replaces `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The same, but fails with `EEXIST` rather than replace a file.
    virtual bool RenameAside(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Also true if there was no such file.
    virtual bool Remove(const std::filesystem::path& file);
    /// Removes a folder, which must be empty: `ENOTEMPTY` (or `EEXIST`) if it holds anything.
    virtual bool RemoveEmptyFolder(const std::filesystem::path& folder);
    /// Gives the file `from` a second name, `to`, which must not exist yet: one file with two names, until either name
    /// is replaced.
    virtual bool Link(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Puts the folder's new names on the disk.
    virtual bool FlushFolder(const std::filesystem::path& folder);
};

/// What lies at a path, a link not followed: nothing, a regular file, a folder, or anything else (a link, a pipe, a
/// device, a socket).
enum class Entry { None, RegularFile, Folder, Other };
Entry EntryAt(const std::filesystem::path& path);
/// Whether the system lets this process make and remove names in the folder. A read-only disk, a folder that may not
/// be changed or one that the player's rights do not reach all refuse.
bool MayWriteIn(const std::filesystem::path& folder);

/// Which file a path stood for, and as it was: its device, its number there, its length and when it last changed. Two
/// looks at one path that give the same identity saw the same file, unchanged.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t size = 0;
    std::int64_t changed = 0; // Nanoseconds.
    bool operator==(const FileIdentity&) const = default;
};
/// None for a path that leads nowhere. A link is followed only where `follow` says so; else it is the link's own.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path, bool follow);

/// Keeps a folder for one holder at a time, across processes. The system lets go when the holder's process ends,
/// however it ends, so a copy of the game that died leaves nothing behind that keeps the next one out.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }
    /// Hands the folder held, if any, over to this lock, and lets go of the one held before.
    void TakeOver(FolderLock& other);

    /// Lets go of any folder held before. Fails with `EWOULDBLOCK` in `errno` while another holds the folder, or with
    /// the cause when it cannot be opened.
    bool Take(const std::filesystem::path& folder);
    void Release();
    bool IsHeld() const { return m_descriptor >= 0; }
    /// Whether the folder held is the one at that path now, and not one that was renamed or removed since.
    bool Holds(const std::filesystem::path& folder) const;
    /// A path that leads into the folder held, wherever it lies now, even once it was renamed; empty if none is held,
    /// or if the system gives open folders no names.
    std::filesystem::path Within() const;

private:
    int m_descriptor = -1;
};

} // namespace Quorvel::Platform
