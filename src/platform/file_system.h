#pragma once

#include <filesystem>
#include <string_view>

namespace Quorvel::Platform {

/// The steps that a durable save is made of. Each tells whether it succeeded. Tests override them to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates or replaces the file. With `flush`, the bytes are on the disk when it returns.
    virtual bool Write(const std::filesystem::path& file, std::string_view bytes, bool flush);
    /// Replaces `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Also true if there was no such file.
    virtual bool Remove(const std::filesystem::path& file);
    /// Puts the folder's new names on the disk.
    virtual bool FlushFolder(const std::filesystem::path& folder);
};

} // namespace Quorvel::Platform
