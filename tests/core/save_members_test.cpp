#include "core/defs/strategy_count.h"
#include "core/records/player_data.h"
#include "core/records/player_preferences.h"
#include "core/records/roulette_player_data.h"
#include "core/saves/record_json.h"
#include "core/services/the.h"
#include "core/util/money.h"
#include "drive/commands.h"
#include "drive/session.h"
#include "slots/rules/slot_save_data.h"
#include "support/balances.h"
#include "support/scratch_folder.h"

#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Every member of every save file, stored as each kind of value that a damaged or hand-edited file may hold, under a
// whole start of the game and a visit of every screen: nothing may abort or stick, and the chips may change only by
// what the member itself may bring.
namespace Quorvel::Casino {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::int64_t STAKE = 50'000;
constexpr std::int64_t START_TOTAL = 5'000'000;

/// A player let in everywhere, killed with 50 000 on red after the wheel showed 6, in the first round of a Martingale
/// run of five.
Json PlayerFile() {
    return {{"total", START_TOTAL}, {"diamonds", 50}, {"pokerTutorialDone", true}};
}
Json RouletteFile() {
    Json file = {{"tutorial", false},
                 {"bet", STAKE},
                 {"newBalanceDifference", -STAKE},
                 {"newWinningNumber", 6},
                 {"selectedChipId", 10},
                 {"savedGame", true},
                 {"betsInLayout", true},
                 {"savedLastBets", true},
                 {"savedLastBetValue", STAKE},
                 {"savedLastChipsCount", 1},
                 {"savedLastChipsStepsCount", 1},
                 {"selectedStrategy", 0},
                 {"strategyActive", true},
                 {"selectedStrategyActualRoundsCount", 4},
                 {"selectedStrategyTotalRoundsCount", 5},
                 {"selectedStrategyActualBet", STAKE},
                 {"strategyRoundsCount", {5, 5, 5, 0, 5, 0, 0, 4, 4, 5, 4, 5, 4}},
                 {"strategyBetPercentage", Json::array_t(RecordSizes::TOTAL_STRATEGIES, 20)},
                 {"strategyMinBet", Json::array_t(RecordSizes::TOTAL_STRATEGIES, STAKE)},
                 {"strategyActualBet", Json::array_t(RecordSizes::TOTAL_STRATEGIES, STAKE)},
                 {"strategiesOldTotal", START_TOTAL},
                 {"pendingSpinWin", 0},
                 {"pendingSpinBet", STAKE},
                 {"pendingSpinStage", 1}};
    // The run's chip, which Rebet and the next round lay again.
    const auto chip = [&file](const char* name, Json value, Json empty) {
        Json slots = Json::array_t(RoulettePlayerData::SLOTS, empty);
        slots[0] = value;
        file[name] = slots;
    };
    chip("savedLastChipsId", 0, -1);
    chip("savedLastChipsValueId", 10, -1);
    chip("savedLastChipsPositionId", 144, -1);
    chip("savedLastChipsPositionX", -122, 0);
    chip("savedLastChipsPositionY", -271, 0);
    for (const char* scale : {"savedLastChipsScaleX", "savedLastChipsScaleY", "savedLastChipsScaleZ"})
        chip(scale, 1, 0);
    Json steps = Json::array_t(RecordSizes::MAX_STEPS, 0);
    steps[0] = 1;
    file["savedLastChipsSteps"] = steps;
    return file;
}
Json SlotsFile() {
    return {{"PlayerTutorial", true}, {"Matrix", {0, 0, 0, 0, 0}}};
}

/// Each screen once, and back to the lobby. The untouched files must take every `tap`; the starts on the members'
/// values take them as `tap-if`, so that a record that keeps the player out of somewhere is still played to the end,
/// and the last line tells whether the way back held.
constexpr const char* VISIT = R"(wait 4
tap Statistics
wait 1.5
key back
wait 0.5
tap Strategies
wait 1.5
key back
wait 0.5
tap-if Quit/No
wait 0.5
tap-if Strategy/Stop
wait 0.8
tap-if BubbleStop/Yes
wait 1
tap-if BubbleEarnings/Ok
wait 1
tap MainControls/Menu
wait 1
tap Main/Lobby
until Tabs/Shop 10
wait 0.5
tap Deals/Wheels/Open
wait 2.5
tap TopBar/Close
wait 1.5
tap Deals/Tickets/Open
wait 2.5
tap TopBar/Close
wait 1.5
tap Challenges/Open
wait 2
tap TopBar/Close
wait 1.5
tap TopBar/Profile/RoyalPass
wait 2
tap TopBar/Close
wait 1.5
tap TopBar/Profile/Avatar
wait 2
tap TopBar/Close
wait 1.5
tap TopBar/Leaderboards
wait 2
tap TopBar/Close
wait 1.5
tap TopBar/Settings
wait 2
tap TopBar/Close
wait 1.5
tap-if TopBar/Events/MillionairesFestival
wait 1
key back
wait 0.5
tap-if TopBar/Events/NeverendingFun
wait 1
key back
wait 0.5
tap-if TopBar/Events/SecretDeals
wait 1
key back
wait 0.5
tap Tabs/Poker
wait 0.5
tap Offline/Card/Front/Open/Play
wait 0.5
tap OfflinePanel/Panel/Play
wait 4
tap Poker/TopBar/Leave
wait 2
tap Tabs/Blackjack
wait 0.5
tap Offline/Card/Front/Open/Play
wait 2
tap-if Dialog/Panel/No
wait 1
tap TopBar/Lobby
wait 2
tap Tabs/Slots
wait 0.5
tap Machine0/Card/Front/Open/Play
wait 3
tap TopBar/Lobby
wait 2
tap Machine1/Card/Front/Open/Play
wait 3
tap TopBar/Lobby
wait 2
tap Machine2/Card/Front/Open/Play
wait 3
tap TopBar/Lobby
wait 2
tap Tabs/Shop
until Tabs/Shop 10
)";

