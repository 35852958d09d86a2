#pragma once

#include "core/saves/save_files.h"
#include "platform/file_system.h"

#include <string>

namespace Quorvel::Casino {

/// The player's three save files, by the names they have on the disk.
namespace SaveNames {
inline const std::string PLAYER = "playerKWT.dat", PREFERENCES = "preferencesKWT.dat", ROULETTE = "rouletteKWT.dat";
}

/// A disk of a test's own, which the saves go through while it lives. Whatever writes through it on a thread of its
/// own must be done before it goes.
class SaveDisk : public Platform::FileSystem {
public:
    SaveDisk() { SaveFiles::UseFileSystem(this); }
    ~SaveDisk() override { SaveFiles::UseFileSystem(nullptr); }
    SaveDisk(const SaveDisk&) = delete;
    SaveDisk& operator=(const SaveDisk&) = delete;
};

} // namespace Quorvel::Casino
