#pragma once

#include "core/saves/record_json.h"

#include <functional>

namespace Quorvel::Platform {
class FileSystem;
}

/// The files of the data folder. A file is never seen half written, and files written together change together.
namespace Quorvel::Casino::SaveFiles {

struct File {
    std::string name;
    std::string text;
};

enum class Outcome { Missing, Damaged, Loaded };

/// Replaces all of the files or none. A group must always be given in the same order.
bool Write(std::span<const File> group);
/// Completes or takes back a `Write` of that group that was cut short.
bool Recover(std::span<const std::string> group);

/// Hands the file's text to `parse`. A file that cannot be read or parsed is set aside as "<name>.bad". Either that
/// or any mended member gives one warning.
Outcome Read(const std::string& name, const std::function<std::optional<MendedMembers>(std::string_view)>& parse);

/// The record changes only if the outcome is `Loaded`.
template <SavedRecord T>
Outcome Load(const std::string& name, T& record) {
    return Read(name, [&record](std::string_view json) { return DeserializeGameData(json, record); });
}

/// For tests: the file system to write through, or none for the real one.
void UseFileSystem(Platform::FileSystem* fileSystem);

} // namespace Quorvel::Casino::SaveFiles
