#include "core/flow/game_manager.h"
#include "core/flow/master_controller.h"
#include "core/time/ticks.h"
#include "core/util/money.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "platform/file_system.h"
#include "support/balances.h"
#include "support/game_fixture.h"
#include "support/save_disk.h"
#include "support/time_zone.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quorvel::Casino {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using namespace SaveNames;

/// Counts the steps of a save and fails those that `fails` picks, leaving half a file behind as a full disk would.
class FaultyDisk : public SaveDisk {
public:
    std::function<bool(const fs::path&)> fails = [](const fs::path&) { return false; };
    /// Files whose reading fails as a bad disk's would.
    std::function<bool(const fs::path&)> unreadable = [](const fs::path&) { return false; };
    int writes = 0;

    std::optional<std::string> Read(const fs::path& file, std::size_t limit) override {
        if (!unreadable(file)) return FileSystem::Read(file, limit);
        errno = EIO;
        return {};
    }

    bool Write(const fs::path& file, std::string_view bytes, bool flush) override {
        ++writes;
        if (!fails(file)) return FileSystem::Write(file, bytes, flush);
        if (!std::exchange(m_torn, true)) FileSystem::Write(file, bytes.substr(0, bytes.size() / 2), flush);
        errno = ENOSPC;
        return false;
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        return !Fails(to) && FileSystem::Rename(from, to);
    }
    bool Remove(const fs::path& file) override { return !Fails(file) && FileSystem::Remove(file); }
    /// False for a file system that has no second names.
    bool links = true;
    bool Link(const fs::path& from, const fs::path& to) override {
        if (links) return FileSystem::Link(from, to);
        errno = EPERM;
        return false;
    }

private:
    bool Fails(const fs::path& file) {
        if (!fails(file)) return false;
        m_torn = true;
        errno = ENOSPC;
        return true;
    }

    bool m_torn = false;
};

/// Takes from this thread the power to read and write where the permissions forbid it, which a test run by root has.
class WithoutOverride {
public:
    WithoutOverride() {
        Capabilities(SYS_capget);
        m_saved = m_sets[0].effective;
        m_sets[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        Capabilities(SYS_capset);
    }
    ~WithoutOverride() {
        m_sets[0].effective = m_saved;
        Capabilities(SYS_capset);
    }

private:
    void Capabilities(long call) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        EXPECT_EQ(syscall(call, &header, m_sets), 0);
    }

    __user_cap_data_struct m_sets[_LINUX_CAPABILITY_U32S_3]{};
    std::uint32_t m_saved = 0;
};

/// Another copy of the game on a data folder, in a process of its own that keeps the folder as the game does.
class OtherCopy {
public:
    explicit OtherCopy(const fs::path& folder) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        m_process = fork();
        if (m_process == 0) {
            // A copy of the test program, which ends here whatever it meets and never goes on in the runner.
            try {
                Platform::FolderLock lock;
                const char kept = lock.Take(folder) ? 'y' : 'n';
                if (write(ready[1], &kept, 1) != 1) _exit(1);
                for (;;) pause();
            } catch (...) {
                _exit(1);
            }
        }
        close(ready[1]);
        char kept = 'n';
        EXPECT_EQ(read(ready[0], &kept, 1), 1);
        close(ready[0]);
        EXPECT_EQ(kept, 'y');
    }
    ~OtherCopy() { Kill(); }
    /// Ends it as a crash would, with no chance to let go of anything.
    void Kill() {
        if (m_process <= 0) return;
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
        m_process = -1;
    }

private:
    pid_t m_process = -1;
};

class SaveTest : public GameTest {
protected:
    /// Puts the same number into all three records.
    static void Stamp(int number) {
        SetChips(The::Data(), number);
        The::RouletteData().resultSession = number;
        The::RouletteData().tutorial = false;
        The::Preferences().musicVolume = 1.f / float(number);
    }
    void SaveStamped(int number) {
        Stamp(number);
        The::PlayerManager().Save();
    }
    void StartWith(const std::string& name, std::string_view text) {
        Kill();
        WriteFile(name, text);
        StartServices();
    }
    /// Every file of the data folder, with what it holds.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_dataFolder))
            files[entry.path().filename()] = ReadFile(entry.path().filename());
        return files;
    }
    static std::set<std::string> Names(const std::map<std::string, std::string>& files) {
        const auto names = std::views::keys(files);
        return {names.begin(), names.end()};
    }
    std::set<std::string> TmpFiles() const {
        std::set<std::string> names;
        for (const auto& [name, text] : Folder())
            if (name.ends_with(".tmp")) names.insert(name);
        return names;
    }
    std::vector<std::string> Members(const std::string& name) const {
        const Json json = Json::parse(ReadFile(name));
        std::vector<std::string> names;
        for (const auto& member : json.items()) names.push_back(member.key());
        return names;
    }
};

TEST_F(SaveTest, RequestsOfOneFrameWriteEachFileOnceInItsOrder) {
    FaultyDisk disk;
    Run(1);
    EXPECT_TRUE(fs::is_empty(m_dataFolder));
    for (int request = 0; request < 3; ++request) The::SaveData();
    Run(1);
    EXPECT_EQ(disk.writes, 3);

    EXPECT_EQ(ReadFile(PREFERENCES),
              R"({"lang":0,"music":true,"sounds":true,"musicVolume":1,"soundsVolume":1,)"
              R"("notifications":false,"vibrations":false,"socialNetworkLoggedIn":-1,"timeServerAvailableFlag":true})");
    EXPECT_TRUE(
        ReadFile(PLAYER).starts_with(R"({"total":250000,"diamonds":0,"playerGroup":0,"highestTotal":[250000,0,)"));
    const auto player = Members(PLAYER), roulette = Members(ROULETTE);
    EXPECT_EQ(player.at(63), "ticketJackpotUpgrade");
    EXPECT_EQ(player.at(120), "nextRewardCountdown");
    EXPECT_EQ(player.at(121), "unlockedEmoji");
    EXPECT_EQ(roulette.at(41), "lastNumbersCount");
    EXPECT_EQ(roulette.at(117), "quickSpin");
}

TEST_F(SaveTest, OnlyTheFilesThatChangedAreWrittenWithTheFirstOfTheirGroup) {
    The::PlayerManager().Save();
    FaultyDisk disk;
    const auto writesOf = [&disk](const std::function<void()>& change) {
        const int before = disk.writes;
        change();
        The::PlayerManager().Save();
        return disk.writes - before;
    };
    EXPECT_EQ(writesOf([] {}), 0);
    // The player file marks the moment at which the pair counts, so it goes with the roulette file.
    EXPECT_EQ(writesOf([] { The::RouletteData().resultSession = 5; }), 2);
    EXPECT_EQ(writesOf([] { SetChips(The::Data(), 7); }), 1);
    EXPECT_EQ(writesOf([] { The::Preferences().musicVolume = 0.5f; }), 1);
    EXPECT_EQ(Json::parse(ReadFile(PREFERENCES))["musicVolume"], 0.5);

    // The table's copy of its record is the roulette file under a second name, until either is replaced.
    const std::string first = SerializeGameData(The::RouletteData());
    PlayerManager::SaveGameDataLocal(The::RouletteData(), "roulette.dat");
    EXPECT_EQ(disk.writes, 4);
    EXPECT_EQ(fs::hard_link_count(m_dataFolder / "roulette.dat"), 2u);
    EXPECT_EQ(writesOf([] { The::RouletteData().resultSession = 6; }), 2);
    EXPECT_EQ(ReadFile("roulette.dat"), first);
    EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 6);
    // Where there are none, it gets the bytes.
    disk.links = false;
    PlayerManager::SaveGameDataLocal(The::RouletteData(), "roulette.dat");
    EXPECT_EQ(disk.writes, 7);
    EXPECT_EQ(fs::hard_link_count(m_dataFolder / "roulette.dat"), 1u);
    EXPECT_EQ(ReadFile("roulette.dat"), ReadFile(ROULETTE));

    // A save is never written through a name that another file shares.
    Platform::FileSystem files;
    ASSERT_TRUE(files.Link(m_dataFolder / ROULETTE, m_dataFolder / "shared"));
    ASSERT_TRUE(files.Write(m_dataFolder / "shared", "{}", false));
    EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 6);
    EXPECT_EQ(ReadFile("shared"), "{}");
}

