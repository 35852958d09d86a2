#include "bare_lobby.h"
#include "engine/scene/screen.h"
#include "lobby/cards/lobby_card.h"
#include "lobby/rows/lobby_rows.h"
#include "lobby/rules/lobby_tabs_defs.h"

namespace Quorvel::Casino {
namespace {

class LobbyRowsLayout : public BareLobbyTest, public testing::WithParamInterface<Vec2> {
protected:
    LobbyRowsLayout() : BareLobbyTest(GetParam()) {}

    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float SLACK = 0.001f;
        return inner.min.x >= outer.min.x - SLACK && inner.max.x <= outer.max.x + SLACK &&
               inner.min.y >= outer.min.y - SLACK && inner.max.y <= outer.max.y + SLACK;
    }
};

// A new player sees four locked casinos and the offline one, the only one to play: a tab opens with every card whole
// on the screen, the offline card's Play button with it. Scrolled to the far end, a card that the screen's edge cuts
// is the one under the overlay that scrolls the row back.
TEST_P(LobbyRowsLayout, ATabOpensWithEveryCardWholeAndACutCardIsShaded) {
    OpenLobby();
    const Vec2 half = Screen::WorldSize() / 2.f;
    const Rect screen{-half, half};
    constexpr std::array CASINOS{"MonteCarlo", "Kuwait", "London", "LasVegas", "Offline"};
    for (const auto& [tab, game] : {std::pair{LobbyController::ID_ROULETTE, "Roulette"},
                                    {LobbyController::ID_POKER, "Poker"},
                                    {LobbyController::ID_BLACKJACK, "Blackjack"}}) {
        ShowTab(tab);
        Run(0.5f);
        for (const char* casino : CASINOS)
            EXPECT_TRUE(Inside(Card(game, casino).WorldRect(), screen)) << game << " " << casino << " at rest";
        const Object& play = Card(game, "Offline").Child("Front/Open/Play");
        EXPECT_TRUE(play.IsActiveInHierarchy()) << game;
        EXPECT_TRUE(Inside(play.WorldRect(), screen)) << game;

        ASSERT_TRUE(m_lobby->rows->ClickOnGameItem(LobbyTabsDefs::GameOfTab(tab), 1));
        Run(0.5f);
        for (const char* casino : CASINOS) {
            const LobbyCard& card = Card(game, casino).Get<LobbyCard>();
            EXPECT_TRUE(Inside(card.Owner().WorldRect(), screen) || (card.overlay && card.overlay->IsActiveSelf()))
                << game << " " << casino << " scrolled";
        }
        EXPECT_TRUE(Inside(play.WorldRect(), screen)) << game << " scrolled";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyRowsLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
