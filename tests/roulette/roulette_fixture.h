#pragma once

#include "kit/buttons.h"
#include "roulette/roulette_controller.h"
#include "roulette_table/table/layout_script.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {

/// The roulette scene of a player who has played the tutorial. Prepare the records, then `Open` it.
class RouletteTest : public GameTest {
protected:
    explicit RouletteTest(Vec2 screenPixels = {1920, 1080}) : GameTest(screenPixels) {
        The::RouletteData().tutorial = false;
    }

    void Open() {
        m_scene = Scenes::Load("SceneRoulette");
        m_game = m_scene->Top().FindInChildren<Roulette::RouletteController>();
        Run(2);
    }

    /// The betting table, which the controller sees only through what the round asks of it.
    RouletteTable::LayoutScript& Table() const { return m_game->Owner().Get<RouletteTable::LayoutScript>(); }

    Object& Part(const std::string& path) const { return m_scene->Top().Child("Roulette/" + path); }

    void Bet(int chipId, int position) {
        The::RouletteData().selectedChipId = chipId;
        Table().CreateBet(position);
        Run(0.1f);
    }

    void SpinUntilNumber() {
        m_game->PressedBtnSpin();
        ASSERT_TRUE(RunUntil([] { return The::RouletteData().newWinningNumber != -1; }));
    }

    void FinishRound() {
        ASSERT_TRUE(RunUntil([this] { return m_game->IsBtnReady(); }));
        Run(0.5f);
    }

    Ref<Scene> m_scene;
    Ref<Roulette::RouletteController> m_game;
};

} // namespace Quorvel::Casino