// A save asked for in a moment of play waits for its end, at most as long as the moment allows, and a pause or a close
// writes it at once. A kill meanwhile finds the records as the last save left them, with a save waiting.
TEST_F(SaveTest, RequestsOfAMomentWaitForItsEndAndNoLongerThanItAllows) {
    Run(1);
    FaultyDisk disk;
    PlayerManager& manager = The::PlayerManager();
    manager.BeginMoment(2);
    manager.SaveData();
    Run(1.5f);
    EXPECT_EQ(disk.writes, 0);
    EXPECT_TRUE(manager.SavePending());
    Run(0.6f);
    EXPECT_GT(disk.writes, 0);
    EXPECT_FALSE(manager.SavePending());

    int writes = disk.writes;
    manager.SaveData();
    Run(1);
    EXPECT_EQ(disk.writes, writes);
    manager.EndMoment();
    Run(0.05f);
    EXPECT_GT(disk.writes, writes);

    manager.BeginMoment(10);
    SetChips(The::Data(), 33);
    manager.SaveData();
    Run(1);
    m_engine->SetPaused(true);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 33);
}

TEST_F(SaveTest, ValuesComeBackExactly) {
    PlayerData& data = The::Data();
    SetChips(data, Money::MAX - 1);
    data.challengeStartDate = 639'197'136'000'000'001;
    data.nextRewardCountdown = 0.1f;
    data.emojiUnlocked[4][24] = true;
    data.emojiUsedCount[4][24] = 3;
    RoulettePlayerData& roulette = The::RouletteData();
    roulette.savedLastChipsPositionX.back() = -123.456f;
    roulette.savedCurrentChipsSteps.back() = StepType::Double;
    roulette.strategySequence_Fibonacci = {1, 1, 2, 3};
    roulette.strategySequence_Labouchere = {};
    const std::string rouletteText = SerializeGameData(roulette);
    The::PlayerManager().BlackjackData.money = 1;

    Restart();
    EXPECT_EQ(The::Data().total, Money::MAX - 1);
    EXPECT_EQ(The::Data().challengeStartDate, 639'197'136'000'000'001);
    EXPECT_EQ(The::Data().nextRewardCountdown, 0.1f);
    EXPECT_TRUE(The::Data().emojiUnlocked[4][24]);
    EXPECT_FALSE(The::Data().emojiUnlocked[4][23]);
    EXPECT_EQ(The::Data().emojiUsedCount[4][24], 0);
    EXPECT_EQ(The::RouletteData().savedLastChipsPositionX.back(), -123.456f);
    EXPECT_EQ(SerializeGameData(The::RouletteData()), rouletteText);
    EXPECT_EQ(The::PlayerManager().BlackjackData.money, 5'000);
}

TEST_F(SaveTest, AnUnparsableFileIsSetAsideAndCostsOnlyItsOwnRecord) {
    const std::vector<std::string> damaged{"",
                                           R"({"total":77,"bet":5,"musicVol)",
                                           "[1,2]",
                                           "42",
                                           R"({"total":1e999})",
                                           "{}{}",
                                           R"({"a":)" + std::string(500'000, '['),
                                           "{}" + std::string(17 << 20, ' ')};
    for (const std::string& name : {PLAYER, PREFERENCES, ROULETTE})
        for (int copy = 1; const std::string& text : damaged) {
            SCOPED_TRACE(name + " " + text.substr(0, 30));
            SaveStamped(4);
            StartWith(name, text);
            EXPECT_EQ(TakeWarnings().size(), 1u);
            Restart();
            // Each damaged file of that name is kept beside the ones before it.
            const std::string aside = copy++ == 1 ? name + ".bad" : fmt::format("{}.bad.{}", name, copy - 1);
            EXPECT_TRUE(fs::exists(m_dataFolder / aside) && ReadFile(aside) == text);
            EXPECT_EQ(The::Data().total, name == PLAYER ? 250'000 : 4);
            EXPECT_EQ(The::Preferences().musicVolume, name == PREFERENCES ? 1 : 0.25f);
            EXPECT_EQ(The::RouletteData().resultSession, name == ROULETTE ? 0 : 4);
            EXPECT_FALSE(The::RouletteData().tutorial);
        }
}

TEST_F(SaveTest, UnusableMembersFallBackOneByOne) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    StartWith(PLAYER,
              R"({"total":-5,"diamonds":7,"unknown":{"diamonds":9},"payer":"yes","playerGroup":[1],"IsMale":false,)"
              R"("highestTotalPointer":7,"wheelCount":[3],"ticketCount":[1,2,3],"wheelState":[{"a":[1]},2],"Face":4,)"
              R"("vipCardSelected":6,"piggyBankCount":4294967297,"royalPassProgress":1.5,"nextRewardCountdown":0,)"
              R"("nextSeasonDate":9223372036854775807,"casinoOfflineNumberOfPlayers":[3,3,3,0],)"
              R"("unlockedEmoji":[2,1,2,3,9,0,4],"Hats":)" +
                  deep + "}");
    EXPECT_EQ(TakeWarnings().size(), 1u);

    PlayerData expected;
    SetChips(expected, 0);
    SetDiamonds(expected, 7);
    expected.IsMale = false;
    expected.wheelCount = {3, 0};
    expected.ticketCount = {1, 2};
    expected.wheelState = {0, 2};
    expected.casinoOfflineNumberOfPlayers = {3, 3, 0, 0};
    expected.emojiUnlocked[2][1] = true;
    expected.sessionTimeActual = The::Data().sessionTimeActual;
    // The clock's own bookkeeping, which runs on with every frame.
    expected.clockReached = The::Data().clockReached;
    expected.clockBoot = The::Data().clockBoot;
    expected.clockBootTicks = The::Data().clockBootTicks;
    EXPECT_EQ(SerializeGameData(The::Data()), SerializeGameData(expected));

    SaveStamped(4);
    StartWith(ROULETTE,
              R"({"tutorial":false,"selectedChipId":18,"savedLastChipsCount":5001,"selectedStrategy":13,)"
              R"("savedLastChipsPositionId":[163,164],"savedLastChipsSteps":[2,3],"statsLastNumbersEU":[37]})");
    EXPECT_EQ(TakeWarnings().size(), 1u);
    RoulettePlayerData roulette;
    roulette.tutorial = false;
    roulette.savedLastChipsPositionId[0] = 163;
    roulette.savedLastChipsSteps[0] = StepType::Double;
    EXPECT_TRUE(SerializeGameData(The::RouletteData()) == SerializeGameData(roulette));
}

// A file that cannot be read may hold all of the player's progress. The start names it and why, and plays and writes
// nothing, so that everything is there once it can be read again.
TEST_F(SaveTest, DatesThatAnEarlierBuildKeptInLocalTimeAreReadOnceAsTheInstantsTheyWere) {
    // Ten hours behind UTC, with no daylight saving to blur the sums.
    const TimeZoneForTest zone("Pacific/Honolulu");
    Device::Simulated()->zone = "Pacific/Honolulu";
    constexpr std::int64_t LOCAL = Ticks::UNIX_EPOCH + 20'000 * Ticks::PER_DAY, INSTANT = LOCAL + 10 * Ticks::PER_HOUR;
    const std::string dates =
        fmt::format(R"("diamondsRewardNextDate":{0},"wheelLastDate":[{0},0],"nextSeasonDate":0)", LOCAL);
    StartWith(PLAYER, "{" + dates + "}");
    EXPECT_EQ(The::Data().diamondsRewardNextDate, INSTANT);
    EXPECT_EQ(The::Data().wheelLastDate, (std::array<std::int64_t, 2>{INSTANT, 0}));
    EXPECT_EQ(The::Data().nextSeasonDate, 0);
    // Once: what is saved is marked as instants, and read back as it was written.
    The::PlayerManager().Save();
    EXPECT_NE(ReadFile(PLAYER).find(R"("datesAreInstants":true)"), std::string::npos);
    Restart();
    EXPECT_EQ(The::Data().diamondsRewardNextDate, INSTANT);
    StartWith(PLAYER, "{" + dates + R"(,"datesAreInstants":true})");
    EXPECT_EQ(The::Data().diamondsRewardNextDate, LOCAL);
    Device::Simulated()->zone.clear();
}

TEST_F(SaveTest, AFileThatCannotBeReadIsNamedAndLeftAsItIs) {
    for (const std::string& name : {PLAYER, PREFERENCES, ROULETTE})
        for (const bool denied : {true, false}) {
            SCOPED_TRACE(name + (denied ? ", not allowed" : ", disk error"));
            SaveStamped(4);
            Kill();
            const auto before = Folder();
            {
                FaultyDisk disk;
                if (denied)
                    fs::permissions(m_dataFolder / name, fs::perms::none);
                else
                    disk.unreadable = [&name](const fs::path& file) { return file.filename() == name; };
                WithoutOverride asAnyPlayer;
                StartServices(true);
                Run(3);
                const MasterController& master = *The::GameManager().Master;
                EXPECT_TRUE(master.m_unreadableMessage->IsActiveInHierarchy());
                EXPECT_THAT(master.m_unreadableFiles->ShownText(),
                            testing::AllOf(testing::HasSubstr((m_dataFolder / name).string()),
                                           testing::HasSubstr(denied ? "not allowed" : "could not read it")));
                EXPECT_FALSE(Scenes::Find("SceneRoulette"));
                The::SaveData();
                Run(1.5f);
                Tap(*master.m_unreadableMessage->Find("Panel/Close"));
                EXPECT_TRUE(Application::IsQuitRequested());
                m_engine->NotifyQuit();
                Kill();
            }
            fs::permissions(m_dataFolder / name, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_TRUE(Folder() == before);
            EXPECT_EQ(Names(Folder()), Names(before));
            EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr(name + " cannot be read")));

            StartServices();
            EXPECT_EQ(The::Data().total, 4);
            EXPECT_EQ(The::Preferences().musicVolume, 0.25f);
            EXPECT_EQ(The::RouletteData().resultSession, 4);
        }
}

// A pipe in place of a save would hold the start until someone wrote into it; a device or a socket is no save either.
// Each is named like a file that cannot be read, and never opened. If one is opened after all, a writer lets it go
// after two seconds, so that the test fails rather than hangs.
TEST_F(SaveTest, ASavePathThatIsNotARegularFileIsNamedAndNeverOpened) {
    const auto unblock = [](const fs::path& pipe) {
        return std::jthread([pipe](std::stop_token stop) {
            for (int waited = 0; waited < 200 && !stop.stop_requested(); ++waited) usleep(10'000);
            if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
        });
    };
    for (const std::string& name : {PLAYER, PREFERENCES, ROULETTE}) {
        SCOPED_TRACE(name);
        SaveStamped(4);
        Kill();
        const fs::path path = m_dataFolder / name;
        fs::rename(path, m_dataFolder / "kept");
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        {
            const auto writer = unblock(path);
            const auto started = std::chrono::steady_clock::now();
            StartServices(true);
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
            Run(3);
            const MasterController& master = *The::GameManager().Master;
            EXPECT_TRUE(master.m_unreadableMessage->IsActiveInHierarchy());
            EXPECT_THAT(master.m_unreadableFiles->ShownText(),
                        testing::AllOf(testing::HasSubstr(path.string()), testing::HasSubstr("not a regular file")));
            The::SaveData();
            Run(1.5f);
            m_engine->NotifyQuit();
            Kill();
        }
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
        EXPECT_THAT(TakeWarnings(),
                    testing::ElementsAre(testing::HasSubstr(name + " cannot be read (not a regular file)")));
        fs::remove(path);
        fs::rename(m_dataFolder / "kept", path);
        StartServices();
        EXPECT_EQ(The::Data().total, 4);
        EXPECT_EQ(The::RouletteData().resultSession, 4);
    }

    // A game's own file: read when a machine opens, and not written over.
    const fs::path own = m_dataFolder / "own.dat";
    ASSERT_EQ(mkfifo(own.c_str(), 0644), 0);
    const auto writer = unblock(own);
    PlayerPreferences preferences;
    EXPECT_FALSE(PlayerManager::LoadGameDataLocal(preferences, "own.dat"));
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("own.dat cannot be read (not a regular file)")));
    PlayerManager::SaveGameDataLocal(preferences, "own.dat");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(own)));
    // Nor is a pipe in place of a file being written waited for, or renamed over the save.
    Stamp(5);
    const auto tmpWriter = unblock(m_dataFolder / (PREFERENCES + ".tmp"));
    ASSERT_EQ(mkfifo((m_dataFolder / (PREFERENCES + ".tmp")).c_str(), 0644), 0);
    The::PlayerManager().Save();
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 5);
    EXPECT_EQ(Json::parse(ReadFile(PREFERENCES))["musicVolume"].get<float>(), 0.2f);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dataFolder / PREFERENCES)));
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr(PREFERENCES + ".tmp is no save of the game's")));
}