struct Files {
    Json player = PlayerFile(), roulette = RouletteFile(), preferences = Json::object(), slots = SlotsFile();
};

/// What one start on the files left: the chips, and where the visit could not go on.
struct Outcome {
    std::int64_t total = 0;
    std::string stopped;
};

Outcome Play(const Files& files, const fs::path& folder, bool strict = false) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, json] : {std::pair{"playerKWT.dat", &files.player},
                                     {"rouletteKWT.dat", &files.roulette},
                                     {"preferencesKWT.dat", &files.preferences},
                                     {"slots.dat", &files.slots}})
        std::ofstream(folder / name) << json->dump();
    std::string visit = VISIT;
    if (!strict)
        for (std::size_t at = visit.find("\ntap "); at != std::string::npos; at = visit.find("\ntap ", at + 1))
            visit.replace(at, 5, "\ntap-if ");
    std::ofstream(folder / "visit") << visit;

    Drive::Progress progress;
    Drive::Session session({.data = folder}, progress);
    Outcome outcome;
    try {
        session.GetGame();
        for (const Drive::Step& step : Drive::ReadScript(folder / "visit")) Drive::Execute(session, step);
    } catch (const Drive::Failure& failure) {
        outcome.stopped = failure.what();
    }
    outcome.total = The::Data().total;
    session.Close();
    return outcome;
}

/// How far the chips may end from where the untouched files leave them, and whether the member may keep the player
/// from some screen. Any other member leaves both as they were.
struct Allowance {
    std::int64_t less = 0, more = 0;
    bool mayHoldBack = false;
};

Allowance AllowanceOf(const std::string& name) {
    // The spin that the files hold may lose its stake or bring what its bet returns, and no more.
    static const std::set<std::string> spin{"bet", "newBalanceDifference", "pendingSpinWin", "pendingSpinBet",
                                            "pendingSpinStage"};
    if (spin.contains(name)) return {.less = 0, .more = STAKE * 36};
    // An unpaid wheel prize is paid when the wheels open.
    if (name == "wheelTotalWin") return {.more = RecordSizes::LARGEST_WHEELS_WIN};
    // The chips themselves, and a roulette tutorial left unfinished, which starts the player afresh.
    if (name == "total" || name == "tutorial" || name == "tutorialStep")
        return {.less = START_TOTAL, .more = Money::MAX, .mayHoldBack = true};
    // A tutorial keeps the player at its table until it is played.
    if (name == "pokerTutorialDone" || name == "PlayerTutorial") return {.mayHoldBack = true};
    return {};
}

