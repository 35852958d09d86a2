/*
 * Slides a lobby screen in and out and gives control back to the lobby. `Initialize` must run
 * before `Open`, since it finds the canvas and stores the lobby. Opening and closing share
 * `m_slide`, so starting one replaces the other, and `m_closing` tells which was last.
 */
#include "lobby/lobby_screen_controller.h"

#include "core/audio/sound.h"
#include "core/flow/screen_slide.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

void LobbyScreenController::Initialize(LobbyController& lobbyController) {
    m_closeButton->onClick.Connect(*this, &LobbyScreenController::OnCloseButtonClicked);
    m_lobbyController = lobbyController;
    m_canvas = Owner().FindInParents<Canvas>();
    OnScreenLoaded();
}

void LobbyScreenController::OnCloseButtonClicked() {
    // Keeps `OnScreenClosed` from running again on further presses during the slide.
    if (m_closing) return;
    OnScreenClosed();
    Close(true);
}

void LobbyScreenController::Open(bool isLoaded) {
    RestartRoutine(m_slide, OpenCoroutine(isLoaded));
}

void LobbyScreenController::Close(bool unloadAfterClosing) {
    if (!m_closing) RestartRoutine(m_slide, CloseCoroutine(unloadAfterClosing));
}

Routine LobbyScreenController::OpenCoroutine(bool isLoaded) {
    m_closing = false;
    m_canvas->Owner().SetBlocksInput(true);
    Place(0);
    if (isLoaded) {
        co_await m_lobbyController->HideLobbyCoroutine();
        m_canvas->SetEnabled(true);
    }
    Sound::Play(*this, "ui/open");
    co_await SlideCoroutine(1);
}

Routine LobbyScreenController::CloseCoroutine(bool unloadAfterClosing) {
    m_closing = true;
    m_canvas->Owner().SetBlocksInput(false);
    Sound::Play(*this, "ui/close");
    co_await SlideCoroutine(0);
    m_canvas->SetEnabled(false);

    // The lobby is awaited within `m_slide`, so `IsClosed` turns true only once the lobby is back.
    LobbyController& lobby = *m_lobbyController;
    co_await lobby.ReturnFromScreenCoroutine();
    if (!unloadAfterClosing) co_return;

    // The lobby lets go of the screen and its own scene becomes active before this screen's scene
    // is unloaded.
    lobby.CurrentLobbyScreen = nullptr;
    Scenes::SetActive(lobby.Owner().GetScene());
    Scenes::Unload(Owner().GetScene());
}

// Starts from the present position: a screen closed at 0.4 slides from 0.4 to 0 without a jump.
Routine LobbyScreenController::SlideCoroutine(float to) {
    return Over(m_slideSpeed, [this, from = m_shown, to](float share) { Place(SmoothStep(from, to, share)); });
}

void LobbyScreenController::Place(float shown) {
    m_shown = shown;
    PlaceSlidingParts(m_topBar.Get(), m_content.Get(), m_bottomBar.Get(), shown);
    if (m_backdrop) m_backdrop->SetAlpha(shown);
}

} // namespace Quorvel::Casino