// Beside the saves, a stray file by the name of the roulette file's ".tmp", with no ".tmp" of the player file, looks
// like the half of a save cut short after its first rename. Only a regular file that reads whole as a save may take
// the roulette file's place; anything else leaves the record as it is, also on a folder that takes no writes.
TEST_F(SaveTest, AStrayFileInPlaceOfASavesHalfTakesNothingsPlace) {
    const fs::path stray = m_dataFolder / (ROULETTE + ".tmp"), elsewhere = m_dataFolder.string() + "-elsewhere";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool removed;
    };
    const std::vector<Case> cases{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(stray.c_str(), 0644), 0); }, true},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", stray); }, true},
        {"a link to a save elsewhere",
         [&] {
             std::ofstream(elsewhere) << R"({"tutorial":false,"resultSession":9})";
             fs::create_symlink(elsewhere, stray);
         },
         true},
        {"a folder", [&] { fs::create_directory(stray); }, true},
        {"an empty file", [&] { WriteFile(ROULETTE + ".tmp", ""); }, false},
        {"a file cut short", [&] { WriteFile(ROULETTE + ".tmp", R"({"tutorial":false,"resultSess)"); }, false},
    };
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const bool readOnly : {false, true})
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.name) + (readOnly ? " in a read-only folder" : ""));
            SaveStamped(4);
            Kill();
            test.make();
            if (readOnly) fs::permissions(m_dataFolder, writable, fs::perm_options::remove);
            {
                WithoutOverride asAnyPlayer;
                StartServices();
                EXPECT_TRUE(The::PlayerManager().Unreadable().empty());
                EXPECT_EQ(The::RouletteData().resultSession, 4);
                The::SaveData();
                Run(1.5f);
                EXPECT_EQ(The::Data().total, 4);
                m_engine->NotifyQuit();
                Kill();
            }
            fs::permissions(m_dataFolder, writable, fs::perm_options::add);
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(m_dataFolder / ROULETTE)));
            EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 4);
            if (!readOnly && test.removed) EXPECT_FALSE(fs::exists(fs::symlink_status(stray)));
            // No save was cut short: what the log says of the stray is only what was done with it, also where the
            // folder let nothing be moved.
            const auto warnings = TakeWarnings();
            EXPECT_THAT(warnings, testing::Each(testing::Not(testing::HasSubstr("cut short"))));
            const std::string what = test.name == std::string_view("a folder") ? "a folder" : "a link, a pipe";
            if (readOnly && test.removed)
                EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(ROULETTE + ".tmp is " + what)));
            fs::remove_all(stray);
            StartServices();
            EXPECT_EQ(The::RouletteData().resultSession, 4);
        }
    EXPECT_EQ(ReadFile("../" + elsewhere.filename().string()), R"({"tutorial":false,"resultSession":9})");
    fs::remove(elsewhere);
}

// Saves that the run never read are not written over: the disk that holds them may only have come back during play.
TEST_F(SaveTest, OnlyTheFilesThatThisRunReadAreWrittenOver) {
    const fs::path away = m_dataFolder.string() + "-away";
    const auto moveAll = [](const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        for (const std::string& name : {PLAYER, PREFERENCES, ROULETTE}) fs::rename(from / name, to / name);
    };
    // The files are away as the game starts, so it plays a new game; then they come back.
    SaveStamped(4);
    Kill();
    moveAll(m_dataFolder, away);
    StartServices();
    EXPECT_EQ(The::Data().total, 250'000);
    moveAll(away, m_dataFolder);
    const auto before = Folder();
    The::SaveData();
    Run(2.5f);
    EXPECT_TRUE(Folder() == before);
    const auto warnings = TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(PLAYER + " of " + m_dataFolder.string() + " is not")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("its saves are not the ones that this run read")));
    EXPECT_TRUE(The::PlayerManager().SavePending());
    Kill();
    StartServices();
    EXPECT_EQ(The::Data().total, 4);

    // The whole folder is another one during play: a disk mounted over it.
    Stamp(5);
    const fs::path earlier = m_dataFolder.string() + "-earlier";
    fs::rename(m_dataFolder, earlier);
    fs::create_directories(m_dataFolder);
    moveAll(earlier, m_dataFolder);
    The::SaveData();
    Run(1.5f);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 4);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(m_dataFolder.string() + " is another folder")));
    Kill();
    fs::remove_all(earlier);
    fs::remove_all(away);

    // A run's own saves, and a file that it set aside, are written as ever.
    StartWith(PLAYER, "damaged");
    EXPECT_EQ(TakeWarnings().size(), 1u);
    SaveStamped(6);
    SaveStamped(7);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 7);
    EXPECT_TRUE(TakeWarnings().empty());
}

