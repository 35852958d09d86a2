#include "core/records/player_data.h"
#include "core/records/player_preferences.h"
#include "core/records/roulette_player_data.h"
#include "core/saves/record_json.h"
#include "core/services/the.h"
#include "core/util/money.h"
#include "drive/commands.h"
#include "drive/session.h"
#include "slots/rules/slot_save_data.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

// Every member of every save file, stored as each kind of value that a damaged or hand-edited file may hold, under a
// whole start of the game and a visit of every screen: nothing may abort or stick, and the chips may change only by
// what the member itself may bring.
namespace Quorvel::Casino {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::int64_t STAKE = 50'000;
constexpr std::int64_t START_TOTAL = 5'000'000;

/// A player let in everywhere, killed with 50 000 on red after the wheel showed 6.
Json PlayerFile() {
    return {{"total", START_TOTAL}, {"diamonds", 50}, {"pokerTutorialDone", true}};
}
Json RouletteFile() {
    return {{"tutorial", false},
            {"bet", STAKE},
            {"newBalanceDifference", -STAKE},
            {"newWinningNumber", 6},
            {"savedGame", true},
            {"betsInLayout", true},
            {"pendingSpinWin", 0},
            {"pendingSpinBet", STAKE},
            {"pendingSpinStage", 1}};
}
Json SlotsFile() {
    return {{"PlayerTutorial", true}, {"Matrix", {0, 0, 0, 0, 0}}};
}

/// Each screen once, and back to the lobby. A tap that finds nothing goes on, so that a record that keeps the player
/// out of somewhere is still played to the end; the last line tells whether the way back held.
constexpr const char* VISIT = R"(wait 4
tap-if Statistics
wait 1.5
key back
wait 0.5
tap-if Strategies
wait 1.5
key back
wait 0.5
tap-if MainControls/Menu
wait 1
tap-if Main/Lobby
until Tabs/Shop 10
wait 0.5
tap-if Deals/Wheels/Open
wait 2.5
tap-if TopBar/Close
wait 1.5
tap-if Deals/Tickets/Open
wait 2.5
tap-if TopBar/Close
wait 1.5
tap-if Challenges/Open
wait 2
tap-if TopBar/Close
wait 1.5
tap-if TopBar/Profile/RoyalPass
wait 2
tap-if TopBar/Close
wait 1.5
tap-if TopBar/Profile/Avatar
wait 2
tap-if TopBar/Close
wait 1.5
tap-if TopBar/Leaderboards
wait 2
tap-if TopBar/Close
wait 1.5
tap-if TopBar/Settings
wait 2
tap-if TopBar/Close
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
tap-if Tabs/Poker
wait 0.5
tap-if Offline/Card/Front/Open/Play
wait 0.5
tap-if OfflinePanel/Panel/Play
wait 4
tap-if Poker/TopBar/Leave
wait 2
tap-if Tabs/Blackjack
wait 0.5
tap-if Offline/Card/Front/Open/Play
wait 2
tap-if Dialog/Panel/No
wait 1
tap-if TopBar/Lobby
wait 2
tap-if Tabs/Slots
wait 0.5
tap-if Machine0/Card/Front/Open/Play
wait 3
tap-if TopBar/Lobby
wait 2
tap-if Machine1/Card/Front/Open/Play
wait 3
tap-if TopBar/Lobby
wait 2
tap-if Machine2/Card/Front/Open/Play
wait 3
tap-if TopBar/Lobby
wait 2
tap-if Tabs/Shop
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

Outcome Play(const Files& files, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, json] : {std::pair{"playerKWT.dat", &files.player},
                                     {"rouletteKWT.dat", &files.roulette},
                                     {"preferencesKWT.dat", &files.preferences},
                                     {"slots.dat", &files.slots}})
        std::ofstream(folder / name) << json->dump();
    std::ofstream(folder / "visit") << VISIT;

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
    for (const SavedField& field : record.Fields()) {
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
    if (member.isBool) {
        values.emplace_back("1", 1);
        values.emplace_back("true", true);
        values.emplace_back("false", false);
    } else {
        values.emplace_back("-1", -1);
        values.emplace_back("the largest", INT64_MAX);
        const double step = member.isWhole ? 1 : 0.5;
        for (const double bound : {member.min, member.max})
            if (std::abs(bound) < 1e19) {
                const double past = bound == member.min ? bound - step : bound + step;
                values.emplace_back(fmt::format("{}", bound), bound);
                values.emplace_back(fmt::format("{}", past), past);
            }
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
    values.emplace_back("arrays in it", Json::array({Json::array({1})}));
    return values;
}

Json& FileOf(Files& files, const std::string& name) {
    return name == "playerKWT.dat"     ? files.player
           : name == "rouletteKWT.dat" ? files.roulette
           : name == "slots.dat"       ? files.slots
                                       : files.preferences;
}

void PrintTo(const Member& member, std::ostream* out) {
    *out << member.file << " " << member.name;
}

class SaveMembers : public testing::TestWithParam<Member> {};

TEST_P(SaveMembers, NoValueStopsTheGameOrChangesTheChipsBeyondItsMeaning) {
    const Member& member = GetParam();
    const fs::path folder = fs::current_path() / ("members_" + member.name);
    const Outcome unchanged = Play({}, folder);
    ASSERT_EQ(unchanged.stopped, "");
    ASSERT_EQ(unchanged.total, START_TOTAL - STAKE);
    const Allowance allowed = AllowanceOf(member.name);

    for (const auto& [name, value] : TrialValues(member)) {
        SCOPED_TRACE(fmt::format("{} {} as {}", member.file, member.name, name));
        Files files;
        FileOf(files, member.file)[member.name] = value;
        const auto began = std::chrono::steady_clock::now();
        const Outcome outcome = Play(files, folder);
        if (!allowed.mayHoldBack) EXPECT_EQ(outcome.stopped, "");
        EXPECT_GE(outcome.total, Money::Subtract(unchanged.total, allowed.less));
        EXPECT_LE(outcome.total, Money::Add(unchanged.total, allowed.more));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << "a start and a visit";
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Each, SaveMembers, testing::ValuesIn(AllMembers()),
                         [](const testing::TestParamInfo<Member>& info) {
                             return info.param.file.substr(0, info.param.file.find('.')) + "_" + info.param.name;
                         });

} // namespace
} // namespace Quorvel::Casino
