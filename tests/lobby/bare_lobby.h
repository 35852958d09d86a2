/*
 * Test fixture that builds a lobby scene from chosen parts and reaches its objects by path;
 * OpenLobby has to run first, as the other helpers go through the m_lobby it sets.
 */
#pragma once

#include "core/flow/game_manager.h"
#include "lobby/lobby_controller.h"
#include "lobby/scene/lobby_scene.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {

/// The lobby on view and unlocked, with no other feature in it but the given parts.
class BareLobbyTest : public GameTest {
protected:
    using GameTest::GameTest;

    void OpenLobby(LobbyParts parts = {}) {
        // The parts are captured by copy, so the registered builder stays valid after OpenLobby
        // returns.
        Scenes::Register("SceneLobby", [parts](Scene& scene) { BuildLobbyScene(scene, parts); });
        m_lobby = Scenes::Load("SceneLobby")->Top().FindInChildren<LobbyController>();
        The::GameManager().Lobby = m_lobby;
        Run(0.6f);
    }
    Object& Part(std::string_view path) const { return m_lobby->m_canvas->Owner().Child(path); }
    Object& Card(const std::string& game, const std::string& casino) const {
        return Part("Content/" + game + "/Page/Row/" + casino + "/Card");
    }
    void ShowTab(int id) {
        m_lobby->PressedBtnContent(id);
        Run(0.3f);
    }

    Ref<LobbyController> m_lobby;
};

} // namespace Quorvel::Casino