// A backup or a sync that touches a save moves its time alone: the file is still the one that the run wrote, and the
// next save goes on. Another writer is told from the bytes or the file changed, never from a time alone.
TEST_F(SaveTest, ATouchedSaveIsStillThisRunsAndAnotherWritersIsNot) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        bool saved;
    };
    const auto later = [](const fs::path& file) {
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
    };
    const std::vector<Case> cases{
        {"touched", later, true},
        {"touched twice", [&](const fs::path& file) { later(file), later(file); }, true},
        {"written over in place with other bytes",
         [&](const fs::path& file) {
             std::string text = ReadFile(file.filename());
             text.back() = ' ';
             std::ofstream(file, std::ios::in | std::ios::out) << text;
         },
         false},
        {"replaced by a file of the same bytes",
         [&](const fs::path& file) {
             std::ofstream(file.string() + ".new") << ReadFile(file.filename());
             fs::rename(file.string() + ".new", file);
         },
         false},
    };
    for (const std::string& name : {PLAYER, ROULETTE})
        for (const Case& test : cases) {
            SCOPED_TRACE(name + " " + test.name);
            Restart();
            SaveStamped(4);
            const std::string other = name == PLAYER ? ROULETTE : PLAYER;
            test.change(m_dataFolder / name);
            const std::string before = ReadFile(name), otherBefore = ReadFile(other);
            SaveStamped(5);
            Run(1.5f);
            const auto warnings = TakeWarnings();
            if (test.saved) {
                EXPECT_FALSE(The::PlayerManager().WriteFailure());
                EXPECT_THAT(warnings, testing::IsEmpty());
                EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 5);
                EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 5);
                SaveStamped(6);
                EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 6);
            } else {
                EXPECT_EQ(The::PlayerManager().WriteFailure(), SaveFiles::NOT_SEEN);
                EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(name + " of ")));
                EXPECT_EQ(ReadFile(name), before);
                EXPECT_EQ(ReadFile(other), otherBefore);
            }
            Kill();
            StartServices();
        }
}

// The names of the game's files and of their ".tmp" are the game's own. A folder by one of them, as a tool or a
// player may leave, makes way, and the game plays, saves and loads as ever: an empty one is removed, and one with
// anything in it is kept as "<name>.bad", as a damaged file is.
TEST_F(SaveTest, AFolderByOneOfTheGamesNamesMakesWayAndTheGamePlaysOn) {
    const std::vector<std::string> names{PLAYER + ".tmp", ROULETTE + ".tmp", PREFERENCES + ".tmp", "roulette.dat.tmp",
                                         "roulette.dat"};
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "casino-drive";
    const fs::path script = m_dataFolder.parent_path() / (m_dataFolder.filename().string() + ".journey"),
                   output = m_dataFolder.parent_path() / (m_dataFolder.filename().string() + ".out");
    // A player who has played the tutorial claims a VIP card's first day in the lobby, and finds it claimed after a
    // restart.
    std::ofstream(script) << R"(preset playerKWT.dat {"total":250000}
preset rouletteKWT.dat {"tutorial":false}
until TopBar/Left/MainControls/Menu
wait 1
tap MainControls/Menu
wait 0.4
tap Main/Lobby
until Tabs/Shop
wait 0.1
tap Tabs/Poker
wait 0.3
tap Events/VipCard
wait 1
tap Vip3/Buy
until Events/VipCard "1" 1
wait 0.3
tap Vip3/Claim
until Vip3/Countdown/Time "23:59:5*" 4
expect-no SaveFailing/Panel/PlayOn
expect-save playerKWT.dat /vipCardSelected 3
expect-save playerKWT.dat /total 1250000
restart
until TopBar/Left/MainControls/Menu
wait 2
expect-no SaveFailing/Panel/PlayOn
expect-save playerKWT.dat /total 1250000
expect-save roulette.dat /tutorial false
tap MainControls/Menu
wait 0.4
tap Main/Lobby
until Tabs/Shop
wait 0.1
tap Navigation/Vip
wait 0.6
expect-no Events/VipCard "1"
expect Vip3/Period/Days "59"
)";
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty folders" : "folders with a file in each");
        Kill();
        fs::remove_all(m_dataFolder);
        for (const std::string& name : names) {
            fs::create_directories(m_dataFolder / name);
            if (!empty) std::ofstream(m_dataFolder / name / "notes.txt") << name;
        }
        const std::string command = fmt::format("'{}' --data '{}' '{}' >'{}' 2>&1", driver.string(),
                                                m_dataFolder.string(), script.string(), output.string());
        const int status = std::system(command.c_str());
        std::ifstream read(output);
        const std::string said{std::istreambuf_iterator<char>(read), {}};
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot write")));
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const fs::path path = m_dataFolder / name;
            if (name.ends_with(".tmp"))
                EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
            else
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            if (empty) {
                EXPECT_THAT(said, testing::HasSubstr(name + " is no save of the game's, but an empty folder; it is "
                                                            "removed"));
            } else {
                EXPECT_EQ(ReadFile(name + ".bad/notes.txt"), name);
                EXPECT_THAT(said, testing::HasSubstr(name +
                                                     " is no save of the game's, but a folder with something "
                                                     "in it; it is kept as " +
                                                     name + ".bad"));
            }
        }
    }
    fs::remove(script);
    fs::remove(output);
    fs::create_directories(m_dataFolder);
}

// Where what stands by a save's name can be neither removed nor set aside, the notice names it and says what it is,
// in the player's language, and goes once it has been moved away: also where it refuses on its own in a folder that
// takes writes, as a folder that may not be changed does, which is no fault of the data folder's.
TEST_F(SaveTest, WhatCannotMakeWayIsNamedInTheNotice) {
    class StuckDisk : public SaveDisk {
    public:
        bool stuck = true;
        int cause = EBUSY;
        bool RemoveEmptyFolder(const fs::path& folder) override {
            return !Stuck() && FileSystem::RemoveEmptyFolder(folder);
        }
        bool RenameAside(const fs::path& from, const fs::path& to) override {
            return !Stuck() && FileSystem::RenameAside(from, to);
        }
        bool Remove(const fs::path& file) override {
            return !(stuck && file.filename().string().ends_with(".tmp") && fs::exists(fs::symlink_status(file)) &&
                     Stuck()) &&
                   FileSystem::Remove(file);
        }

    private:
        bool Stuck() {
            if (stuck) errno = cause;
            return stuck;
        }
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        int cause;
        const char* words;
    };
    const auto makeFolder = [](const fs::path& path) { fs::create_directory(path); };
    const std::vector<Case> cases{
        {"a folder", makeFolder, EBUSY, "save_failing_folder_in_the_way"},
        {"a folder that may not be changed", makeFolder, EPERM, "save_failing_folder_in_the_way"},
        {"a folder that the player's rights do not reach", makeFolder, EACCES, "save_failing_folder_in_the_way"},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, EBUSY,
         "save_failing_thing_in_the_way"},
    };
    for (const std::string_view language : {"en", "de", "ru"}) {
        Device::Simulated()->language = std::string(language);
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{} in {}", test.name, language));
            const fs::path stray = m_dataFolder / (ROULETTE + ".tmp");
            Kill();
            StartServices(true);
            Run(3);
            StuckDisk disk;
            disk.cause = test.cause;
            test.make(stray);
            SaveStamped(5);
            Run(0.5f);
            const MasterController& master = *The::GameManager().Master;
            ASSERT_TRUE(master.m_saveFailing->IsActiveInHierarchy());
            const std::string shown = master.m_saveFailingCause->ShownText();
            EXPECT_THAT(shown, testing::HasSubstr(stray.string()));
            EXPECT_THAT(shown, testing::HasSubstr(Texts::Get(test.words)));
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("(")));
            const auto warnings = TakeWarnings();
            EXPECT_THAT(warnings, testing::Contains(
                                      testing::AllOf(testing::HasSubstr(ROULETTE + ".tmp is "),
                                                     testing::HasSubstr("could be neither removed nor set aside"))));
            EXPECT_THAT(warnings, testing::Each(testing::Not(testing::HasSubstr("Unknown error"))));

            fs::remove(stray);
            Run(1.5f);
            EXPECT_FALSE(The::PlayerManager().WriteFailure());
            EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 5);
            Run(1);
            EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
            m_engine->NotifyQuit();
            Kill();
            TakeWarnings();
            StartServices();
        }
    }
    Device::Simulated()->language = "en";
}

