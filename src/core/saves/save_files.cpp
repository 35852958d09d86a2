#include "core/saves/save_files.h"

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

// A group is written as "<name>.tmp" files, which are then renamed, both times in the group's order. The first
// rename is the moment at which the save counts: while the first ".tmp" exists nothing has changed, and once it is
// gone every other ".tmp" is whole and only waits for its own rename.
namespace Quorvel::Casino::SaveFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LARGEST_FILE = 16 << 20;
/// Set-aside copies of one file, beyond which a damaged file is left where it is.
constexpr int MOST_COPIES = 1000;

using Platform::IdentityOf;
using Identity = Platform::FileIdentity;

/// What this run found of each file that it read or wrote: the file, or none. Only those are written over; a file or
/// a folder that appeared since may be a disk that came back with the player's real saves.
std::map<std::string, std::optional<Identity>> seen;
/// The data folder as the run began, and where it was looked for.
std::optional<Identity> folderAtStart;
fs::path folderPath;
/// Whether the folder is another one than the run began with, where names that the run has not met must be missing.
bool anotherFolder = false;
/// Names that were refused, and strays in the place of a save's ".tmp", each reported once.
std::set<std::string> refused;
/// The text of each file as this run last read or wrote it, which a write need not repeat.
std::map<std::string, std::string, std::less<>> onDisk;
Tally tally;
/// The last name that something not of the game's stood in the way of.
std::string inTheWay;
std::string Describe(int error) {
    if (error == NOT_SEEN) return "its saves are not the ones that this run read";
    if (error == FOLDER_IN_THE_WAY || error == THING_IN_THE_WAY)
        return fmt::format("{} is {} that cannot be moved away", inTheWay,
                           error == FOLDER_IN_THE_WAY ? "a folder" : "a link, a pipe, a device or a socket");
    return Platform::FileSystem::Describe(error);
}

Platform::FileSystem* substitute = nullptr;
/// The first files of the groups whose last write failed. A full or read-only folder is reported once, when the
/// first group fails, and once more when all are written again.
std::set<std::string> failing;
int lastFailure = 0;

Platform::FolderLock folderLock;
fs::path heldFolder;
/// The folder at the path, kept while a group is completed in the one held before, which was renamed away.
Platform::FolderLock nextLock;
/// Names that something not of the game's stood in the way of, each reported once.
std::set<std::string> blocked;

Platform::FileSystem& Disk() {
    static Platform::FileSystem real;
    return substitute ? *substitute : real;
}

/// The folder held, wherever it lies now, for as long as it is the one that the run plays; only where none can be
/// held, the one at the path, made if need be. So no file is ever written into a folder that this copy does not
/// keep, nor into one made in the middle of a save.
fs::path Folder() {
    if (folderLock.IsHeld() && heldFolder == folderPath)
        if (fs::path within = folderLock.Within(); !within.empty()) return within;
    return Device::DataFolder();
}

fs::path PathOf(const std::string& name, std::string_view suffix = {}) {
    return (Folder() / name).concat(suffix);
}

/// A folder renamed or removed while a group is written in it: the group goes on in the folder held, wherever it
/// went, and the folder at the path is made and kept at once, before anything is written there, so that a copy of
/// the game started meanwhile finds the game open. The next group is written there.
void KeepThePath(bool midSave = true) {
    if (!folderLock.IsHeld() || nextLock.IsHeld() || heldFolder != folderPath || folderLock.Holds(folderPath)) return;
    std::error_code ignored; // If it cannot be made, the next write says why.
    fs::create_directories(folderPath, ignored);
    const bool kept = nextLock.Take(folderPath);
    if (!midSave) {
        if (kept)
            Console::Warning("SAVE> {} was moved away in play; the folder at the path is kept, and the next save goes "
                             "there",
                             folderPath.string());
        return;
    }
    Console::Warning("SAVE> {} was moved away while a save was written in it; that save is completed where the "
                     "folder went, if it is still there, and {}",
                     folderPath.string(),
                     kept ? "the folder at the path is kept for the next ones" : "the next one is written at the path");
}

