#pragma once

#include "support/save_disk.h"

#include <filesystem>

namespace Quorvel::Casino {

/// Counts what the saves put on the disk while it lives: the bytes written, and the saves of the player's files.
class CountingDisk : public SaveDisk {
public:
    bool Write(const std::filesystem::path& file, std::string_view text, bool flush) override {
        bytes += text.size();
        return FileSystem::Write(file, text, flush);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (to.filename() == SaveNames::PLAYER) ++saves;
        return FileSystem::Rename(from, to);
    }

    /// The length of every file in the folder, added up.
    static std::size_t FolderSize(const std::filesystem::path& folder) {
        std::size_t size = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) size += entry.file_size();
        return size;
    }

    std::size_t bytes = 0;
    int saves = 0;
};

} // namespace Quorvel::Casino
