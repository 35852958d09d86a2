#include "core/flow/game_manager.h"
#include "core/flow/master_controller.h"
#include "core/saves/save_writer.h"
#include "engine/scene/application.h"
#include "support/balances.h"
#include "support/game_fixture.h"
#include "support/save_disk.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace Quorvel::Casino {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;

using namespace SaveNames;

/// A disk whose writes wait for the test to let them through (or for a while, so that a writer that waits for it on
/// the frame's thread fails the test rather than hang it), and that notes every file that lands, with its text.
class HeldDisk : public SaveDisk {
public:
    void Hold() {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void Release() {
        const std::lock_guard lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    void SetFull(bool full) {
        const std::lock_guard lock(m_mutex);
        m_full = full;
    }
    /// Forgets the writes so far.
    void Forget() {
        const std::lock_guard lock(m_mutex);
        m_writes = 0;
        m_landed.clear();
    }
    /// Waits until that many writes have begun.
    bool AwaitWrites(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_writes >= count; });
    }
    int Writes() {
        const std::lock_guard lock(m_mutex);
        return m_writes;
    }
    /// Each file renamed into place, with its text.
    std::vector<std::pair<std::string, std::string>> Landed() {
        const std::lock_guard lock(m_mutex);
        return m_landed;
    }

    /// Runs on the writer's thread before each write that the disk lets through, with how many began before it.
    void BeforeWrite(std::function<void(int, const fs::path&)> step) {
        const std::lock_guard lock(m_mutex);
        m_beforeWrite = std::move(step);
    }

    bool Write(const fs::path& file, std::string_view bytes, bool flush) override {
        std::function<void(int, const fs::path&)> before;
        int begun = 0;
        {
            const std::lock_guard lock(m_mutex);
            before = m_beforeWrite;
            begun = m_writes;
        }
        if (before) before(begun, file);
        {
            std::unique_lock lock(m_mutex);
            ++m_writes;
            m_changed.notify_all();
            m_changed.wait_for(lock, 3s, [this] { return !m_held; });
            if (m_full) {
                errno = ENOSPC;
                return false;
            }
        }
        return FileSystem::Write(file, bytes, flush);
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        if (!FileSystem::Rename(from, to)) return false;
        const std::lock_guard lock(m_mutex);
        m_landed.emplace_back(to.filename(), FileSystem::Read(to, 1 << 24).value_or(""));
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_full = false;
    int m_writes = 0;
    std::function<void(int, const fs::path&)> m_beforeWrite;
    std::vector<std::pair<std::string, std::string>> m_landed;
};

/// The game as its window plays it, with the disk's work on a writer thread, which is done before the disk goes.
class ThreadedSaveTest : public GameTest {
protected:
    ThreadedSaveTest() {
        PlayerManager::WriteThrough(&m_writer);
        Restart();
        The::PlayerManager().FinishWrites();
        m_disk.Forget();
    }
    ~ThreadedSaveTest() override {
        Kill();
        PlayerManager::WriteThrough(nullptr);
    }

    static void Stamp(int number) {
        SetChips(The::Data(), number);
        The::RouletteData().resultSession = number;
        The::RouletteData().tutorial = false;
        The::Preferences().musicVolume = 1.f / float(number);
    }
    std::int64_t SavedTotal() const { return Json::parse(ReadFile(PLAYER))["total"]; }
    static std::vector<int> Totals(const std::vector<std::pair<std::string, std::string>>& landed,
                                   const std::string& name) {
        std::vector<int> totals;
        for (const auto& [file, text] : landed)
            if (file == name) totals.push_back(Json::parse(text)[file == PLAYER ? "total" : "resultSession"]);
        return totals;
    }