/// Lets go of a folder that was renamed away once its group is written, for the one at the path.
void MoveToThePath() {
    if (!nextLock.IsHeld()) return;
    folderLock.TakeOver(nextLock);
    heldFolder = folderPath;
}

bool IsFlushed() {
    return !Device::Simulated();
}

/// Keeps the steps before and after it in order across a power cut. Not every file system can, which is no reason
/// to give up the save.
void FlushNames() {
    if (!IsFlushed()) return;
    Disk().FlushFolder(Folder());
    ++tally.flushes;
    KeepThePath();
}

/// Renames "<name>.tmp" over the file, whose text is then `text`, or unknown without one.
bool Commit(const std::string& name, const std::string* text = nullptr) {
    if (!Disk().Rename(PathOf(name, ".tmp"), PathOf(name))) return false;
    seen[name] = IdentityOf(PathOf(name), false);
    KeepThePath();
    if (text)
        onDisk[name] = *text;
    else
        onDisk.erase(name);
    return true;
}

/// Begins a run of its own when the data folder's path is another than the run began with. The game keeps one path
/// for as long as it runs; a test that gives each of its games a folder of its own changes it between them.
void BeginRunIfFolderPathChanged() {
    if (Device::DataFolder() != folderPath) BeginRun();
}

/// Whether the file found by that name is the one that this run last read or wrote. Only its device and number say
/// which file it is: a backup or a sync that touches it moves its time alone, so a file whose time or length changed
/// is still this run's if it holds the bytes that the run last gave it.
bool IsSameFile(const std::string& name, const std::optional<Identity>& found, std::optional<Identity>& known) {
    if (found == known) return true;
    if (!found || !known || found->device != known->device || found->number != known->number) return false;
    const auto text = onDisk.find(name);
    if (text == onDisk.end() || std::size_t(found->size) != text->second.size()) return false;
    if (Disk().Read(PathOf(name), LARGEST_FILE) != text->second) return false;
    known = found;
    return true;
}

/// Whether every file of the group is still the one this run read or wrote, or is still missing, in the folder that
/// the run began with. Names that the run has not met yet are taken as they are.
bool IsOurs(std::span<const File> group) {
    BeginRunIfFolderPathChanged();
    const fs::path folder = Device::DataFolder();
    // The folder changes with every save, so only which folder it is counts. Another one than the run began with, as
    // a disk mounted over it or a folder made since, holds nothing of this run: only what it lacks is written there.
    const auto where = [](const std::optional<Identity>& file) {
        return file ? std::optional(std::pair(file->device, file->number)) : std::nullopt;
    };
    if (const std::optional<Identity> now = IdentityOf(folder, true); where(now) != where(folderAtStart)) {
        if (folderAtStart)
            Console::Warning("SAVE> {} is another folder than the one that this run began with; only the files that it "
                             "lacks are written there",
                             folder.string());
        folderAtStart = now;
        seen.clear();
        onDisk.clear();
        anotherFolder = true;
    }
    std::vector<std::string> strangers;
    for (const File& file : group) {
        auto known = seen.find(file.name);
        const std::optional<Identity> found = IdentityOf(PathOf(file.name), false);
        if (known != seen.end() ? !IsSameFile(file.name, found, known->second) : anotherFolder && found)
            strangers.push_back(file.name);
    }
    for (const std::string& name : strangers)
        if (refused.insert(name).second)
            Console::Warning("SAVE> {} of {} is not the one that this run read, or appeared after it began; it is "
                             "left as it is, and nothing is written in its place",
                             name, folder.string());
    if (strangers.empty()) return true;
    errno = NOT_SEEN;
    return false;
}