/// A member as its record lists it, with the bounds that hold whatever the other members are.
struct Member {
    std::string file, name;
    double min, max;
    bool isArray, isBool, isWhole;
    Json stored; // As the file of `Files` gives it, every member written out.
};

template <class T>
void AddMembers(std::vector<Member>& members, const std::string& file, const Json& json) {
    T record;
    EXPECT_TRUE(DeserializeGameData(json.dump(), record));
    const Json whole = Json::parse(SerializeGameData(record));
    for (const SavedField& field : TestRecords::Fields(record)) {
        const auto holds = [&field]<class V>(V*) { return std::holds_alternative<V>(field.values); };
        members.push_back({file, std::string(field.name), field.min, field.max, field.isArray,
                           holds((std::span<bool>*)nullptr),
                           !holds((std::span<float>*)nullptr) && !holds((std::span<double>*)nullptr),
                           whole.at(std::string(field.name))});
    }
}

std::vector<Member> AllMembers() {
    const Files files;
    std::vector<Member> members;
    AddMembers<PlayerData>(members, "playerKWT.dat", files.player);
    AddMembers<RoulettePlayerData>(members, "rouletteKWT.dat", files.roulette);
    AddMembers<PlayerPreferences>(members, "preferencesKWT.dat", files.preferences);
    AddMembers<Slots::SlotSaveData>(members, "slots.dat", files.slots);
    return members;
}

/// The values that a member is tried with: the wrong type, each bound and one past it, a negative, the largest
/// 64-bit number, and for an array one element too many and one too few.
std::vector<std::pair<std::string, Json>> TrialValues(const Member& member) {
    std::vector<std::pair<std::string, Json>> values{{"a text", "7"}};
    const auto add = [&values](std::string name, Json value) {
        if (std::ranges::find(values, value, &std::pair<std::string, Json>::second) == values.end())
            values.emplace_back(std::move(name), std::move(value));
    };
    if (member.isBool) {
        add("a number", 1);
        add("the other value", !(member.isArray ? member.stored.at(0) : member.stored).get<bool>());
    } else {
        const double step = member.isWhole ? 1 : 0.5;
        for (const double bound : {member.min, member.max})
            if (std::abs(bound) < 1e19) {
                add(fmt::format("{}", bound), bound);
                const double past = bound == member.min ? bound - step : bound + step;
                add(fmt::format("{}", past), past);
            }
        add("-1", -1);
        add("the largest", INT64_MAX);
    }
    if (!member.isArray) return values;

    // An array gets each value in every element, and its own length wrong both ways.
    const std::size_t length = std::max<std::size_t>(member.stored.size(), 1);
    for (auto& [name, value] : values)
        if (!value.is_string()) value = Json::array_t(length, value);
    Json longer = member.stored;
    longer.push_back(longer.empty() ? Json(0) : longer.back());
    values.emplace_back("one element more", longer);
    if (!member.stored.empty()) {
        Json shorter = member.stored;
        shorter.erase(shorter.end() - 1);
        values.emplace_back("one element fewer", shorter);
    }
    return values;
}

Json& FileOf(Files& files, const std::string& name) {
    return name == "playerKWT.dat"     ? files.player
           : name == "rouletteKWT.dat" ? files.roulette
           : name == "slots.dat"       ? files.slots
                                       : files.preferences;
}

/// Tries each value of the member, and gives a line for each that went wrong.
std::vector<std::string> Sweep(const Member& member, const Outcome& unchanged, const fs::path& folder, FILE* progress) {
    const Allowance allowed = AllowanceOf(member.name);
    std::vector<std::string> faults;
    for (const auto& [name, value] : TrialValues(member)) {
        const std::string trial = fmt::format("{} {} as {}", member.file, member.name, name);
        fmt::print(progress, "trying {}\n", trial);
        std::fflush(progress);
        Files files;
        FileOf(files, member.file)[member.name] = value;
        const Outcome outcome = Play(files, folder);
        if (!allowed.mayHoldBack && !outcome.stopped.empty())
            faults.push_back(fmt::format("{}: the visit stopped: {}", trial, outcome.stopped));
        if (outcome.total < Money::Subtract(unchanged.total, allowed.less) ||
            outcome.total > Money::Add(unchanged.total, allowed.more))
            faults.push_back(fmt::format("{}: the chips came to {}, not {}", trial, outcome.total, unchanged.total));
    }
    return faults;
}

