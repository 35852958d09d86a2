#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Platform {

/// The steps that a durable save is made of. Each tells whether it succeeded, and leaves the cause of a failure in
/// `errno`. Tests override them to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The whole file. A missing one gives `ENOENT`, and one longer than `limit` gives `EFBIG`.
    virtual std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit);
    /// Creates or replaces the file. With `flush`, the bytes are on the disk when it returns.
    virtual bool Write(const std::filesystem::path& file, std::string_view bytes, bool flush);
    /// Replaces `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The same, but fails with `EEXIST` rather than replace a file.
    virtual bool RenameAside(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Also true if there was no such file.
    virtual bool Remove(const std::filesystem::path& file);
    /// Puts the folder's new names on the disk.
    virtual bool FlushFolder(const std::filesystem::path& folder);
};

/// Keeps a folder for one holder at a time, across processes. The system lets go when the holder's process ends,
/// however it ends, so a copy of the game that died leaves nothing behind that keeps the next one out.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    /// Lets go of any folder held before. Fails with `EWOULDBLOCK` in `errno` while another holds the folder, or with
    /// the cause when it cannot be opened.
    bool Take(const std::filesystem::path& folder);
    void Release();
    bool IsHeld() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

} // namespace Quorvel::Platform
