#include "core/flow/master_controller.h"

#include "core/defs/aspect_steps.h"
#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/shaping.h"
#include "engine/text/texts.h"
#include "platform/file_system.h"

#include <cerrno>
#include <filesystem>
#include <fmt/format.h>

namespace Quorvel::Casino {
namespace {

constexpr float MESSAGE_FADE_DURATION = 0.25f;

/// Why a save file could not be read, in the player's words, by its `errno` value.
std::string UnreadableCause(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return Texts::Get("save_unreadable_denied");
    case EIO: return Texts::Get("save_unreadable_error");
    case EISDIR: return Texts::Get("save_unreadable_folder");
    case ELOOP: return Texts::Get("save_unreadable_loop");
    // A pipe, a device or a socket, which the game never opens; opening a socket gives ENXIO, and a device without its
    // driver ENODEV.
    case Platform::FileSystem::NOT_A_FILE:
    case ENXIO:
    case ENODEV: return Texts::Get("save_unreadable_not_a_file");
    // A save that is there only as a link, to a disk that is not.
    case ENOENT: return Texts::Get("save_unreadable_away");
    case ENAMETOOLONG: return Texts::Get("save_unreadable_long");
    default: return Texts::Get("save_unreadable_other", std::to_string(error));
    }
}

/// The file that stands where the data folder or a folder above it should be, if one does: then no save can be
/// looked for at all.
std::optional<std::filesystem::path> FileInPlaceOfFolder(const std::filesystem::path& folder) {
    std::filesystem::path path;
    for (const std::filesystem::path& part : folder) {
        path /= part;
        std::error_code failed;
        const std::filesystem::file_status status = std::filesystem::status(path, failed);
        if (failed || !std::filesystem::exists(status)) return std::nullopt;
        if (!std::filesystem::is_directory(status)) return path;
    }
    return std::nullopt;
}

Routine Fade(Ref<Object> object, float from, float to, float duration) {
    return Over(duration, [object, from, to](float u) { object->SetAlpha(SmoothStep(from, to, u)); });
}

/// Loads a scene out of sight and gives its controller, if the game has such a scene.
template <class Controller>
Controller* LoadHidden(std::string_view sceneName) {
    if (!Scenes::IsRegistered(sceneName)) return nullptr;
    Scene& scene = *Scenes::Load(sceneName);
    Controller* controller = scene.Top().FindInChildren<Controller>();
    if (!controller) return nullptr;
    scene.SetHidden(true);
    controller->m_canvas->SetEnabled(false);
    return controller;
}

} // namespace

void MasterController::Awake() {
    m_splashX = m_splash->LocalPosition().x;
    Screen::LayOut(*this, &MasterController::FitScreen);
    m_splash->SetAlpha(0).SetActive(m_runStartUp);
    m_loadingMessage->SetActive(false);
    m_unreadableMessage->SetActive(false);
    m_openElsewhereMessage->SetActive(false);
    m_saveFailing->SetActive(false);
    SetInputBlocked(false);
}

void MasterController::FitScreen() {
    m_splash->SetLocalX(m_splashX + AspectSteps::Now(AspectSteps::Row::StartLogoX));
}

void MasterController::Start() {
    The::GameManager().Master = this;
    if (m_runStartUp) StartRoutine(StartUp());
}

Routine MasterController::StartUp() {
    // 1. The splash, under which the roulette and the lobby are built hidden, one frame apart.
    GameManager& manager = The::GameManager();
    co_await Fade(m_splash, 0, 1, m_fadeDuration);
    Console::Line("MASTER> total: {}", The::Data().total);
    // The game could only play on as if it were new, so it goes no further than saying which file and why.
    if (!The::PlayerManager().Unreadable().empty()) {
        co_await ShowUnreadable();
        co_return;
    }
    if (The::PlayerManager().IsOpenElsewhere()) {
        co_await ShowOpenElsewhere();
        co_return;
    }
    co_await Seconds(0.1f);

    manager.Menu = LoadHidden<RouletteMenuBase>("SceneRoulette");
    co_await NextFrame();
    manager.Lobby = LoadHidden<LobbyBase>("SceneLobby");
    co_await Fade(m_splash, 1, 0, m_fadeDuration);
    m_splash->SetActive(false);

    // 2. The game opens on the roulette's main screen.
    if (!manager.Menu) co_return;
    Scene& roulette = manager.Menu->Owner().GetScene();
    roulette.SetHidden(false);
    Scenes::SetActive(roulette);
    manager.Menu->m_canvas->SetEnabled(true);
    co_await manager.Menu->ShowMainCoroutine();
}

Routine MasterController::ShowUnreadable() {
    // A path is the player's own and may hold anything: each letter is shown as it is, and none is read as a tag.
    const auto entry = [](const std::filesystem::path& path, const std::string& cause) {
        return fmt::format("<b>{}</b>\n{}", Verbatim(path.string()), cause);
    };
    const std::vector<PlayerManager::UnreadableFile>& unreadable = The::PlayerManager().Unreadable();
    const std::filesystem::path folder = Device::DataFolder();
    const bool notFound = std::ranges::any_of(unreadable, [](const auto& file) { return file.error == ENOTDIR; });
    // Every file would say the same, and none of them exists: the folder that should hold them is named once.
    if (const auto inTheWay = notFound ? FileInPlaceOfFolder(folder) : std::nullopt) {
        m_unreadableFiles->SetText(entry(*inTheWay, Texts::Get("save_unreadable_in_the_way")));
        m_unreadableNote->SetText(Texts::Get("save_unreadable_in_the_way_text"));
    } else {
        std::string files;
        for (const PlayerManager::UnreadableFile& file : unreadable)
            files += (files.empty() ? "" : "\n") + entry(folder / file.name, UnreadableCause(file.error));
        m_unreadableFiles->SetText(files);
    }
    m_unreadableMessage->SetAlpha(0).SetActive(true);
    co_await Fade(m_unreadableMessage, 0, 1, MESSAGE_FADE_DURATION);
    m_splash->SetActive(false);
}