/// A process that sweeps one member, and what it has said so far.
struct Worker {
    pid_t pid = -1;
    int pipe = -1;
    std::string said;
    std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();

    std::string Trying() const {
        const std::size_t at = said.rfind("trying ");
        return at == std::string::npos ? "its start" : said.substr(at + 7, said.find('\n', at) - at - 7);
    }
};

Worker StartWorker(const Member& member, const Outcome& unchanged, const fs::path& folder) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    std::fflush(nullptr);
    Worker worker{.pid = fork()};
    if (worker.pid == 0) {
        // The worker is a copy of the whole test program: whatever it meets, it ends here and never returns into the
        // runner, which would go on with the rest of the suite in it.
        close(ends[0]);
        FILE* out = fdopen(ends[1], "w");
        try {
            for (const std::string& fault : Sweep(member, unchanged, folder, out)) fmt::print(out, "fault {}\n", fault);
            fmt::print(out, "done\n");
        } catch (const std::exception& error) {
            fmt::print(out, "fault {}: {}\n", member.name, error.what());
        } catch (...) {
            fmt::print(out, "fault {}: an exception of no known type\n", member.name);
        }
        std::fclose(out);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        _exit(0);
    }
    close(ends[1]);
    worker.pipe = ends[0];
    return worker;
}

// Some thirteen hundred starts, each member's in a process of its own and as many at once as the machine has cores. An
// abort or a hang costs only the rest of that member's values, and names the one that it was trying.
TEST(SaveMembers, NoValueStopsTheGameOrChangesTheChipsBeyondItsMeaning) {
    const std::vector<Member> members = AllMembers();
    const ScratchFolder root("save-members");
    const Outcome unchanged = Play({}, root / "unchanged", true);
    ASSERT_EQ(unchanged.stopped, "");
    ASSERT_EQ(unchanged.total, START_TOTAL - STAKE);

    // A member that says nothing for this long is stuck in a start or a screen.
    constexpr auto SILENCE = std::chrono::seconds(60);
    const std::size_t most = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 16);
    std::vector<Worker> running;
    std::vector<std::string> faults;
    for (std::size_t next = 0; next < members.size() || !running.empty();) {
        while (next < members.size() && running.size() < most) {
            running.push_back(StartWorker(members[next], unchanged, root / std::to_string(next)));
            ASSERT_GE(running.back().pid, 0);
            ++next;
        }
        std::vector<pollfd> ends;
        for (const Worker& worker : running) ends.push_back({worker.pipe, POLLIN, 0});
        poll(ends.data(), ends.size(), 1000);
        for (std::size_t w = running.size(); w-- > 0;) {
            Worker& worker = running[w];
            char buffer[4096];
            const ssize_t got = ends[w].revents ? read(worker.pipe, buffer, sizeof buffer) : -1;
            if (got > 0) {
                worker.said.append(buffer, std::size_t(got));
                worker.heard = std::chrono::steady_clock::now();
                continue;
            }
            const bool silent = std::chrono::steady_clock::now() - worker.heard > SILENCE;
            if (got != 0 && !silent) continue;
            if (silent) kill(worker.pid, SIGKILL);
            waitpid(worker.pid, nullptr, 0);
            close(worker.pipe);
            if (!worker.said.ends_with("done\n"))
                faults.push_back(fmt::format("{} while trying {}", silent ? "hung" : "aborted", worker.Trying()));
            for (std::size_t at = worker.said.find("fault "); at != std::string::npos;
                 at = worker.said.find("fault ", at + 1))
                faults.push_back(worker.said.substr(at + 6, worker.said.find('\n', at) - at - 6));
            running.erase(running.begin() + std::ptrdiff_t(w));
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

} // namespace
} // namespace Quorvel::Casino
