#include "core/saves/save_files.h"

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "platform/file_system.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <set>

// A group is written as "<name>.tmp" files, which are then renamed, both times in the group's order. The first
// rename is the moment at which the save counts: while the first ".tmp" exists nothing has changed, and once it is
// gone every other ".tmp" is whole and only waits for its own rename.
namespace Quorvel::Casino::SaveFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGEST_FILE = 16 << 20;

Platform::FileSystem* substitute = nullptr;
/// The first files of the groups whose last write failed. A full or read-only folder is reported once, when the
/// first group fails, and once more when all are written again.
std::set<std::string> failing;

Platform::FileSystem& Disk() {
    static Platform::FileSystem real;
    return substitute ? *substitute : real;
}

fs::path PathOf(const std::string& name, std::string_view suffix = {}) {
    return (Device::DataFolder() / name).concat(suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool IsFlushed() {
    return !Device::Simulated();
}

/// Keeps the steps before and after it in order across a power cut. Not every file system can, which is no reason
/// to give up the save.
void FlushNames() {
    if (IsFlushed()) Disk().FlushFolder(Device::DataFolder());
}

bool Commit(const std::string& name) {
    return Disk().Rename(PathOf(name, ".tmp"), PathOf(name));
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > LARGEST_FILE) return {};
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::streamsize(size))) return {};
    return text;
}

} // namespace

bool Recover(std::span<const std::string> group) {
    if (Exists(PathOf(group.front(), ".tmp"))) {
        // Backwards, as the first must be the last to go.
        for (auto name = group.rbegin(); name != group.rend(); ++name) {
            if (!Disk().Remove(PathOf(*name, ".tmp"))) return false;
            FlushNames();
        }
        return true;
    }
    for (const std::string& name : group)
        if (Exists(PathOf(name, ".tmp")) && !Commit(name)) return false;
    return true;
}

namespace {

bool WriteGroup(std::span<const File> group) {
    std::vector<std::string> names;
    for (const File& file : group) names.push_back(file.name);
    if (!Recover(names)) return false;

    const bool several = group.size() > 1;
    for (const File& file : group) {
        if (!Disk().Write(PathOf(file.name, ".tmp"), file.text, IsFlushed())) return false;
        if (several) FlushNames();
    }
    for (const File& file : group) {
        if (!Commit(file.name)) return false;
        FlushNames();
    }
    return true;
}

} // namespace

bool Write(std::span<const File> group) {
    errno = 0;
    const bool written = WriteGroup(group);
    const int error = errno;
    const bool wasFailing = !failing.empty();
    if (written)
        failing.erase(group.front().name);
    else
        failing.insert(group.front().name);
    if (!wasFailing && !failing.empty())
        Console::Warning("SAVE> cannot write to {} ({}); play goes on, and saving is tried again once a second",
                         Device::DataFolder().string(), error ? std::strerror(error) : "the file system refused");
    if (wasFailing && failing.empty()) Console::Line("SAVE> saving works again");
    return written;
}

Outcome Read(const std::string& name, const std::function<std::optional<MendedMembers>(std::string_view)>& parse) {
    const fs::path file = PathOf(name);
    if (!Exists(file)) return Outcome::Missing;

    const std::optional<std::string> text = ReadText(file);
    const std::optional<MendedMembers> mended = text ? parse(*text) : std::nullopt;
    if (!mended) {
        if (Disk().Rename(file, PathOf(name, ".bad")))
            Console::Warning("SAVE> {0} is damaged and is kept as {0}.bad; using defaults", name);
        else
            Console::Warning("SAVE> {} is damaged and could not be set aside; using defaults", name);
        return Outcome::Damaged;
    }
    if (!mended->empty()) Console::Warning("SAVE> {} held unusable values in: {}", name, fmt::join(*mended, ", "));
    return Outcome::Loaded;
}

void UseFileSystem(Platform::FileSystem* fileSystem) {
    substitute = fileSystem;
    failing.clear();
}

} // namespace Quorvel::Casino::SaveFiles
