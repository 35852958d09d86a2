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
const char* Describe(int error) {
    return error == NOT_SEEN ? "its saves are not the ones that this run read" : Platform::FileSystem::Describe(error);
}

Platform::FileSystem* substitute = nullptr;
/// The first files of the groups whose last write failed. A full or read-only folder is reported once, when the
/// first group fails, and once more when all are written again.
std::set<std::string> failing;
int lastFailure = 0;

Platform::FolderLock folderLock;
fs::path heldFolder;

Platform::FileSystem& Disk() {
    static Platform::FileSystem real;
    return substitute ? *substitute : real;
}

fs::path PathOf(const std::string& name, std::string_view suffix = {}) {
    return (Device::DataFolder() / name).concat(suffix);
}

bool IsFlushed() {
    return !Device::Simulated();
}

/// Keeps the steps before and after it in order across a power cut. Not every file system can, which is no reason
/// to give up the save.
void FlushNames() {
    if (!IsFlushed()) return;
    Disk().FlushFolder(Device::DataFolder());
    ++tally.flushes;
}

/// Renames "<name>.tmp" over the file, whose text is then `text`, or unknown without one.
bool Commit(const std::string& name, const std::string* text = nullptr) {
    if (!Disk().Rename(PathOf(name, ".tmp"), PathOf(name))) return false;
    seen[name] = IdentityOf(PathOf(name), false);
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
        const auto known = seen.find(file.name);
        const std::optional<Identity> found = IdentityOf(PathOf(file.name), false);
        if (known != seen.end() ? found != known->second : anotherFolder && found) strangers.push_back(file.name);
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

void LetGoOfFolder() {
    folderLock.Release();
    heldFolder.clear();
}

std::optional<int> WriteFailure() {
    if (failing.empty()) return {};
    return lastFailure;
}

std::vector<std::string> Unmoved(std::span<const std::string> group) {
    std::vector<std::string> unmoved;
    if (Platform::EntryAt(PathOf(group.front(), ".tmp")) != Platform::Entry::RegularFile)
        for (const std::string& name : group)
            if (IsWholeSave(PathOf(name, ".tmp"))) unmoved.push_back(name);
    return unmoved;
}

bool Recover(std::span<const std::string> group) {
    // Only the game's own files are halves of a save. Anything else by their names, a link or a pipe above all, would
    // be written through or hold every later save of its file, and goes.
    for (const std::string& name : group)
        if (const fs::path stray = PathOf(name, ".tmp"); Platform::EntryAt(stray) == Platform::Entry::Other) {
            if (refused.insert(stray.filename()).second)
                Console::Warning("SAVE> {} is no save of the game's, but a link, a folder, a pipe or a device; it "
                                 "is removed, and {} is kept",
                                 stray.filename().string(), name);
            if (!Disk().Remove(stray)) return false;
        }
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
    if (wasFailing && failing.empty()) Console::Line("SAVE> saving works again");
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

    for (int copy = 1; copy <= MOST_COPIES; ++copy) {
        const std::string aside = copy == 1 ? name + ".bad" : fmt::format("{}.bad.{}", name, copy);
        if (Disk().RenameAside(PathOf(name), PathOf(aside))) {
            seen[name].reset();
            onDisk.erase(name);
            Console::Warning("SAVE> {} is damaged and is kept as {}; using defaults", name, aside);
            return Outcome::Damaged;
        }
        if (errno != EEXIST) break;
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