/// Whether a ".tmp" may take its file's place: a regular file, not a link, whose contents read whole as one JSON
/// object, as every save is. A save cut short after its first rename leaves only such files.
bool IsWholeSave(const fs::path& tmp) {
    if (Platform::EntryAt(tmp) != Platform::Entry::RegularFile) return false;
    const std::optional<std::string> text = Disk().Read(tmp, LARGEST_FILE);
    return text && text->starts_with('{') && nlohmann::json::accept(*text);
}

/// Sets the file aside as "<name>.bad", or as the first of "<name>.bad.2", "<name>.bad.3", ... that is free, so that
/// no copy replaces another. The name it is kept by, or none with the cause in `errno`.
std::optional<std::string> SetAside(const std::string& name) {
    for (int copy = 1; copy <= MOST_COPIES; ++copy) {
        std::string aside = copy == 1 ? name + ".bad" : fmt::format("{}.bad.{}", name, copy);
        if (Disk().RenameAside(PathOf(name), PathOf(aside))) return aside;
        if (errno != EEXIST) return {};
    }
    return {};
}

/// The names of the game's files and of their ".tmp" are the game's own. What else stands there makes way: an empty
/// folder, a link, a pipe, a device or a socket, which hold nothing, are removed, and a folder with anything in it is
/// set aside as a damaged file is. Where neither can be done, the cause is left in `errno`: the folder's own, as when
/// it is read-only, or else what is in the way.
bool MakeWay(const std::string& name) {
    const fs::path path = PathOf(name);
    const Platform::Entry entry = Platform::EntryAt(path);
    if (entry == Platform::Entry::None || entry == Platform::Entry::RegularFile) return true;
    const bool folder = entry == Platform::Entry::Folder;
    const char* what = folder ? "a folder" : "a link, a pipe, a device or a socket";
    if (folder ? Disk().RemoveEmptyFolder(path) : Disk().Remove(path)) {
        Console::Warning("SAVE> {} is no save of the game's, but {}{}; it is removed", name, folder ? "an empty " : "",
                         folder ? "folder" : what);
        return true;
    }
    int cause = errno;
    if (folder && (cause == ENOTEMPTY || cause == EEXIST)) {
        if (const std::optional<std::string> aside = SetAside(name)) {
            Console::Warning("SAVE> {} is no save of the game's, but a folder with something in it; it is kept as {}",
                             name, *aside);
            return true;
        }
        cause = errno;
    }
    if (blocked.insert(name).second)
        Console::Warning("SAVE> {} is {} in the place of a file of the game's, and could be neither removed nor set "
                         "aside ({}); nothing is saved by that name until it is moved away",
                         name, what, Platform::FileSystem::Describe(cause));
    // The data folder is the cause only where it refuses every change; what refuses on its own, as a folder that may
    // not be changed does in a folder that takes writes, is what the player must move.
    const bool folderCause =
        cause == EROFS || ((cause == EACCES || cause == EPERM) && !Platform::MayWriteIn(path.parent_path()));
    errno = folderCause ? cause : folder ? FOLDER_IN_THE_WAY : THING_IN_THE_WAY;
    inTheWay = name;
    return false;
}

/// Removes the group's ".tmp" files, the first one last, which takes back a save that does not count yet.
bool TakeBack(std::span<const std::string> group) {
    for (auto name = group.rbegin(); name != group.rend(); ++name) {
        if (!Disk().Remove(PathOf(*name, ".tmp"))) return false;
        FlushNames();
    }
    return true;
}

} // namespace

Hold HoldFolder() {
    const fs::path folder = Device::DataFolder();
    // A folder renamed or removed in play leaves the hold on itself; the one at the path, which the next write makes
    // if need be, is kept before anything is written there, so that a copy started then finds it kept.
    if (folderLock.IsHeld() && heldFolder == folder && folderLock.Holds(folder)) return Hold::Kept;
    heldFolder.clear();
    if (!folderLock.Take(folder)) return errno == EWOULDBLOCK ? Hold::Elsewhere : Hold::Unavailable;
    heldFolder = folder;
    return Hold::Kept;
}