    HeldDisk m_disk;
    SaveWriterThread m_writer;
};

// The writer keeps the order of the groups, the player file first in its pair, and replaces a group that waits by its
// newer text, so that no file is ever given older bytes after newer ones; how each went comes back in that order.
class SaveWriterTest : public EngineTest {};

TEST_F(SaveWriterTest, WritesInTheOrderHandedOverAndNeverAnOlderTextAfterANewerOne) {
    HeldDisk disk;
    const auto group = [](int number) {
        return std::vector<SaveFiles::File>{{PLAYER, fmt::format(R"({{"total":{}}})", number)},
                                            {ROULETTE, fmt::format(R"({{"resultSession":{}}})", number)}};
    };
    SaveFiles::BeginRun();
    SaveWriterThread writer;
    disk.Hold();
    writer.Submit(group(1), 1);
    ASSERT_TRUE(disk.AwaitWrites(1));
    writer.Submit({{PREFERENCES, R"({"musicVolume":0.5})"}}, 2);
    writer.Submit(group(2), 3);
    writer.Submit(group(3), 4);
    EXPECT_EQ(disk.Writes(), 1);
    EXPECT_TRUE(disk.Landed().empty());
    disk.Release();
    writer.Finish();

    std::vector<std::pair<std::uint64_t, bool>> results;
    for (const SaveWriter::Result& result : writer.TakeResults()) results.emplace_back(result.ticket, result.written);
    EXPECT_THAT(results, testing::ElementsAre(testing::Pair(1, true), testing::Pair(2, true), testing::Pair(4, true)));
    std::vector<std::string> order;
    for (const auto& [name, text] : disk.Landed()) order.push_back(name);
    EXPECT_THAT(order, testing::ElementsAre(PLAYER, ROULETTE, PREFERENCES, PLAYER, ROULETTE));
    EXPECT_THAT(disk.Landed().back(), testing::Pair(ROULETTE, R"({"resultSession":3})"));

    disk.SetFull(true);
    writer.Submit(group(4), 5);
    writer.Finish();
    const std::vector<SaveWriter::Result> failed = writer.TakeResults();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0].written);
    EXPECT_EQ(failed[0].failure, ENOSPC);
    EXPECT_EQ(failed[0].group.front().text, group(4).front().text);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
}

// The frame goes on while the disk is slow; the save counts as pending until the writer is done with it, and a save
// asked for meanwhile replaces the one that waits.
TEST_F(ThreadedSaveTest, AFrameNeverWaitsForTheDisk) {
    m_disk.Hold();
    Stamp(2);
    The::PlayerManager().Save();
    ASSERT_TRUE(m_disk.AwaitWrites(1));
    Stamp(3);
    The::PlayerManager().Save();
    Stamp(4);
    The::PlayerManager().Save();
    Run(1);
    EXPECT_TRUE(The::PlayerManager().SavePending());
    EXPECT_TRUE(m_disk.Landed().empty());

    m_disk.Release();
    The::PlayerManager().FinishWrites();
    EXPECT_FALSE(The::PlayerManager().SavePending());
    EXPECT_EQ(SavedTotal(), 4);
    EXPECT_THAT(Totals(m_disk.Landed(), PLAYER), testing::ElementsAre(2, 4));
    EXPECT_THAT(Totals(m_disk.Landed(), ROULETTE), testing::ElementsAre(2, 4));
}

// A write that fails on the writer's thread is told on the frame's: the notice with its cause, one warning, a retry
// once a second, and everything written once the disk takes it.
TEST_F(ThreadedSaveTest, AFailedWriteComesBackAsTheNoticeAndIsRetried) {
    const MasterController& master = *The::GameManager().Master;
    m_disk.SetFull(true);
    Stamp(5);
    The::PlayerManager().Save();
    The::PlayerManager().FinishWrites();
    Run(0.5f);
    EXPECT_TRUE(The::PlayerManager().SavePending());
    EXPECT_EQ(The::PlayerManager().WriteFailure(), ENOSPC);
    EXPECT_TRUE(master.m_saveFailing->IsActiveInHierarchy());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
    const int tried = m_disk.Writes();
    Run(0.6f);
    The::PlayerManager().FinishWrites();
    EXPECT_EQ(m_disk.Writes(), tried + 2); // The pair's player file and the preferences.

    m_disk.SetFull(false);
    Run(1);
    The::PlayerManager().FinishWrites();
    EXPECT_FALSE(The::PlayerManager().SavePending());
    EXPECT_FALSE(The::PlayerManager().WriteFailure());
    EXPECT_EQ(SavedTotal(), 5);
    Run(2.5f);
    EXPECT_FALSE(master.m_saveFailing->IsActiveInHierarchy());
}

