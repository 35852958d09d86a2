#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Button;
class Canvas;
} // namespace Quorvel

namespace Quorvel::Casino {

class LobbyController;

/// The base of the screens that take the lobby's place, each in a scene named "Scene" and the screen's name.
/// `AddLobbyScreenFrame` builds the parts that they have in common.
class LobbyScreenController : public Component {
public:
    float m_slideSpeed = 0.5f;
    /// The parts that slide; each rests at the anchored position (0, 0).
    Ref<Object> m_topBar;
    Ref<Object> m_content;
    Ref<Object> m_bottomBar;
    /// Fades while they slide.
    Ref<Object> m_backdrop;
    WIRED(Button, m_closeButton);

    void Initialize(LobbyController& lobbyController);
    /// `isLoaded` is for a screen that was closed without unloading: the lobby is hidden first.
    void Open(bool isLoaded);
    void Close(bool unloadAfterClosing);
    void ReloadScreen() { OnScreenReloaded(); }

    Canvas& GetCanvas() const { return *m_canvas; }
    /// From `Close` until the screen is opened again.
    bool IsClosing() const { return m_closing; }
    /// The lobby is back in its place.
    bool IsClosed() const { return m_closing && !m_slide.IsRunning(); }

protected:
    /// Before the screen is first seen.
    virtual void OnScreenLoaded() {}
    /// At the press of the close button, before the slide. The lobby's counters and back-to-table button are
    /// refreshed afterwards without being asked.
    virtual void OnScreenClosed() {}
    virtual void OnScreenReloaded() {}

    void OnCloseButtonClicked();
    Routine OpenCoroutine(bool isLoaded);
    Routine CloseCoroutine(bool unloadAfterClosing);

    Ref<LobbyController> m_lobbyController;
    Ref<Canvas> m_canvas;

private:
    void Place(float shown);
    Routine SlideCoroutine(float to);

    RoutineHandle m_slide;
    float m_shown = 0;
    bool m_closing = false;
};

} // namespace Quorvel::Casino