Routine MasterController::ShowOpenElsewhere() {
    m_openElsewhereFolder->SetText(fmt::format("<b>{}</b>", Verbatim(Device::DataFolder().string())));
    m_openElsewhereMessage->SetAlpha(0).SetActive(true);
    co_await Fade(m_openElsewhereMessage, 0, 1, MESSAGE_FADE_DURATION);
    m_splash->SetActive(false);
}

namespace {

std::string SaveFailureCause(int error) {
    switch (error) {
    case EWOULDBLOCK: return Texts::Get("save_failing_elsewhere");
    case EROFS: return Texts::Get("save_failing_read_only");
    case EACCES:
    case EPERM: return Texts::Get("save_failing_denied");
    case ENOSPC:
    case EDQUOT: return Texts::Get("save_failing_full");
    case ENOENT:
    case ENOTDIR: return Texts::Get("save_failing_missing");
    case EIO: return Texts::Get("save_failing_disk");
    case SaveFiles::NOT_SEEN: return Texts::Get("save_failing_not_seen");
    case SaveFiles::FOLDER_IN_THE_WAY: return Texts::Get("save_failing_folder_in_the_way");
    case SaveFiles::THING_IN_THE_WAY: return Texts::Get("save_failing_thing_in_the_way");
    default: return Texts::Get("save_failing_error", std::to_string(error));
    }
}

} // namespace

void MasterController::Update() {
    // A failing save is told at once, and the notice goes when saving works again; a new cause only changes its text.
    const std::optional<int> failure = The::PlayerManager().WriteFailure();
    if (failure == m_saveFailure) return;
    const bool told = m_saveFailure.has_value();
    m_saveFailure = failure;
    if (!failure) {
        ShowSaveFailing(false);
        return;
    }
    // Where something stands in a save's way, it is named, so that the player knows what to move.
    const bool inTheWay = *failure == SaveFiles::FOLDER_IN_THE_WAY || *failure == SaveFiles::THING_IN_THE_WAY;
    const std::filesystem::path shown =
        inTheWay ? Device::DataFolder() / The::PlayerManager().InTheWay() : Device::DataFolder();
    m_saveFailingCause->SetText(fmt::format("<b>{}</b>\n{}", Verbatim(shown.string()), SaveFailureCause(*failure)));
    if (!told) ShowSaveFailing(true);
}

void MasterController::ShowSaveFailing(bool shown) {
    if (std::exchange(m_saveFailingShown, shown) == shown) return;
    Console::Line("MASTER> the notice that saving fails is {}", shown ? "shown" : "put away");
    if (shown) {
        m_saveFailing->SetAlpha(0).SetActive(true);
        SetSaveFailingAsking(false);
    }
    // It takes no press while it goes, so a second tap on a button does nothing.
    m_saveFailing->SetBlocksInput(shown);
    m_saveFailingClose->SetInteractable(false);
    m_saveFailingPlayOn->SetInteractable(false);
    RestartRoutine(&MasterController::FadeSaveFailing, shown);
}

Routine MasterController::FadeSaveFailing(bool shown) {
    StopRoutine(&MasterController::CalmSaveFailing);
    co_await Fade(m_saveFailing, m_saveFailing->Alpha(), shown ? 1 : 0, MESSAGE_FADE_DURATION);
    if (!shown) m_saveFailing->SetActive(false);
    // It opened under a finger that may be tapping the table: a tap meant for what was there goes to neither.
    if (shown) co_await CalmSaveFailing(NOTICE_CALM_SECONDS);
}

Routine MasterController::CalmSaveFailing(float calm) {
    m_saveFailingClose->SetInteractable(false);
    m_saveFailingPlayOn->SetInteractable(false);
    co_await Seconds(calm);
    m_saveFailingClose->SetInteractable(true);
    m_saveFailingPlayOn->SetInteractable(true);
}

void MasterController::SetSaveFailingAsking(bool asking) {
    m_saveFailingAsking = asking;
    m_saveFailingNote->SetKey(asking ? "save_failing_close_question" : "save_failing_text");
    // The one that closes the game trades places with the one that plays on, so that a second tap where the first
    // landed never closes it.
    constexpr Vec2 LEFT{-230, -230}, RIGHT{230, -230};
    m_saveFailingClose->At(asking ? RIGHT : LEFT);
    m_saveFailingPlayOn->At(asking ? LEFT : RIGHT);
}

void MasterController::PressedPlayOn() {
    ShowSaveFailing(false);
}

void MasterController::PressedCloseFromNotice() {
    if (m_saveFailingAsking) return PressedClose();
    Console::Line("MASTER> the notice asks whether to close the game");
    SetSaveFailingAsking(true);
    RestartRoutine(&MasterController::CalmSaveFailing, QUESTION_CALM_SECONDS);
}

void MasterController::PressedClose() {
    Application::Quit();
}

Routine MasterController::ShowLoadingMessage() {
    m_loadingMessage->SetActive(true);
    co_await Fade(m_loadingMessage, 0, 1, MESSAGE_FADE_DURATION);
}

Routine MasterController::HideLoadingMessage() {
    co_await Fade(m_loadingMessage, 1, 0, MESSAGE_FADE_DURATION);
    m_loadingMessage->SetActive(false);
}

} // namespace Quorvel::Casino