void KeepFolderAtPath() {
    KeepThePath(false);
    MoveToThePath();
}

void LetGoOfFolder() {
    folderLock.Release();
    heldFolder.clear();
}

std::optional<int> WriteFailure() {
    if (failing.empty()) return {};
    return lastFailure;
}

std::string InTheWay() {
    return inTheWay;
}

std::vector<std::string> Unmoved(std::span<const std::string> group) {
    std::vector<std::string> unmoved;
    if (Platform::EntryAt(PathOf(group.front(), ".tmp")) != Platform::Entry::RegularFile)
        for (const std::string& name : group)
            if (IsWholeSave(PathOf(name, ".tmp"))) unmoved.push_back(name);
    return unmoved;
}

bool CutShort(std::span<const std::string> group) {
    return std::ranges::any_of(group, [](const std::string& name) {
        return Platform::EntryAt(PathOf(name, ".tmp")) == Platform::Entry::RegularFile;
    });
}

bool Recover(std::span<const std::string> group) {
    // Only the game's own files are halves of a save. Anything else by their names, a link or a pipe above all, would
    // be written through or hold every later save of its file, and makes way.
    for (const std::string& name : group)
        if (!MakeWay(name + ".tmp")) return false;
    if (Platform::EntryAt(PathOf(group.front(), ".tmp")) == Platform::Entry::RegularFile) return TakeBack(group);
    return std::ranges::all_of(Unmoved(group), [](const std::string& name) { return Commit(name); });
}

namespace {

/// Gives "<name>.tmp" the text of another file of the folder that already holds it, as this run wrote or read it, as
/// a second name of that file rather than the same bytes written again: the roulette table keeps a copy of its record
/// beside the one that the player's files hold. Either name is later replaced by a file of its own.
bool Share(const File& file) {
    for (const auto& [name, text] : onDisk)
        if (name != file.name && text.size() == file.text.size() && text == file.text) {
            const auto known = seen.find(name);
            return known != seen.end() && known->second && IdentityOf(PathOf(name), false) == known->second &&
                   Disk().Link(PathOf(name), PathOf(file.name, ".tmp"));
        }
    return false;
}

bool WriteGroup(std::span<const File> group) {
    if (!IsOurs(group)) return false;
    std::vector<std::string> names;
    for (const File& file : group) names.push_back(file.name);
    if (!Recover(names)) return false;

    // Only the files whose text changed, and the first one with them, which is the moment at which they count.
    std::vector<const File*> changed;
    for (const File& file : group)
        if (const auto known = onDisk.find(file.name); known == onDisk.end() || known->second != file.text)
            changed.push_back(&file);
    if (changed.empty()) return true;
    if (changed.front() != &group.front()) changed.insert(changed.begin(), &group.front());
    names.clear();
    for (const File* file : changed) names.push_back(file->name);
    // A folder in a file's own place would refuse its rename, when the save already counts.
    for (const File* file : changed)
        if (Platform::EntryAt(PathOf(file->name)) == Platform::Entry::Folder && !MakeWay(file->name)) return false;

    // Until the first rename nothing counts, so a failure takes every ".tmp" back, not to fill a full disk further.
    const auto fail = [&names] {
        const int cause = errno;
        TakeBack(names);
        errno = cause;
        return false;
    };
    // The disk is waited for only where the order of the steps needs it across a power cut: every ".tmp" whole and
    // named before the first rename, which must come before the others. A last rename that a power cut takes back
    // leaves the files of an earlier save, or a ".tmp" that the next start completes.
    const bool several = changed.size() > 1;
    std::size_t bytes = 0;
    for (const File* file : changed)
        if (!Share(*file)) {
            if (!Disk().Write(PathOf(file->name, ".tmp"), file->text, IsFlushed())) return fail();
            bytes += file->text.size();
            if (IsFlushed()) ++tally.flushes;
            KeepThePath();
        }
    if (several) FlushNames();
    if (!Commit(names.front(), &changed.front()->text)) return fail();
    for (const File* file : changed | std::views::drop(1)) {
        if (file == changed[1]) FlushNames();
        if (!Commit(file->name, &file->text)) return false;
    }
    ++tally.saves;
    tally.files += int(changed.size());
    tally.bytes += bytes;
    return true;
}

} // namespace

