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
    /// What the notice asks of the player, and its two buttons, which trade places once closing the game is asked.
    WIRED(Label, m_saveFailingNote);
    WIRED(Object, m_saveFailingClose);
    WIRED(Object, m_saveFailingPlayOn);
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
    /// From the notice of failing saves, the game closes only once the player has been asked whether it should.
    void PressedCloseFromNotice();

    /// How long the notice of failing saves, which opens by itself wherever the player may be tapping, takes no tap
    /// once it has faded in; and the buttons once they have traded places.
    static constexpr float NOTICE_CALM_SECONDS = 1;
    static constexpr float QUESTION_CALM_SECONDS = 0.5f;

private:
    void Awake() override;
    void Start() override;
    /// The start logo's place for the screen's shape.
    void FitScreen();

    float m_splashX = 0; // At 16:9.

    void Update() override;

    Routine StartUp();
    Routine ShowUnreadable();
    Routine ShowOpenElsewhere();
    void ShowSaveFailing(bool shown);
    Routine FadeSaveFailing(bool shown);
    /// The notice as it tells, or as it asks whether to close the game, its buttons resting for `calm` seconds.
    void SetSaveFailingAsking(bool asking);
    Routine CalmSaveFailing(float calm);

    /// The cause of failing saves that the notice names; none while saving works.
    std::optional<int> m_saveFailure;
    bool m_saveFailingShown = false;
    bool m_saveFailingAsking = false;
};

} // namespace Quorvel::Casino
