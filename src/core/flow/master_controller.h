#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// Starts the game behind its logo, and shows the loading message during every change of scene.
class MasterController : public Component {
public:
    WIRED(Object, m_splash);
    WIRED(Object, m_loadingMessage);
    WIRED(Object, m_inputBlocker);
    /// Shown in place of the game when a save file cannot be read; `m_unreadableFiles` names the files and why.
    WIRED(Object, m_unreadableMessage);
    WIRED(Label, m_unreadableFiles);
    float m_fadeDuration = 1;
    /// Without it the services run, but no logo is shown and no scene is loaded.
    bool m_runStartUp = true;

    Routine ShowLoadingMessage();
    Routine HideLoadingMessage();
    void SetInputBlocked(bool blocked) { m_inputBlocker->SetActive(blocked); }
    /// Ends the game.
    void PressedClose();

private:
    void Awake() override;
    void Start() override;
    /// The start logo's place for the screen's shape.
    void FitScreen();

    float m_splashX = 0; // At 16:9.

    Routine StartUp();
    Routine ShowUnreadable();
};

} // namespace Quorvel::Casino