// A data folder that the game may not look into hides the files, which does not make the player new.
TEST_F(SaveTest, AFolderThatCannotBeSearchedIsNotANewGame) {
    SaveStamped(4);
    Kill();
    fs::permissions(m_dataFolder, fs::perms::owner_read | fs::perms::owner_write);
    {
        WithoutOverride asAnyPlayer;
        StartServices(true);
        Run(3);
        EXPECT_THAT(
            The::GameManager().Master->m_unreadableFiles->ShownText(),
            testing::AllOf(testing::HasSubstr(PLAYER), testing::HasSubstr(PREFERENCES), testing::HasSubstr(ROULETTE)));
        m_engine->NotifyQuit();
        Kill();
    }
    fs::permissions(m_dataFolder, fs::perms::owner_all);
    EXPECT_EQ(TakeWarnings().size(), 3u);
    StartServices();
    EXPECT_EQ(The::Data().total, 4);
}

// The panel says why in the player's language, in words that fit the cause and never in the system's English. A save
// folder that is a file is named once, with what to do about it, as no save can be looked for.
TEST_F(SaveTest, TheUnreadablePanelSaysWhyInWordsThatFitTheCause) {
    struct Cause {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* words;
    };
    const auto socketAt = [](const fs::path& path) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socket);
    };
    const std::vector<Cause> causes{
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "save_unreadable_folder"},
        {"a link loop",
         [](const fs::path& file) {
             fs::create_symlink(file.filename().string() + ".2", file);
             fs::create_symlink(file.filename(), file.string() + ".2");
         },
         "save_unreadable_loop"},
        {"a socket", socketAt, "save_unreadable_not_a_file"},
        {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }, "save_unreadable_not_a_file"},
        {"a link to a disk that is not there",
         [](const fs::path& file) { fs::create_symlink("/nonexistent-disk/" + file.filename().string(), file); },
         "save_unreadable_away"},
    };
    for (const std::string_view language : {"en", "de", "ru"}) {
        Device::Simulated()->language = std::string(language);
        for (const Cause& cause : causes) {
            SCOPED_TRACE(fmt::format("{} in {}", cause.name, language));
            SaveStamped(4);
            Kill();
            fs::remove(m_dataFolder / PLAYER);
            cause.make(m_dataFolder / PLAYER);
            StartServices(true);
            Run(3);
            const MasterController& master = *The::GameManager().Master;
            ASSERT_TRUE(master.m_unreadableMessage->IsActiveInHierarchy());
            const std::string shown = master.m_unreadableFiles->ShownText();
            EXPECT_THAT(shown, testing::HasSubstr((m_dataFolder / PLAYER).string()));
            EXPECT_THAT(shown, testing::HasSubstr(Texts::Get(cause.words)));
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("(")));
            EXPECT_EQ(master.m_unreadableNote->ShownText(), Texts::Get("save_unreadable_text"));
            m_engine->NotifyQuit();
            Kill();
            fs::remove(m_dataFolder / (PLAYER + ".2"));
            fs::remove(m_dataFolder / PLAYER);
            TakeWarnings();
            StartServices();
        }

        // 2. The folder itself is a file.
        Kill();
        fs::remove_all(m_dataFolder);
        std::ofstream(m_dataFolder) << "not a folder";
        StartServices(true);
        Run(3);
        const MasterController& master = *The::GameManager().Master;
        ASSERT_TRUE(master.m_unreadableMessage->IsActiveInHierarchy()) << language;
        EXPECT_EQ(master.m_unreadableFiles->ShownText(),
                  m_dataFolder.string() + "\n" + Texts::Get("save_unreadable_in_the_way"));
        EXPECT_EQ(master.m_unreadableNote->ShownText(), Texts::Get("save_unreadable_in_the_way_text"));
        m_engine->NotifyQuit();
        Kill();
        fs::remove(m_dataFolder);
        fs::create_directories(m_dataFolder);
        TakeWarnings();
        StartServices();
    }
    Device::Simulated()->language = "en";
}

// A path may hold any letter, and any byte: each is shown, a Chinese or Japanese one by a font that has it, a byte
// that is no letter by its code, and nothing in it is read as a tag.
TEST(SavePaths, EveryLetterOfAPathIsShown) {
    EXPECT_TRUE(CanDraw(U'存'));
    EXPECT_TRUE(CanDraw(U'セ'));
    EXPECT_TRUE(CanDraw(U'ж'));
    EXPECT_FALSE(CanDraw(U'\n'));
    EXPECT_EQ(Verbatim("/home/玲奈/セーブ"), "/home/玲奈/セーブ");
    EXPECT_EQ(Verbatim("/tmp/a<b>c</b>"), "/tmp/a<lt>b>c<lt>/b>");
    EXPECT_EQ(Verbatim("/tmp/\xff\n"), "/tmp/\\xFF\\x0A");
    EXPECT_EQ(ParseMarkup(Verbatim("<sprite=x>"), false).size(), 2u);
}

// A feature's own file that cannot be read is not written over in that run; the game plays on without it.
TEST_F(SaveTest, AFeatureFileThatCannotBeReadIsNotSavedOver) {
    WriteFile("own.dat", R"({"musicVolume":0.5})");
    FaultyDisk disk;
    disk.unreadable = [](const fs::path& file) { return file.filename() == "own.dat"; };
    PlayerPreferences own;
    EXPECT_FALSE(PlayerManager::LoadGameDataLocal(own, "own.dat"));
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("own.dat cannot be read (Input/output error)")));
    PlayerManager::SaveGameDataLocal(own, "own.dat");
    SaveStamped(4);
    Run(1.5f);
    EXPECT_EQ(ReadFile("own.dat"), R"({"musicVolume":0.5})");
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 4);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(SaveTest, ASetAsideCopyNeverReplacesAnEarlierOne) {
    for (const std::string text : {"first", "second", "third"}) StartWith(PLAYER, text);
    EXPECT_EQ(TakeWarnings().size(), 3u);
    EXPECT_EQ(ReadFile(PLAYER + ".bad"), "first");
    EXPECT_EQ(ReadFile(PLAYER + ".bad.2"), "second");
    EXPECT_EQ(ReadFile(PLAYER + ".bad.3"), "third");
}

// A kill between the two renames of a save, then a start that may not write: the new player file beside the old
// roulette file would book the old file's spin again.
TEST_F(SaveTest, AStartThatCannotCompleteACutShortSaveLoadsThePairItWouldLeave) {
    SaveStamped(1);
    {
        FaultyDisk disk;
        disk.fails = [](const fs::path& file) { return file.filename() == ROULETTE; };
        SaveStamped(2);
        Kill();
    }
    TakeWarnings();
    ASSERT_EQ(TmpFiles(), std::set<std::string>{ROULETTE + ".tmp"});
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(m_dataFolder, writable, fs::perm_options::remove);
    {
        WithoutOverride asAnyPlayer;
        StartServices();
        EXPECT_EQ(The::Data().total, 2);
        EXPECT_EQ(The::RouletteData().resultSession, 2);
        Run(2);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("could not be completed"),
                                                         testing::HasSubstr("Permission denied")));
        fs::permissions(m_dataFolder, writable, fs::perm_options::add);
        Run(1.5f);
    }
    EXPECT_TRUE(TmpFiles().empty());
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 2);
    EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 2);
    Restart();
    EXPECT_EQ(The::RouletteData().resultSession, 2);
    EXPECT_TRUE(TakeWarnings().empty());
}

