#include "drive/ledger.h"

#include "core/services/the.h"
#include "drive/script.h"
#include "drive/session.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Quorvel::Drive {
namespace {

// Bookkeeping that changes from frame to frame and is written with whatever is saved next, what each start sets
// afresh, and the look that the avatar editor tries on, which is kept when the player saves it.
const std::vector<std::string> RUNNING_MEMBERS{"backToTableFlag",
                                               "sessionTimeActual",
                                               "highestTotal",
                                               "timestamp",
                                               "clockReached",
                                               "clockBoot",
                                               "clockBootTicks",
                                               "nextRewardCountdown",
                                               "IsMale",
                                               "Face",
                                               "Hairstyle",
                                               "Beard",
                                               "Eyewear",
                                               "Clothes",
                                               "Hats",
                                               "Accessories"};

nlohmann::json ReadSaved(const std::string& name) {
    std::ifstream file(Device::DataFolder() / name);
    if (!file) return nlohmann::json::object();
    nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    if (!saved.is_object()) throw Failure(name + " is not a whole record");
    return saved;
}

// The chips being laid on the roulette table: only a settlement takes them, and a kill may sweep them away.
const std::vector<std::string> TABLE_MEMBERS{"bet", "betsInLayout", "allIn"};

/// Members of the record in memory that differ from the file, bookkeeping apart.
std::vector<std::string> Unsaved(const std::string& inMemory, const nlohmann::json& saved,
                                 const std::vector<std::string>& ignored = {}) {
    std::vector<std::string> members;
    const nlohmann::json held = nlohmann::json::parse(inMemory);
    for (const auto& [name, value] : held.items())
        if (std::ranges::count(RUNNING_MEMBERS, name) == 0 && std::ranges::count(ignored, name) == 0 &&
            !name.starts_with("savedCurrent") && (!saved.contains(name) || saved[name] != value))
            members.push_back(name);
    return members;
}

} // namespace

void NoteKill(Session& session) {
    Progress& progress = session.GetProgress();
    const nlohmann::json player = ReadSaved("playerKWT.dat");
    progress.kill = {.happened = true, .savedTotal = player.value("total", std::int64_t(-1))};
    // Before its first frame a life has not read its records yet, so a kill can lose nothing of them.
    if (!session.HasStarted() || Time::FrameCount() == 0 || Casino::The::PlayerManager().SavePending()) return;

    std::vector<std::string> unsaved = Unsaved(SerializeGameData(Casino::The::Data()), player);
    for (const std::string& member :
         Unsaved(SerializeGameData(Casino::The::RouletteData()), ReadSaved("rouletteKWT.dat"), TABLE_MEMBERS))
        unsaved.push_back("roulette " + member);
    if (!unsaved.empty())
        throw Failure(
            fmt::format("a kill now would lose a change that no save is waiting for: {}", fmt::join(unsaved, ", ")));
}

void CheckAfterKill(Session& session) {
    Progress::Kill& kill = session.GetProgress().kill;
    if (!kill.happened) return;
    kill.happened = false;
    for (const std::string& line : session.Lines())
        if (line.starts_with("SAVE>")) throw Failure("after a kill: " + line);
    if (kill.savedTotal >= 0 && Casino::The::Data().total != kill.savedTotal)
        throw Failure(fmt::format("after a kill the total is {}, and the disk held {}", Casino::The::Data().total,
                                  kill.savedTotal));
}

} // namespace Quorvel::Drive
