#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"

#include <optional>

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
    /// Shown in place of the game when another copy of it plays on the data folder; `m_openElsewhereFolder` says
    /// which.
    WIRED(Object, m_openElsewhereMessage);
    WIRED(Label, m_openElsewhereFolder);
    /// Over whatever shows, from the first save that fails until saving works again; `m_saveFailingCause` names the
    /// folder and why.
    WIRED(Object, m_saveFailing);
    WIRED(Label, m_saveFailingCause);
    /// What the player can do about it.
    WIRED(Label, m_unreadableNote);
    float m_fadeDuration = 1;
    /// Without it the services run, but no logo is shown and no scene is loaded.
    bool m_runStartUp = true;

    Routine ShowLoadingMessage();
    Routine HideLoadingMessage();
    void SetInputBlocked(bool blocked) { m_inputBlocker->SetActive(blocked); }
    /// Ends the game.
    void PressedClose();
    /// Puts the notice of failing saves away until saving has worked again.
    void PressedPlayOn();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine StartUp();
    Routine ShowUnreadable();
    Routine ShowOpenElsewhere();
    void ShowSaveFailing(bool shown);
    Routine FadeSaveFailing(bool shown);

    /// The cause of failing saves that the notice names; none while saving works.
    std::optional<int> m_saveFailure;
    bool m_saveFailingShown = false;
};

} // namespace Quorvel::Casino