bool Write(std::span<const File> group) {
    // A folder that cannot be kept, as one that does not exist yet, is written if it can be; never one that another
    // copy of the game keeps.
    const bool ours = HoldFolder() != Hold::Elsewhere;
    errno = ours ? 0 : EWOULDBLOCK;
    const bool written = ours && WriteGroup(group);
    const int error = errno;
    // A group that failed because its folder went may not have come to the step that notices it.
    KeepThePath();
    MoveToThePath();
    const bool wasFailing = !failing.empty();
    if (written) {
        failing.erase(group.front().name);
    } else {
        failing.insert(group.front().name);
        lastFailure = error ? error : EIO;
    }
    if (!wasFailing && !failing.empty())
        Console::Warning("SAVE> cannot write to {} ({}); play goes on, and saving is tried again once a second",
                         Device::DataFolder().string(),
                         !ours   ? "another copy of the game is open on it"
                         : error ? Describe(error)
                                 : "the file system refused");
    if (wasFailing && failing.empty()) {
        Console::Line("SAVE> saving works again");
        blocked.clear();
    }
    return written;
}

Contents Fetch(const std::string& name) {
    BeginRunIfFolderPathChanged();
    errno = 0;
    std::optional<std::string> text = Disk().Read(PathOf(name), LARGEST_FILE);
    const int error = errno;
    seen[name] = IdentityOf(PathOf(name), false);
    onDisk.erase(name);
    if (text) {
        onDisk[name] = *text;
        return {Outcome::Loaded, std::move(*text)};
    }
    // A link that leads nowhere, as to a disk that is not there yet, is a save that cannot be read, not a new game.
    if (error == ENOENT && !seen[name]) return {};
    errno = error;
    if (errno == EFBIG) return {Outcome::Damaged};
    return {Outcome::Unreadable, {}, errno ? errno : EIO};
}

Outcome Parse(const std::string& name, const Contents& contents,
              const std::function<std::optional<MendedMembers>(std::string_view)>& parse) {
    if (contents.outcome == Outcome::Missing) return Outcome::Missing;
    if (contents.outcome == Outcome::Unreadable) {
        Console::Warning("SAVE> {} cannot be read ({}); it is left as it is", name,
                         Platform::FileSystem::Describe(contents.error));
        return Outcome::Unreadable;
    }
    const std::optional<MendedMembers> mended =
        contents.outcome == Outcome::Loaded ? parse(contents.text) : std::nullopt;
    if (mended) {
        if (!mended->empty()) Console::Warning("SAVE> {} held unusable values in: {}", name, fmt::join(*mended, ", "));
        return Outcome::Loaded;
    }

    if (const std::optional<std::string> aside = SetAside(name)) {
        seen[name].reset();
        onDisk.erase(name);
        Console::Warning("SAVE> {} is damaged and is kept as {}; using defaults", name, *aside);
        return Outcome::Damaged;
    }
    Console::Warning("SAVE> {} is damaged and could not be set aside; using defaults", name);
    return Outcome::Damaged;
}

void BeginRun() {
    seen.clear();
    onDisk.clear();
    refused.clear();
    anotherFolder = false;
    folderPath = Device::DataFolder();
    folderAtStart = IdentityOf(folderPath, true);
}

Tally Tally::operator-(const Tally& earlier) const {
    return {saves - earlier.saves, files - earlier.files, bytes - earlier.bytes, flushes - earlier.flushes};
}

const Tally& Written() {
    return tally;
}

void UseFileSystem(Platform::FileSystem* fileSystem) {
    substitute = fileSystem;
    failing.clear();
    lastFailure = 0;
}

} // namespace Quorvel::Casino::SaveFiles
