#pragma once

#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "poker/table/game_controller_poker.h"
#include "support/balances.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino::Poker {

/// The offline table with the player and four computer players, opened at one shape of screen and run for a frame.
class TableOfFive : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    TableOfFive() : GameTest(GetParam()) {
        SetChips(The::Data(), 250'000);
        The::Data().pokerTutorialDone = true;
        Record().tutorial = false;
        LoadingParameters::activeGameNumberOfPlayers = 5;
        LoadingParameters::activeGameCasino = PokerDefs::ID_CARD_BG_OFFLINE;
        scene = Scenes::Load("ScenePoker");
        Step();
        game = scene->Top().FindInChildren<GameControllerPoker>();
    }

    Ref<Scene> scene;
    Ref<GameControllerPoker> game;
};

} // namespace Quorvel::Casino::Poker
