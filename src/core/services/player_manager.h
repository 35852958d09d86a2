#pragma once

#include "core/records/blackjack_player_data.h"
#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"
#include "core/records/player_preferences.h"
#include "core/records/poker_player_data.h"
#include "core/records/roulette_player_data.h"
#include "core/saves/save_files.h"
#include "core/saves/save_writer.h"
#include "core/services/singleton.h"
#include "engine/scene/time.h"

#include <map>
#include <set>

namespace Quorvel::Casino {

/// Owns the player's records. Change them in place, then call `SaveData`.
///
/// The files are also written when the game is paused or closed, after every component has had its
/// `OnApplicationPause` or `OnApplicationQuit`: that is the place to put into the records what a scene still holds.
class PlayerManager : public Singleton<PlayerManager> {
public:
    static constexpr bool ANALYTICS_ENABLED = false;
    static constexpr bool INSTANT_BUY = true;
    static constexpr bool ASSETS_EDITOR = false;

    PlayerPreferences Preferences;
    PlayerData Data;
    RoulettePlayerData RouletteData;
    // These three last for one run.
    PlayerDataAvatar DataAvatar;
    PokerPlayerData PokerData;
    BlackjackPlayerData BlackjackData;

    /// Asks for the files to be written in the next frame, or at the end of the moment of play under way. `Data` and
    /// `RouletteData` reach the disk together, and only the files that changed are written.
    void SaveData() {
        if (!saveFlag) m_waitingSince = Time::SinceStart();
        saveFlag = true;
    }
    /// Writes them now. What fails is tried again once a second.
    void Save();
    /// How many saves this run made, refused ones apart.
    int Saves() const { return m_saves; }
    /// True while a change waits for a save, a save for the writer to put it on the disk, or a failed write for its
    /// retry.
    bool SavePending() const { return saveFlag || !m_writing.empty() || !m_unwritten.empty(); }
    /// Waits for the writer to put on the disk every save handed to it so far.
    void FinishWrites();

    /// The writer that puts the saves of the player managers made from now on on the disk, which must outlast them;
    /// none for the thread that asks for the save, before the frame goes on. The game's own window writes on a thread
    /// of its own; the driver and the tests write on theirs, so that a kill finds each frame's saves done.
    static void WriteThrough(SaveWriter* writer);

    /// From now on the requests wait for the end of the moment of play that they belong to, such as the chips laid
    /// and the spin until its number is known, so that its steps reach the disk in one save. None waits longer than
    /// `longest` seconds, and a pause or a close writes them at once.
    void BeginMoment(double longest) {
        m_inMoment = true;
        m_longestMoment = longest;
    }
    /// What waited is written in the next frame, as one save, and requests are written in their next frame again.
    void EndMoment() {
        m_inMoment = false;
        m_momentOver = saveFlag;
    }
    /// Makes the saved records and the avatar record fresh; the files follow with the next save.
    void RemoveSavedData();

    /// Applies `Preferences.lang` to the texts; −1 is first replaced by the system's language.
    void SetLanguage();
    /// A computer player's stack, within a tenth of the player's total.
    std::int64_t GetBotMoney() const;
    /// Losses do not fill the piggy bank: the lobby sets its balance.
    void AddChipsToPiggyBank(std::int64_t /*value*/) {}

    /// Writes a feature's own file now; a failure is tried again once a second.
    template <SavedRecord T>
    static void SaveGameDataLocal(T& data, std::string filename) {
        WriteLocal({std::move(filename), SerializeGameData(data)});
    }
    /// False, with `data` untouched, if the file is missing, damaged or cannot be read. One that cannot be read is
    /// not written for the rest of the run, as it may hold more than `data` does.
    template <SavedRecord T>
    static bool LoadGameDataLocal(T& data, const std::string& filename) {
        // What the writer holds may be this file's newest text.
        if (PlayerManager* manager = Instance()) manager->FinishWrites();
        const SaveFiles::Outcome outcome = SaveFiles::Load(filename, data);
        if (outcome == SaveFiles::Outcome::Unreadable) HoldBack(filename);
        return outcome == SaveFiles::Outcome::Loaded;
    }

    /// A save file that exists but could not be read, and why, as an `errno` value.
    struct UnreadableFile {
        std::string name;
        int error = 0;
    };
    /// The save files that the start could not read. Nothing is taken from any of them and nothing at all is written
    /// in this run, so that the player's progress is all there once they may be read again; the start shows them
    /// in place of the game.
    const std::vector<UnreadableFile>& Unreadable() const { return m_unreadable; }
    /// Another copy of the game plays on the data folder. This one reads nothing and writes nothing; the start says
    /// so in place of the game.
    bool IsOpenElsewhere() const { return m_openElsewhere; }
    /// Why the data folder takes no writes (an `errno` value, `EWOULDBLOCK` while another copy keeps it), from the
    /// first failed write until everything that waits has been written.
    std::optional<int> WriteFailure() const;
    /// The name in the data folder of what stands in a save's way, when that is the failure.
    const std::string& InTheWay() const { return m_inTheWay; }

    PlayerManager();
    ~PlayerManager() override;

private:
    void Start() override;
    void Update() override;

    /// Nothing is written in this run.
    bool IsWriteRefused() const { return !m_unreadable.empty() || m_openElsewhere; }
    /// Reads the three files; false if none was there, a new game.
    bool Load();
    /// What the start makes of a roulette tutorial that is not done: a new player's game starts over, anyone else's
    /// tutorial is taken as done.
    void KeepOrStartOver();
    void LoadLoadingParameters();
    void InitPlayer();
    static void WriteLocal(SaveFiles::File file);
    static void HoldBack(const std::string& filename);
    void Write(std::vector<SaveFiles::File> group);
    /// Takes in how the writer's writes went.
    void TakeResults();
    void RetryWrites();

    bool saveFlag = false;
    int m_saves = 0;
    bool m_inMoment = false;
    bool m_momentOver = false;
    double m_longestMoment = 0;
    double m_waitingSince = 0;
    SaveWriterOnCaller m_onCaller;
    SaveWriter* m_writer;
    /// The last ticket of each group handed to the writer, by its first file, until the writer is done with it.
    std::map<std::string, std::uint64_t> m_writing;
    std::uint64_t m_tickets = 0;
    /// The groups whose last write failed, by age, which are tried again.
    std::vector<std::vector<SaveFiles::File>> m_unwritten;
    /// Why the last write failed, as the writer saw it.
    std::optional<int> m_failure;
    std::string m_inTheWay;
    std::vector<UnreadableFile> m_unreadable;
    std::set<std::string> m_heldBack;
    bool m_openElsewhere = false;
    bool m_started = false;
    float m_retryCountdown = 0;
    float m_keepCountdown = 0;
};

} // namespace Quorvel::Casino