// A ".tmp" outlives a failed save only where the save already counts and waits for its rename.
TEST_F(SaveTest, AFailedWriteRemovesItsTmp) {
    for (int failing = 0; failing < 6; ++failing) {
        SCOPED_TRACE(fmt::format("fails at step {}", failing));
        SaveStamped(1);
        {
            FaultyDisk disk;
            disk.fails = [step = 0, failing](const fs::path&) mutable { return step++ == failing; };
            SaveStamped(2);
            EXPECT_TRUE(The::PlayerManager().SavePending());
            const bool waits =
                Json::parse(ReadFile(PLAYER))["total"] == 2 && Json::parse(ReadFile(ROULETTE))["resultSession"] == 1;
            EXPECT_EQ(TmpFiles(), waits ? std::set<std::string>{ROULETTE + ".tmp"} : std::set<std::string>{});
            Kill();
        }
        TakeWarnings();
        StartServices();
        EXPECT_EQ(The::Data().total, The::RouletteData().resultSession);
    }
}

// A first game left in the middle of the tutorial, before or after its one spin, starts over; at its start it stays.
TEST_F(SaveTest, OnlyAnAbandonedTutorialResetsANewPlayer) {
    for (const auto& [step, total] : {std::pair{0, 251'000}, {3, 250'000}, {6, 251'000}}) {
        SCOPED_TRACE(step);
        Stamp(4);
        SetChips(The::Data(), total);
        The::RouletteData().tutorial = true;
        The::RouletteData().tutorialStep = step;
        The::RouletteData().statsWinsAllTimeEU = step == 6;
        Restart();
        EXPECT_EQ(The::RouletteData().resultSession, step == 0 ? 4 : 0);
        EXPECT_EQ(The::Data().total, step == 0 ? total : MainDefs::DEFAULT_CHIPS);
        EXPECT_EQ(The::RouletteData().tutorialStep, 0);
        EXPECT_EQ(The::Preferences().musicVolume, 0.25f);
    }
    EXPECT_TRUE(TakeWarnings().empty());
    SaveStamped(4);
    fs::remove(m_dataFolder / ROULETTE);
    StartWith(PREFERENCES, "{}");
    EXPECT_FALSE(The::RouletteData().tutorial);
}

// A player whose records show play, in any of their numbers, is not led through the tutorial again by a roulette file
// that lacks its `tutorial` or holds one that is no bool, and is not made new at the next start either.
TEST_F(SaveTest, AVeteranIsNeverTakenForANewPlayer) {
    struct Case {
        std::string player, numbers, tutorial;
    };
    const std::string veteran = R"({"total":1000000})";
    const std::vector<Case> cases{
        {veteran, "", R"("tutorial":"yes",)"},
        {veteran, "", R"("tutorial":1,)"},
        {veteran, "", R"("tutorial":null,)"},
        {veteran, "", R"("tutorial":[],)"},
        {veteran, "", ""},
        {R"({"total":1000000,"highestTotal":[1000000,0,0,0,0,0,0]})", R"("statisticsLifeTimeHighestTotal":1200000,)",
         R"("tutorial":"yes",)"},
        {R"({"total":240000})", "", ""},
        {R"({"highestTotal":[900000,0,0,0,0,0,0]})", "", R"("tutorial":"yes",)"},
        {"{}", R"("statsWinsAllTimeEU":300,"statsLossesAllTimeUS":200,)", ""},
        {"{}", R"("statsLostAllTimeEU":5000,)", R"("tutorial":"yes",)"},
        {"{}", R"("statsHighestTotalAllTimeUS":3000000,)", ""},
    };
    for (const Case& test : cases)
        for (const int step : {0, 8}) {
            SCOPED_TRACE(test.player + " " + test.numbers + test.tutorial + std::to_string(step));
            Kill();
            WriteFile(PLAYER, test.player);
            WriteFile(ROULETTE, "{" + test.numbers + test.tutorial + R"("tutorialStep":)" + std::to_string(step) + "}");
            const std::int64_t total = Json::parse(test.player).value("total", MainDefs::DEFAULT_CHIPS);
            StartServices();
            EXPECT_FALSE(The::RouletteData().tutorial);
            EXPECT_EQ(The::RouletteData().tutorialStep, 0);
            EXPECT_EQ(The::Data().total, total);
            EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("the tutorial is taken as done")));
            Restart();
            EXPECT_EQ(The::Data().total, total);
            EXPECT_FALSE(The::RouletteData().tutorial);
            EXPECT_TRUE(TakeWarnings().empty());
        }

    // A player with a new player's numbers keeps the tutorial, at its start, that a member that cannot be read gives.
    StartWith(ROULETTE, R"({"tutorial":"yes","tutorialStep":0})");
    EXPECT_TRUE(The::RouletteData().tutorial);
    EXPECT_EQ(The::Data().total, MainDefs::DEFAULT_CHIPS);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("held unusable values in: tutorial")));
}

// A save that is a link to a disk that is not there yet is named like a file that cannot be read, and left as it is.
TEST_F(SaveTest, ALinkThatLeadsNowhereIsASaveThatCannotBeRead) {
    SaveStamped(4);
    Kill();
    const fs::path disk = m_dataFolder.string() + "-disk";
    fs::create_directories(disk);
    fs::rename(m_dataFolder / PLAYER, disk / PLAYER);
    fs::create_symlink(disk / PLAYER, m_dataFolder / PLAYER);
    fs::rename(disk, disk.string() + "-unmounted");
    StartServices(true);
    Run(3);
    EXPECT_THAT(The::GameManager().Master->m_unreadableFiles->ShownText(),
                testing::HasSubstr((m_dataFolder / PLAYER).string()));
    The::SaveData();
    Run(1.5f);
    m_engine->NotifyQuit();
    Kill();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dataFolder / PLAYER)));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr(PLAYER + " cannot be read")));
    fs::rename(disk.string() + "-unmounted", disk);
    StartServices();
    EXPECT_EQ(The::Data().total, 4);
    fs::remove_all(disk);
}

// A player file away for one start, a link to a disk not yet there or a file moved, costs neither the records that
// are present nor, once it is back, the player.
TEST_F(SaveTest, APlayerFileAwayForOneStartWipesNothing) {
    Stamp(4);
    SetChips(The::Data(), 200'000);
    SetDiamonds(The::Data(), 777);
    The::RouletteData().statsWinsAllTimeEU = 12;
    The::PlayerManager().Save();
    Kill();
    const fs::path away = m_dataFolder.string() + "-" + PLAYER;
    fs::rename(m_dataFolder / PLAYER, away);
    StartServices(true);
    Run(3);
    EXPECT_EQ(The::Data().total, 250'000);
    EXPECT_FALSE(The::RouletteData().tutorial);
    EXPECT_EQ(The::RouletteData().statsWinsAllTimeEU, 12);
    EXPECT_EQ(The::Preferences().musicVolume, 0.25f);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(PLAYER + " is missing beside the other saves")));
    The::SaveData();
    Run(1);
    EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["statsWinsAllTimeEU"], 12);
    m_engine->NotifyQuit();
    Kill();

    fs::rename(away, m_dataFolder / PLAYER);
    StartServices(true);
    Run(3);
    EXPECT_EQ(The::Data().total, 200'000);
    EXPECT_EQ(The::Data().diamonds, 777);
    EXPECT_EQ(The::RouletteData().statsWinsAllTimeEU, 12);
    m_engine->NotifyQuit();
    Kill();

    // A roulette file at the tutorial's first step beside a player who has played, as such a start used to leave.
    WriteFile(ROULETTE, R"({"tutorial":true,"tutorialStep":1})");
    StartServices();
    EXPECT_EQ(The::Data().total, 200'000);
    EXPECT_EQ(The::Data().diamonds, 777);
    EXPECT_FALSE(The::RouletteData().tutorial);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("the tutorial is taken as done")));
}

TEST_F(SaveTest, EachStartTakesTheSystemLanguage) {
    for (const auto& [system, lang, code] : {std::tuple{"ru", 6, "ru"}, {"pt", 5, "pt-BR"}, {"ja", 0, "en"}}) {
        The::Preferences().lang = 2;
        Device::Simulated()->language = system;
        Restart();
        EXPECT_EQ(The::Preferences().lang, lang);
        EXPECT_EQ(Texts::Language(), code);
    }
}