// The data folder renamed or removed between two files of a group that the writer holds, as a player may do while a
// slow disk takes its time, or renamed between two saves: a group is written whole where a renamed folder went, which
// the game keeps, or not at all, and no file lands in a folder that the game does not keep. The folder at the path
// is made and kept at once, or within a second between saves, so that a copy of the game started there is told that
// the game is open, and the next saves go there.
TEST_F(ThreadedSaveTest, AFolderMovedInPlayTakesNoFileThatTheGameDoesNotKeep) {
    const fs::path moved = m_dataFolder.string() + "-moved";
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "casino-drive";
    const fs::path script = m_dataFolder.string() + ".journey";
    std::ofstream(script) << "until SaveOpenElsewhere/Panel/Close 10\ntap SaveOpenElsewhere/Panel/Close\n";
    enum class Move { RenamedInAGroup, RemovedInAGroup, RenamedBetweenSaves };
    for (const Move move : {Move::RenamedInAGroup, Move::RemovedInAGroup, Move::RenamedBetweenSaves}) {
        SCOPED_TRACE(int(move));
        const bool removed = move == Move::RemovedInAGroup;
        Restart();
        Stamp(4);
        The::PlayerManager().Save();
        The::PlayerManager().FinishWrites();
        TakeWarnings();

        // Each file that the writer writes after the move whose folder another copy could have kept then.
        std::vector<std::string> unkept;
        int begun = 0;
        m_disk.BeforeWrite([&](int, const fs::path& file) {
            if (++begun == 2 && move != Move::RenamedBetweenSaves) {
                fs::rename(m_dataFolder, moved);
                if (removed) fs::remove_all(moved);
            }
            Platform::FolderLock another;
            if (begun >= 2 && (another.Take(file.parent_path()) || errno != EWOULDBLOCK))
                unkept.push_back(file.filename());
        });
        Stamp(5);
        The::PlayerManager().Save();
        The::PlayerManager().FinishWrites();
        if (move == Move::RenamedBetweenSaves) {
            fs::rename(m_dataFolder, moved);
            Run(1.5f);
            The::PlayerManager().FinishWrites();
        }
        EXPECT_THAT(unkept, testing::IsEmpty());
        {
            Platform::FolderLock secondCopy;
            EXPECT_FALSE(secondCopy.Take(m_dataFolder));
            EXPECT_EQ(errno, EWOULDBLOCK);
        }
        const std::string command = fmt::format("'{}' --data '{}' '{}' >/dev/null 2>&1", driver.string(),
                                                m_dataFolder.string(), script.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << "a copy started at the path played";
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("was moved away")));
        if (removed) {
            EXPECT_TRUE(The::PlayerManager().WriteFailure());
            Run(1.5f);
            The::PlayerManager().FinishWrites();
            EXPECT_EQ(SavedTotal(), 5);
        } else {
            EXPECT_EQ(Json::parse(std::ifstream(moved / PLAYER))["total"], 5);
            EXPECT_EQ(Json::parse(std::ifstream(moved / ROULETTE))["resultSession"], 5);
        }
        m_disk.BeforeWrite({});

        Stamp(6);
        The::PlayerManager().Save();
        The::PlayerManager().FinishWrites();
        Run(1.5f);
        The::PlayerManager().FinishWrites();
        EXPECT_FALSE(The::PlayerManager().WriteFailure());
        EXPECT_EQ(SavedTotal(), 6);
        EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 6);
        if (!removed) EXPECT_EQ(Json::parse(std::ifstream(moved / PLAYER))["total"], 5);
        TakeWarnings();
        fs::remove_all(moved);
    }
    fs::remove(script);
}

// A quit loses nothing that waits for the writer: the files are on the disk before the game has ended.
TEST_F(ThreadedSaveTest, AQuitWaitsForEverySaveThatWaits) {
    m_disk.Hold();
    Stamp(6);
    The::PlayerManager().SaveData();
    Step();
    ASSERT_TRUE(m_disk.AwaitWrites(1));
    Stamp(7);
    The::PlayerManager().SaveData();
    std::thread later([this] {
        std::this_thread::sleep_for(300ms);
        m_disk.Release();
    });
    m_engine->NotifyQuit();
    EXPECT_FALSE(The::PlayerManager().SavePending());
    EXPECT_EQ(SavedTotal(), 7);
    EXPECT_EQ(Json::parse(ReadFile(ROULETTE))["resultSession"], 7);
    later.join();
}

} // namespace
} // namespace Quorvel::Casino
