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

enum class Outcome { Missing, Damaged, Unreadable, Loaded };

/// How the data folder stands with this copy of the game.
enum class Hold { Kept, Elsewhere, Unavailable };
/// Keeps the data folder for this copy of the game, so that no other copy reads or writes it until this one ends or
/// lets go. `Elsewhere` while another copy keeps it; `Unavailable` when it cannot be kept, as a folder that cannot be
/// made; every write tries again first, and writes nothing while another copy keeps it.
Hold HoldFolder();
/// Where the data folder that this copy keeps was renamed or removed in play, makes the folder at the path if need be
/// and keeps that one, so that a copy of the game started there is told that the game is open; the next write goes
/// there. Between writes, as a write itself does.
void KeepFolderAtPath();
/// Lets another copy of the game have the data folder, as the end of the process would.
void LetGoOfFolder();
/// The cause of the last failed write as an `errno` value, `EWOULDBLOCK` if another copy keeps the folder; none once
/// every group that failed has been written.
std::optional<int> WriteFailure();
/// The causes, beyond every `errno` value, of a write that something by one of the save's names keeps from its place:
/// a folder, or a link, a pipe, a device or a socket, that could be neither removed nor set aside.
inline constexpr int FOLDER_IN_THE_WAY = (1 << 16) + 2;
inline constexpr int THING_IN_THE_WAY = (1 << 16) + 3;
/// The name in the data folder of what is in the way, after a write that failed for one of those causes.
std::string InTheWay();

/// Replaces all of the files or none, in the data folder that this copy keeps: a folder renamed while a group is
/// written keeps it, wherever it went, and the folder at the path is made and kept at once for the next group.
/// What stands by one of the group's names and is no file of the game's, such as a folder, makes way for it
/// first (see `FOLDER_IN_THE_WAY`). A group must always be given in the same order. A write that fails leaves no
/// "<name>.tmp" behind, except those of a group that already counts and whose renames the next write completes.
/// A file that already holds its text, as this run last read or wrote it, is left as it is; the group's first file is
/// written whenever another one is, as it marks the moment at which the save counts.
bool Write(std::span<const File> group);

/// What the writes of this process have put on the disk, for the tests and the measurements.
struct Tally {
    /// Groups that changed at least one file.
    int saves = 0;
    int files = 0;
    std::size_t bytes = 0;
    /// The waits for the disk: a file's bytes or the folder's names.
    int flushes = 0;
    Tally operator-(const Tally&) const;
};
const Tally& Written();
/// Completes or takes back a `Write` of that group that was cut short.
bool Recover(std::span<const std::string> group);
/// The files of the group whose newest text still lies in "<name>.tmp": what `Recover` would rename.
std::vector<std::string> Unmoved(std::span<const std::string> group);
/// Whether a write of the group was cut short: a "<name>.tmp" of it is a regular file, which only a save leaves. A
/// stray by such a name that is no file, and could not make way, is no save cut short, and has said so itself.
bool CutShort(std::span<const std::string> group);

/// A file as it lies in the data folder.
struct Contents {
    /// `Missing`, `Unreadable`, `Damaged` if it is too long to be a save, or else `Loaded`, with its text.
    Outcome outcome = Outcome::Missing;
    std::string text;
    /// Why it could not be read, as an `errno` value.
    int error = 0;
};

/// Reads a file and changes nothing.
Contents Fetch(const std::string& name);
/// Hands the text of a file that could be read to `parse`. Only a file whose content is wrong is damaged: it is set
/// aside as "<name>.bad", or as the first of "<name>.bad.2", "<name>.bad.3", ... that is free, so that no copy
/// replaces another. A damaged or unreadable file, or any mended member, gives one warning.
Outcome Parse(const std::string& name, const Contents& contents,
              const std::function<std::optional<MendedMembers>(std::string_view)>& parse);

/// The record changes only if the outcome is `Loaded`.
template <SavedRecord T>
Outcome Load(const std::string& name, const Contents& contents, T& record) {
    return Parse(name, contents, [&record](std::string_view json) { return DeserializeGameData(json, record); });
}
template <SavedRecord T>
Outcome Load(const std::string& name, T& record) {
    return Load(name, Fetch(name), record);
}

/// The cause, beyond every `errno` value, of a write refused because a file or the folder is not the one that the
/// run read (see `BeginRun`).
inline constexpr int NOT_SEEN = (1 << 16) + 1;

/// Forgets the files of an earlier run and notes the data folder. From then on only the files that the run read or
/// wrote, or found missing, are written over, and only in that folder: a file or a folder that appeared since, such
/// as a disk that came back, holds saves that the run never saw.
void BeginRun();

/// For tests: the file system to write through, or none for the real one.
void UseFileSystem(Platform::FileSystem* fileSystem);

} // namespace Quorvel::Casino::SaveFiles