// The second save also meets whatever the first one left behind.
TEST_F(SaveTest, ASaveThatFailsOrStopsAtAnyStepLeavesTheMoneyOfOneSave) {
    constexpr int STEPS = 9;
    std::set<std::int64_t> outcomes;
    for (int failing = 0; failing < STEPS; ++failing)
        for (int stop = 0; stop < STEPS; ++stop) {
            SCOPED_TRACE(fmt::format("fails at {}, next save stops at {}", failing, stop));
            SaveStamped(1);
            {
                FaultyDisk disk;
                disk.fails = [step = 0, failing](const fs::path&) mutable { return step++ == failing; };
                SaveStamped(2);
                disk.fails = [step = 0, stop](const fs::path&) mutable { return step++ >= stop; };
                SaveStamped(4);
                Kill();
            }
            TakeWarnings();
            StartServices();
            EXPECT_TRUE(TakeWarnings().empty());
            EXPECT_EQ(The::Data().total, The::RouletteData().resultSession);
            outcomes.insert(The::Data().total);
        }
    EXPECT_EQ(outcomes, (std::set<std::int64_t>{1, 2, 4}));
}

TEST_F(SaveTest, AFailedWriteSparesTheOtherFilesAndIsRetriedOnceASecond) {
    FaultyDisk disk;
    disk.fails = [](const fs::path& file) { return file.filename() == "playerKWT.dat.tmp"; };
    SaveStamped(4);
    EXPECT_EQ(Json::parse(ReadFile(PREFERENCES))["musicVolume"], 0.25);

    int attempts = 0;
    disk.fails = [&attempts](const fs::path& file) { return file.filename() == "playerKWT.dat.tmp" && ++attempts; };
    Run(3.5f);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(TakeWarnings().size(), 1u);

    disk.fails = [](const fs::path&) { return false; };
    Run(1);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 4);
}

// However many files wait, a full disk or a read-only folder gives one warning with its cause, the game plays on, and
// everything is written once it may be.
TEST_F(SaveTest, AFullDiskIsReportedOnceAndPlayGoesOn) {
    FaultyDisk disk;
    disk.fails = [](const fs::path&) { return true; };
    SaveStamped(3);
    PlayerPreferences ownFile;
    ownFile.musicVolume = 0.5f;
    PlayerManager::SaveGameDataLocal(ownFile, "own.dat");
    const double played = The::Data().sessionTimeActual;
    Run(5);
    EXPECT_GT(The::Data().sessionTimeActual, played + 4.5);
    SaveStamped(5);
    Run(1);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No space left on device")));

    disk.fails = [](const fs::path&) { return false; };
    Run(1.5f);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 5);
    EXPECT_EQ(Json::parse(ReadFile("own.dat"))["musicVolume"], 0.5);
    EXPECT_THAT(m_lines, testing::Contains("SAVE> saving works again"));
    SaveStamped(6);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(SaveTest, AReadOnlyFolderIsReportedOnceAndPlayGoesOn) {
    SaveStamped(1);
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(m_dataFolder, writable, fs::perm_options::remove);
    {
        WithoutOverride asAnyPlayer;
        SaveStamped(2);
        Run(3);
        SaveStamped(3);
        Run(1);
        EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 1);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Permission denied")));
        fs::permissions(m_dataFolder, writable, fs::perm_options::add);
        Run(1.5f);
    }
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 3);
    EXPECT_TRUE(TakeWarnings().empty());
}

// One copy of the game plays a data folder at a time. A second one takes nothing from it, sets nothing aside, writes
// nothing, even paused and closed, and says so in place of the game; one that died leaves the folder to the next.
TEST_F(SaveTest, ASecondCopyOnTheFolderTakesNothingAndWritesNothing) {
    SaveStamped(4);
    WriteFile("slots.dat", R"({"musicVolume":0.5})");
    WriteFile(PREFERENCES, "{not a record");
    Kill();
    const auto before = Folder();
    OtherCopy other(m_dataFolder);
    StartServices(true);
    Run(3);
    const MasterController& master = *The::GameManager().Master;
    EXPECT_TRUE(master.m_openElsewhereMessage->IsActiveInHierarchy());
    EXPECT_THAT(master.m_openElsewhereFolder->ShownText(), testing::HasSubstr(m_dataFolder.string()));
    EXPECT_FALSE(Scenes::Find("SceneRoulette"));
    EXPECT_EQ(The::Data().total, MainDefs::DEFAULT_CHIPS);
    PlayerManager::SaveGameDataLocal(The::Preferences(), "slots.dat");
    The::SaveData();
    Run(1.5f);
    m_engine->SetPaused(true);
    m_engine->SetPaused(false);
    Tap(*master.m_openElsewhereMessage->Find("Panel/Close"));
    EXPECT_TRUE(Application::IsQuitRequested());
    m_engine->NotifyQuit();
    Kill();
    EXPECT_TRUE(Folder() == before);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("another copy of the game is open")));

    other.Kill();
    StartServices(true);
    Run(4);
    EXPECT_FALSE(The::PlayerManager().IsOpenElsewhere());
    EXPECT_FALSE(The::GameManager().Master->m_openElsewhereMessage->IsActiveInHierarchy());
    EXPECT_TRUE(Scenes::Find("SceneRoulette"));
    EXPECT_EQ(The::Data().total, 4);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("preferencesKWT.dat is damaged")));
}

// A data folder renamed or removed in play: the copy that plays keeps the folder at the path, which its next save
// makes, before it writes there. A copy started then finds the game open, and the first one's saves go on.
TEST_F(SaveTest, AFolderRenamedOrRemovedInPlayIsKeptBeforeItIsWritten) {
    const fs::path moved = m_dataFolder.string() + "-moved";
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "renamed");
        Restart();
        SaveStamped(4);
        if (removed)
            fs::remove_all(m_dataFolder);
        else
            fs::rename(m_dataFolder, moved);
        SaveStamped(5);
        EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 5);
        Platform::FolderLock second;
        EXPECT_FALSE(second.Take(m_dataFolder));
        EXPECT_EQ(errno, EWOULDBLOCK);
        SaveStamped(6);
        Run(1.5f);
        EXPECT_FALSE(The::PlayerManager().WriteFailure());
        EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 6);
        EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 6);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("is another folder than the one")));
        if (!removed) {
            EXPECT_EQ(Json::parse(std::ifstream(moved / PLAYER))["total"], 4);
            fs::remove_all(moved);
        }
    }
}

