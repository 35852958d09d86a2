#include "core/services/player_manager.h"

#include "core/avatar/avatar_look.h"
#include "core/flow/loading_parameters.h"
#include "core/records/wallet.h"
#include "core/time/network_tools.h"
#include "core/util/money.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/text/texts.h"

#include <algorithm>
#include <cerrno>

namespace Quorvel::Casino {
namespace {

const std::string PLAYER_FILE = "playerKWT.dat";
const std::string PREFERENCES_FILE = "preferencesKWT.dat";
const std::string ROULETTE_FILE = "rouletteKWT.dat";
constexpr float RETRY_DELAY = 1;
constexpr float KEEP_DELAY = 1;

int SystemLanguageIndex() {
    const std::string system = Device::SystemLanguage();
    for (int index = 0; index < std::ssize(Texts::LANGUAGES); ++index)
        if (Texts::LANGUAGES[index].substr(0, 2) == system.substr(0, 2)) return index;
    return 0;
}

/// Whether the records hold what no first game brings before its roulette tutorial is done: diamonds, a purchase, the
/// poker tutorial, a claimed challenge, or numbers beyond the tutorial's one spin of its chip on red, which wins.
bool HasPlayed(const PlayerData& data, const RoulettePlayerData& roulette) {
    constexpr std::int64_t chip = Chips::CHIP_VALUE[Chips::CHIP_TUTORIAL_ID];
    const auto above = [](std::int64_t total) { return total > MainDefs::DEFAULT_CHIPS + chip; };
    const std::int64_t spins = std::int64_t(roulette.statsWinsAllTimeEU) + roulette.statsWinsAllTimeUS +
                               roulette.statsLossesAllTimeEU + roulette.statsLossesAllTimeUS;
    return data.diamonds != MainDefs::DEFAULT_DIAMONDS || data.payer || data.amountOfPayments > 0 ||
           data.pokerTutorialDone || data.challengesClaimedCounter > 0 || data.total < MainDefs::DEFAULT_CHIPS ||
           above(data.total) || std::ranges::any_of(data.highestTotal, above) ||
           above(roulette.statisticsLifeTimeHighestTotal) || above(roulette.statsHighestTotalAllTimeEU) ||
           above(roulette.statsHighestTotalAllTimeUS) || spins > 1 ||
           Money::Add(roulette.statsEarnedAllTimeEU, roulette.statsEarnedAllTimeUS) > chip ||
           roulette.statsLostAllTimeEU != 0 || roulette.statsLostAllTimeUS != 0;
}

SaveWriter* chosenWriter = nullptr;

} // namespace

void PlayerManager::WriteThrough(SaveWriter* writer) {
    chosenWriter = writer;
}

PlayerManager::PlayerManager() : m_writer(chosenWriter ? chosenWriter : &m_onCaller) {}

PlayerManager::~PlayerManager() {
    FinishWrites();
    if (m_started) SaveFiles::LetGoOfFolder();
}

void PlayerManager::Start() {
    // 1. The saves, of one copy of the game at a time: a second one on the folder takes nothing from it and writes
    // nothing.
    m_started = true;
    m_openElsewhere = SaveFiles::HoldFolder() == SaveFiles::Hold::Elsewhere;
    if (m_openElsewhere)
        Console::Warning("SAVE> another copy of the game is open on {}; this one reads and writes nothing",
                         Device::DataFolder().string());
    if (!m_openElsewhere && Load()) KeepOrStartOver();
    // 2. What the saves decide for this run, and what the last scene handed over.
    PokerData.tutorial = !Data.pokerTutorialDone;
    Data.SetTimestamp();
    LoadLoadingParameters();
    InitPlayer();

    // 3. The device's language, awake screen and frame rate.
    Preferences.lang = -1;
    SetLanguage();
    Preferences.socialNetworkLoggedIn = -1;
    Device::SetKeepAwake(true);
    Application::SetTargetFrameRate(60);

    // 4. Whatever waits to be written reaches the disk when the game is paused or closed.
    //    A process that ends after it loses nothing that waited for the writer.
    Application::AfterPauseOrQuit().Connect(*this, [this] {
        RetryWrites();
        Save();
        FinishWrites();
    });
}

void PlayerManager::KeepOrStartOver() {
    // A first game left in the middle of the roulette tutorial starts over from nothing. A player whose records show
    // play is never taken for new, whatever the roulette file says, and is not led through the tutorial again for a
    // `tutorial` member that the file lacks or that could not be read.
    if (!RouletteData.tutorial) return;
    const bool abandoned = RouletteData.tutorialStep != 0;
    if (!abandoned && RouletteData.tutorialTaken) return;
    if (HasPlayed(Data, RouletteData)) {
        Console::Warning("SAVE> {} {}, but the saves hold a player who has played; both records are kept, and the "
                         "tutorial is taken as done",
                         ROULETTE_FILE,
                         abandoned ? "is in the middle of the roulette tutorial"
                                   : "does not say whether its tutorial "
                                     "was done");
        RouletteData.tutorial = false;
        RouletteData.tutorialStep = 0;
    } else if (abandoned) {
        StartAfresh(Data);
        RouletteData = {};
    }
}

bool PlayerManager::Load() {
    using SaveFiles::Outcome;
    SaveFiles::BeginRun();
    // A save cut short that the folder lets the game neither complete nor take back: its files are read as completing
    // it would leave them, never the old roulette file beside the new player file, and written as soon as they can be.
    const std::array<std::string, 2> pair{PLAYER_FILE, ROULETTE_FILE};
    std::vector<std::string> unmoved;
    if (!SaveFiles::Recover(pair) && errno != SaveFiles::FOLDER_IN_THE_WAY && errno != SaveFiles::THING_IN_THE_WAY) {
        // What stands in the way of a save's half has said so itself, also where the folder lets nothing move it; the
        // saves beside it are read as they are.
        unmoved = SaveFiles::Unmoved(pair);
        if (SaveFiles::CutShort(pair))
            Console::Warning("SAVE> the last save was cut short and could not be completed{}",
                             unmoved.empty() ? "" : "; it is played on as completed and saved as soon as it can be");
    }
    const auto fileOf = [&unmoved](const std::string& name) {
        return std::ranges::find(unmoved, name) == unmoved.end() ? name : name + ".tmp";
    };
    const std::string playerFile = fileOf(PLAYER_FILE), rouletteFile = fileOf(ROULETTE_FILE);

    // Each of the three is looked at: a file that is missing where others are present may only be away for now, and
    // the present ones are the player's, never to be replaced by fresh ones.
    const SaveFiles::Contents player = SaveFiles::Fetch(playerFile);
    const SaveFiles::Contents preferences = SaveFiles::Fetch(PREFERENCES_FILE);
    const SaveFiles::Contents roulette = SaveFiles::Fetch(rouletteFile);
    if (player.outcome == Outcome::Missing && preferences.outcome == Outcome::Missing &&
        roulette.outcome == Outcome::Missing)
        return false;
    Console::Line("Loading locally");

    // A file that cannot be read is not damaged: it may hold all of the player's progress. None of the three is
    // taken, and nothing is set aside or written, until a start can read them all.
    for (const auto& [name, contents] :
         {std::pair{&playerFile, &player}, {&PREFERENCES_FILE, &preferences}, {&rouletteFile, &roulette}})
        if (contents->outcome == Outcome::Unreadable) {
            SaveFiles::Parse(*name, *contents, {});
            m_unreadable.push_back({*name, contents->error});
        }
    if (!m_unreadable.empty()) return true;

    const Outcome playerOutcome = SaveFiles::Load(playerFile, player, Data);
    SaveFiles::Load(PREFERENCES_FILE, preferences, Preferences);
    // The stake of a spin that is not yet paid was laid from this total; without the player file, from none at hand.
    RouletteData.totalBeside = playerOutcome == Outcome::Missing ? std::int64_t{0} : std::int64_t(Data.total);
    if (playerOutcome == Outcome::Missing)
        Console::Warning("SAVE> {} is missing beside the other saves, which are kept; the general record starts afresh",
                         playerFile);
    const Outcome rouletteOutcome = SaveFiles::Load(rouletteFile, roulette, RouletteData);

    // Leaving the tutorial unfinished wipes the general record, which must not happen to a veteran.
    if (playerOutcome == Outcome::Loaded && rouletteOutcome != Outcome::Loaded) RouletteData.tutorial = false;
    // Without a player file the next start would pass over the two good ones.
    if (playerOutcome == Outcome::Damaged || !unmoved.empty()) SaveData();
    return true;
}

void PlayerManager::LoadLoadingParameters() {
    if (Data.activeGame != -1 && LoadingParameters::activeGame != -1) {
        Data.activeGameCasino = GamesDefs::ID_CASINO_OFFLINE;
        Data.activeGameNumberOfPlayers = LoadingParameters::activeGameNumberOfPlayers;
        Data.activeGameEuropeanTable = LoadingParameters::activeGameEuropeanTable;
    }
    Data.backToTableFlag = std::exchange(LoadingParameters::backToTableFlag, false);
}

void PlayerManager::InitPlayer() {
    if (DataAvatar.avatarName.empty()) DataAvatar.avatarName = MainDefs::DEFAULT_PLAYERS_NAME;
    // The presets last one run, so the selected one starts as what the player wears.
    AvatarRecord::CheckWorn(Data);
    AvatarRecord::StoreInPreset(Data, DataAvatar, DataAvatar.presetSelectedId);
}

void PlayerManager::Update() {
    const auto inside = [](const auto& ring, int pointer) { return pointer >= 0 && pointer < std::ssize(ring); };
    if (inside(Data.sessionTime, Data.sessionTimePointer)) Data.sessionTimeActual += Time::Delta();
    if (inside(Data.highestTotal, Data.highestTotalPointer)) {
        std::int64_t& highest = Data.highestTotal[Data.highestTotalPointer];
        highest = std::max<std::int64_t>(highest, Data.total);
    }

    // Written with whatever is saved next, so that the next start goes on from the time this one reached.
    if (NetworkTools::timeSet && NetworkTools::nowTicks > 0) {
        Data.clockReached = NetworkTools::nowTicks;
        Data.clockBoot = Device::BootId();
        Data.clockBootTicks = Device::SinceBootMilliseconds() * Ticks::PER_MILLISECOND;
    }

    TakeResults();
    if (saveFlag && (!m_inMoment || m_momentOver || Time::SinceStart() - m_waitingSince >= m_longestMoment)) Save();
    if (!m_unwritten.empty() && (m_retryCountdown -= Time::Delta()) <= 0) RetryWrites();
    // A data folder renamed or removed in play is made again at its path and kept within a second, so that a copy of
    // the game started there is told that this one is open.
    if (!IsWriteRefused() && (m_keepCountdown -= Time::Delta()) <= 0) {
        m_keepCountdown = KEEP_DELAY;
        m_writer->KeepFolder();
    }
}

void PlayerManager::Save() {
    saveFlag = m_momentOver = false;
    if (IsWriteRefused()) return;
    ++m_saves;
    Data.SetTimestamp();
    // `total` and the result of a spin that is not yet paid into it must never be of different saves.
    Write({{PLAYER_FILE, SerializeGameData(Data)}, {ROULETTE_FILE, SerializeGameData(RouletteData)}});
    Write({{PREFERENCES_FILE, SerializeGameData(Preferences)}});
}

void PlayerManager::WriteLocal(SaveFiles::File file) {
    PlayerManager* manager = Instance();
    if (manager && !manager->IsWriteRefused() && !manager->m_heldBack.contains(file.name))
        manager->Write({std::move(file)});
}

void PlayerManager::HoldBack(const std::string& filename) {
    if (PlayerManager* manager = Instance()) manager->m_heldBack.insert(filename);
}

void PlayerManager::Write(std::vector<SaveFiles::File> group) {
    m_writing[group.front().name] = ++m_tickets;
    m_writer->Submit(std::move(group), m_tickets);
    TakeResults();
}

void PlayerManager::TakeResults() {
    for (SaveWriter::Result& result : m_writer->TakeResults()) {
        m_failure = result.failure;
        m_inTheWay = std::move(result.inTheWay);
        // A newer text of the group is on its way, and only its result counts.
        const auto writing = m_writing.find(result.group.front().name);
        if (writing == m_writing.end() || writing->second != result.ticket) continue;
        m_writing.erase(writing);
        // The save layer reports a failure; a newer text of a group that failed replaces the one waiting for a retry.
        const bool failedBefore = std::erase_if(
            m_unwritten, [&result](const auto& older) { return older.front().name == result.group.front().name; });
        if (result.written) continue;
        if (!failedBefore) m_retryCountdown = RETRY_DELAY;
        m_unwritten.push_back(std::move(result.group));
    }
}

void PlayerManager::FinishWrites() {
    m_writer->Finish();
    TakeResults();
}

std::optional<int> PlayerManager::WriteFailure() const {
    if (m_unwritten.empty()) return {};
    return m_failure.value_or(EIO);
}

void PlayerManager::RetryWrites() {
    // A group that the writer has a newer text of waits for that one's result.
    for (std::vector<SaveFiles::File>& group : std::vector(m_unwritten))
        if (!m_writing.contains(group.front().name)) Write(std::move(group));
    m_retryCountdown = RETRY_DELAY;
}

void PlayerManager::RemoveSavedData() {
    Preferences = {};
    StartAfresh(Data);
    DataAvatar = {};
    RouletteData = {};
}

void PlayerManager::SetLanguage() {
    int& lang = Preferences.lang;
    if (lang == -1) lang = SystemLanguageIndex();
    Texts::SetLanguage(Texts::LANGUAGES[lang >= 0 && lang < std::ssize(Texts::LANGUAGES) ? lang : 0]);
}

std::int64_t PlayerManager::GetBotMoney() const {
    const bool poorer = Random::Stream("core").Range(0, 2) == 1;
    const float share = Random::Stream("core").Range(0.f, 0.1f);
    return Money::Add(Data.total, std::int64_t(share * float(poorer ? -Data.total : Data.total)));
}

} // namespace Quorvel::Casino
