#include "core/flow/master_controller.h"

#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace Quorvel::Casino {
namespace {

constexpr float MESSAGE_FADE_DURATION = 0.25f;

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
    FitScreen();
    Screen::Reshaped().Connect(*this, &MasterController::FitScreen);
    m_splash->SetAlpha(0).SetActive(m_runStartUp);
    m_loadingMessage->SetActive(false);
    m_unreadableMessage->SetActive(false);
    SetInputBlocked(false);
}

void MasterController::FitScreen() {
    m_splash->SetLocalX(m_splashX + (Screen::Aspect() < 1.34f ? -50 : 0));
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
    std::string files;
    for (const PlayerManager::UnreadableFile& file : The::PlayerManager().Unreadable()) {
        const bool denied = file.error == EACCES || file.error == EPERM;
        files += fmt::format("{}<b>{}</b>\n{}", files.empty() ? "" : "\n", (Device::DataFolder() / file.name).string(),
                             denied ? Texts::Get("save_unreadable_denied")
                                    : Texts::Get("save_unreadable_error", std::strerror(file.error)));
    }
    m_unreadableFiles->SetText(files);
    m_unreadableMessage->SetAlpha(0).SetActive(true);
    co_await Fade(m_unreadableMessage, 0, 1, MESSAGE_FADE_DURATION);
    m_splash->SetActive(false);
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