// The driver plays the real game on a folder, and keeps out of one that a copy of the game plays: it writes no preset
// there, and its game shows what a second copy shows.
TEST_F(SaveTest, TheDriverKeepsOutOfAFolderThatTheGamePlays) {
    SaveStamped(4);
    Kill();
    const auto before = Folder();
    OtherCopy other(m_dataFolder);
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "casino-drive";
    const auto drive = [&](const std::string& script) {
        const fs::path file = m_dataFolder.parent_path() / (m_dataFolder.filename().string() + ".journey");
        std::ofstream(file) << script;
        const std::string command =
            fmt::format("'{}' --data '{}' '{}' >/dev/null 2>&1", driver.string(), m_dataFolder.string(), file.string());
        const int status = std::system(command.c_str());
        fs::remove(file);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(drive("preset playerKWT.dat {\"total\":1}\nwait 1\n"), 1);
    EXPECT_EQ(drive("until SaveOpenElsewhere/Panel/Close 10\ntap SaveOpenElsewhere/Panel/Close\n"), 0);
    EXPECT_TRUE(Folder() == before);
    other.Kill();
    EXPECT_EQ(drive("expect-save playerKWT.dat /total 4\nwait 3\nexpect-no SaveOpenElsewhere/Panel/Close\n"), 0);
}

// A save that fails is told on screen, with the folder and why, in the player's language, over whatever shows; the
// player may close the game or play on, and the notice goes once saving works again.
TEST_F(SaveTest, AFolderThatTakesNoWritesIsToldOnScreenUntilItDoes) {
    struct Case {
        const char* name;
        std::string language;
        std::string cause;
        std::function<void()> fail, mend;
    };
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::optional<FaultyDisk> disk;
    const std::vector<Case> cases{
        {"a read-only folder", "en", "not allowed to write",
         [&] { fs::permissions(m_dataFolder, writable, fs::perm_options::remove); },
         [&] { fs::permissions(m_dataFolder, writable, fs::perm_options::add); }},
        {"a full disk", "de", "Datenträger ist voll",
         [&] { disk.emplace().fails = [](const fs::path&) { return true; }; }, [&] { disk.reset(); }},
        {"a folder that cannot be made", "ru", "создать её не удаётся",
         [&] {
             fs::remove_all(m_dataFolder / "home");
             WriteFile("home", "");
             Device::Simulated()->dataFolder = m_dataFolder / "home/quorvel-casino";
         },
         [&] {
             fs::remove(m_dataFolder / "home");
             Device::Simulated()->dataFolder = m_dataFolder / "home/quorvel-casino";
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Device::Simulated()->dataFolder = m_dataFolder;
        Restart();
        The::Preferences().lang = std::ranges::find(Texts::LANGUAGES, test.language) - Texts::LANGUAGES.begin();
        The::PlayerManager().SetLanguage();
        const MasterController& master = *The::GameManager().Master;
        SaveStamped(1);
        Run(0.5f);
        EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
        {
            WithoutOverride asAnyPlayer;
            test.fail();
            SaveStamped(2);
            Run(0.5f);
            EXPECT_TRUE(master.m_saveFailing->IsActiveInHierarchy());
            EXPECT_THAT(
                master.m_saveFailingCause->ShownText(),
                testing::AllOf(testing::HasSubstr(Device::DataFolder().string()), testing::HasSubstr(test.cause)));
            // Playing on puts the notice away while saving still fails.
            Run(MasterController::NOTICE_CALM_SECONDS);
            Tap(*master.m_saveFailing->Find("Panel/PlayOn"));
            Run(2.5f);
            EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
            SaveStamped(3);
            Run(0.5f);
            EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
            test.mend();
            Run(1.5f);
        }
        EXPECT_EQ(
            Json::parse(ReadFile((Device::DataFolder().lexically_relative(m_dataFolder) / PLAYER).string()))["total"],
            3);
        TakeWarnings();

        // Once it fails again, it is told again, and closing the game is one question away.
        {
            WithoutOverride asAnyPlayer;
            test.fail();
            SaveStamped(4);
            Run(0.5f);
            EXPECT_TRUE(master.m_saveFailing->IsActiveInHierarchy());
            test.mend();
            Run(1.5f);
            EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
            test.fail();
            SaveStamped(5);
            Run(0.5f + MasterController::NOTICE_CALM_SECONDS);
            Tap(*master.m_saveFailing->Find("Panel/Close"));
            EXPECT_FALSE(Application::IsQuitRequested());
            Run(MasterController::QUESTION_CALM_SECONDS);
            Tap(*master.m_saveFailing->Find("Panel/Close"));
            EXPECT_TRUE(Application::IsQuitRequested());
            test.mend();
        }
        TakeWarnings();
    }
}

// The notice opens by itself a moment after a save fails, over the table that the player may be tapping: taps meant for
// the red field, which lies under its Close game button, go neither to the table nor to the notice while it settles,
// and from then on as many taps in one place never close the game. Closing it takes a second tap where the question
// puts the button.
TEST_F(SaveTest, ANoticeThatOpensByItselfTakesNoTapMeantForWhatWasUnderIt) {
    Stamp(4);
    SetChips(The::Data(), 1'000'000);
    The::PlayerManager().Save();
    Kill();
    StartServices(true);
    Run(5);
    const MasterController& master = *The::GameManager().Master;
    const Object& red =
        Scenes::Find("SceneRoulette")->Top().Child("Roulette/CanvasLayout/Cloth/Layout/European/Fields/Red");
    const Object& close = *master.m_saveFailing->Find("Panel/Close");
    Tap(red);
    Run(0.5f);
    EXPECT_GT(The::RouletteData().bet, 0);
    const std::int64_t bet = The::RouletteData().bet;
    FaultyDisk disk;
    disk.fails = [](const fs::path&) { return true; };
    The::SaveData();
    // Chips laid without a spin are saved once the player has stopped laying them.
    ASSERT_TRUE(RunUntil([&] { return master.m_saveFailing->IsActiveInHierarchy(); }, 5));
    ASSERT_TRUE(close.WorldRect().Overlaps(red.WorldRect()));
    // Taps as fast as a finger goes, on the red field's place.
    for (int tap = 0; tap < 24; ++tap) {
        SCOPED_TRACE(tap);
        Tap(red);
        Run(0.15f);
        EXPECT_FALSE(Application::IsQuitRequested());
        if (!master.m_saveFailing->IsActiveInHierarchy()) break;
        EXPECT_EQ(The::RouletteData().bet, bet);
    }
    EXPECT_FALSE(Application::IsQuitRequested());
    TakeWarnings();

    EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());

    // Told again, the player closes the game on purpose: the button, then the question's, which lies elsewhere.
    disk.fails = [](const fs::path&) { return false; };
    Run(1.5f);
    disk.fails = [](const fs::path&) { return true; };
    The::SaveData();
    ASSERT_TRUE(RunUntil([&] { return master.m_saveFailing->IsActiveInHierarchy(); }, 5));
    Run(0.5f);
    const Object& playOn = *master.m_saveFailing->Find("Panel/PlayOn");
    const Vec2 closeAt = close.WorldRect().Center();
    Tap(close);
    EXPECT_THAT(master.m_saveFailingNote->ShownText(), testing::Not(testing::StartsWith("Close the game")));
    Run(MasterController::NOTICE_CALM_SECONDS);
    Tap(close);
    EXPECT_THAT(master.m_saveFailingNote->ShownText(), testing::StartsWith("Close the game now?"));
    EXPECT_EQ(playOn.WorldRect().Center(), closeAt);
    Tap(close);
    EXPECT_FALSE(Application::IsQuitRequested());
    Run(MasterController::QUESTION_CALM_SECONDS);
    Tap(close);
    EXPECT_TRUE(Application::IsQuitRequested());
    TakeWarnings();
}

// Each button of the messages about the saves reads on one line, at the size its button gives its words, in every
// language: a word that breaks onto a second line shrinks with it.
TEST_F(SaveTest, TheButtonsOfTheSaveMessagesReadOnOneLineInEveryLanguage) {
    const MasterController& master = *The::GameManager().Master;
    for (const std::string_view language : Texts::LANGUAGES) {
        Texts::SetLanguage(language);
        Step(1);
        for (const Object* message :
             {master.m_saveFailing.Get(), master.m_unreadableMessage.Get(), master.m_openElsewhereMessage.Get()}) {
            const std::vector<FacedButton*> buttons = message->FindAllInChildren<FacedButton>();
            ASSERT_FALSE(buttons.empty()) << message->Name();
            for (const FacedButton* button : buttons) {
                const Label& words = *button->label;
                Label& line =
                    button->face->AddChild("OneLine").SetSize(words.Owner().Size()).Add<Label>("A", words.Style());
                EXPECT_FLOAT_EQ(words.FittedSize(), words.Style().size)
                    << button->Owner().Path() << " in " << language << ": \"" << words.ShownText() << "\"";
                EXPECT_LE(words.PreferredSize().y, line.PreferredSize().y + 0.5f)
                    << button->Owner().Path() << " in " << language << ": \"" << words.ShownText() << "\"";
                line.Owner().Destroy();
            }
        }
    }
    Texts::SetLanguage("en");
}

TEST_F(SaveTest, PauseAndQuitWriteWhatTheScenesStoreAtThatMoment) {
    struct Table : Component {
        void OnApplicationPause(bool) override { SetChips(The::Data(), 11); }
        void OnApplicationQuit() override { SetChips(The::Data(), 22); }
    };
    Build([](Object& canvas) { canvas.Add<Table>(); });
    m_engine->SetPaused(true);
    EXPECT_EQ(Json::parse(ReadFile(PLAYER))["total"], 11);
    Restart();
    EXPECT_EQ(The::Data().total, 22);
}

TEST_F(SaveTest, ASecondPlayerManagerIsRefused) {
    const PlayerManager* first = &The::PlayerManager();
    Build([](Object& canvas) { canvas.Add<PlayerManager>().SetEnabled(false); }).Destroy();
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(&The::PlayerManager(), first);
}

// A service of its own, so that taking it down disturbs none of the game's.
class Probe : public Singleton<Probe> {};

TEST_F(SaveTest, AServiceThatIsDestroyedMakesWayForTheNext) {
    Object& canvas = Build();
    Probe& first = canvas.AddChild("First").Add<Probe>();
    Object& second = canvas.AddChild("Second");
    second.Add<Probe>();
    EXPECT_EQ(TakeErrors().size(), 1u);
    second.Destroy();
    Step();
    EXPECT_EQ(Probe::Instance(), &first);

    first.Owner().Destroy();
    Step();
    EXPECT_EQ(Probe::Instance(), nullptr);
    const Probe& third = canvas.AddChild("Third").Add<Probe>();
    EXPECT_EQ(Probe::Instance(), &third);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace Quorvel::Casino
