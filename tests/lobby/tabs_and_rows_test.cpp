#include "bare_lobby.h"
#include "engine/ui/label.h"
#include "lobby/cards/lobby_card.h"
#include "lobby/rows/lobby_rows.h"
#include "lobby/rows/row_scrollbar.h"
#include "lobby/shop_tab.h"
#include "lobby/tabs/lobby_tabs.h"
#include "support/balances.h"

namespace Quorvel::Casino {
namespace {

using LobbyTabsTest = BareLobbyTest;

TEST_F(LobbyTabsTest, APressDuringASlideCompletesItAndStartsTheNext) {
    OpenLobby();
    // The second press comes five frames into the first slide. The last pair presses the tab that
    // is already on its way.
    for (const auto [first, second] : {std::pair{3, 1}, {4, 1}, {2, 2}}) {
        m_lobby->PressedBtnContent(first);
        Step(5);
        ShowTab(second);

        const Lobby::LobbyTabs& tabs = *m_lobby->tabs;
        EXPECT_EQ(m_lobby->SelectedScreen(), second);
        // Exact equality, since a finished slide has to land on its target and not just near it.
        EXPECT_EQ(tabs.contentBtn->AnchoredPosition().x, tabs.contentBtnItems[second]->AnchoredPosition().x);
        EXPECT_EQ(tabs.content[second]->AnchoredPosition().x, 0);
        // A canvas left enabled by the interrupted slide would fail here.
        for (int id = 0; id < std::ssize(tabs.content); ++id)
            EXPECT_EQ(tabs.content[id]->Get<Canvas>().IsEnabled(), id == second) << id;
    }
}

TEST_F(LobbyTabsTest, OnlyTheShownTabHasItsLabelLit) {
    OpenLobby();
    for (const int shown : {LobbyController::ID_POKER, LobbyController::ID_SHOP}) {
        ShowTab(shown);
        Run(0.3f);
        for (int id = 0; id < std::ssize(m_lobby->tabs->contentBtnItemsText); ++id)
            EXPECT_EQ(m_lobby->tabs->contentBtnItemsText[id]->GetColor() == WHITE, id == shown) << shown << " " << id;
    }
}

TEST_F(LobbyTabsTest, TheLockStopsTabsDragsScreensAndTheWayBack) {
    // Set before the lobby opens, so that there is a table to go back to.
    The::Data().activeGame = GamesDefs::ID_GAME_ROULETTE;
    OpenLobby();
    ShowTab(LobbyController::ID_POKER);
    m_lobby->DisableScrollAndPress();
    for (const char* button : {"Tabs/Slots", "TopBar/Settings", "TopBar/BackToTable"}) {
        Tap(Part(button));
        EXPECT_FALSE(m_lobby->IsInTransition()) << button;
    }
    Drag(Card("Poker", "London"), {-200, 0});
    Run(0.3f);
    EXPECT_EQ(m_lobby->SelectedScreen(), LobbyController::ID_POKER);
    // The drag of 200 would have moved the row if the lock had let it through.
    EXPECT_EQ(m_lobby->rows->GameScreenShiftX(GamesDefs::ID_GAME_POKER), 0);
}

TEST_F(LobbyTabsTest, ABadgeThatIsRaisedWhileItShrinksStays) {
    OpenLobby();
    const Object& badge = Part("Tabs/Shop/Badge");
    // 0 starts the badge shrinking and 5 arrives four frames later. The end of the old shrink must
    // not hide the raised badge.
    for (const int count : {2, 0, 5}) {
        m_lobby->SetNotificationCount(LobbyController::ID_SHOP, 1, 0, count);
        Step(4);
    }
    Run(0.5f);
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(badge.Scale().x, 1);
    EXPECT_EQ(badge.Child(0).Get<Label>().Text(), "5");

    // Takes 9 from 5, which stops at 0, so the badge goes away.
    m_lobby->SetNotificationCount(LobbyController::ID_SHOP, 1, -1, 9);
    Run(0.3f);
    EXPECT_FALSE(badge.IsActiveSelf());
}

TEST_F(LobbyTabsTest, CardsFollowTheChipsWhenATabIsReachedAndWhenTheLobbyIsShown) {
    The::RouletteData().tutorial = false;
    OpenLobby();
    const LobbyCard& kuwait = Card("Roulette", "Kuwait").Get<LobbyCard>();
    EXPECT_TRUE(kuwait.glow->IsActiveSelf());

    m_lobby->PressedBtnContent(LobbyController::ID_ROULETTE);
    // The chips change while the tab is still sliding in, so the card must be updated on arrival.
    // 9,999 is one short of Kuwait's 10,000.
    SetChips(The::Data(), 9'999);
    Run(0.3f);
    EXPECT_TRUE(kuwait.IsLocked());
    EXPECT_FALSE(kuwait.glow->IsActiveSelf());

    SetChips(The::Data(), 10'000);
    // No frame runs before the checks, so the coroutine has to refresh the cards before its first
    // wait.
    m_lobby->StartRoutine(m_lobby->ShowLobbyCoroutine());
    EXPECT_FALSE(kuwait.IsLocked());
    EXPECT_TRUE(kuwait.glow->IsActiveSelf());
}

TEST_F(LobbyTabsTest, ACardLeftInMidFlipEndsFaceUp) {
    OpenLobby();
    ShowTab(LobbyController::ID_BLACKJACK);
    LobbyCard& card = Card("Blackjack", "Offline").Get<LobbyCard>();
    card.PressedBtnInfo();
    Step(3);
    // The second press lands three frames into the flip, and leaving the tab then cuts the
    // animation off. The card must not stay half turned or half faded.
    card.PressedBtnInfo();
    m_lobby->PressedBtnContent(LobbyController::ID_SHOP);
    Run(1);
    EXPECT_TRUE(card.frontSide->IsActiveSelf());
    EXPECT_EQ(card.frontSide->Alpha(), 1);
    EXPECT_FALSE(card.backSide->IsActiveSelf());
    EXPECT_EQ(card.Owner().Flip().y, 0);
}

// Stands in for the shop so that a test can change what it offers while the lobby runs.
class OfferingShop : public ShopTab {
public:
    ShopStripItems items{.specialOffer = true, .dailyReward = true, .piggyBank = true};
    int reselected = 0;

    ShopStripItems StripItems() const override { return items; }
    // Worked out from items at each call: with the first purchase bonus the strip may go down to
    // -495, without it only to 0.
    StripLimits GetShopLimits() const override { return {715, items.firstPurchaseBonus ? -495.f : 0}; }
    void SetOverlaysIAPs() override {}
    void ForcedNavigationItemReselect() override { ++reselected; }
};

TEST_F(LobbyTabsTest, TheShopStripFollowsTheShopsItems) {
    Ref<OfferingShop> shop;
    OpenLobby({[&](const LobbyMounts& mounts) { shop = mounts.lobby.Owner().Add<OfferingShop>(); }});
    Lobby::LobbyRows& rows = *m_lobby->rows;
    EXPECT_TRUE(rows.shopItemsContainer[2]->IsActiveSelf());

    // Dragging 800 stops at the limit of 715, and pressing item 1 keeps the strip there. Item 2
    // brings it back to 0.
    Drag(Part("Content/Shop/Page"), {800, 0});
    rows.ClickOnShopItem(1);
    EXPECT_EQ(rows.ShopScreenShiftX(), 715);
    rows.ClickOnShopItem(2);
    EXPECT_EQ(rows.ShopScreenShiftX(), 0);

    shop->items.firstPurchaseBonus = true;
    Drag(Part("Content/Shop/Page"), {-800, 0});
    EXPECT_EQ(rows.ShopScreenShiftX(), -495);
    // This also clears the bonus, so the strip's -495 is now outside its limits and has to return
    // to 0.
    shop->items = {.dailyReward = true};
    rows.ForcedShopScreenShiftX();
    rows.SetShopItemsContainer(false);
    ShowTab(LobbyController::ID_SLOTS);
    ShowTab(LobbyController::ID_SHOP);
    EXPECT_EQ(rows.ShopScreenShiftX(), 0);
    EXPECT_TRUE(rows.shopItemsContainer[0]->IsActiveSelf());
    EXPECT_FALSE(rows.shopItemsContainer[2]->IsActiveSelf());
    // Counts returns to the shop tab: one, after the visit to the slots.
    EXPECT_EQ(shop->reselected, 1);
}

class SmallWindowTest : public BareLobbyTest {
protected:
    SmallWindowTest() : BareLobbyTest({800, 600}) {}
};

TEST_F(SmallWindowTest, ADragMovesTheRowInCanvasUnitsAndLightsItsScrollbar) {
    OpenLobby();
    ShowTab(LobbyController::ID_ROULETTE);
    const Object& scrollbar = m_lobby->rows->gameScrollbar[0]->Owner();
    Run(1);
    EXPECT_EQ(scrollbar.Alpha(), 0.25f);

    Drag(Card("Roulette", "London"), {-100, 0});
    // In an 800 by 600 window 100 pixels are 125 canvas units. A row moved by raw pixels would
    // stop at -100.
    EXPECT_NEAR(m_lobby->rows->gameItems[0]->LocalPosition().x, -125, 0.1f);
    EXPECT_EQ(scrollbar.Alpha(), 0.4f);
    // The scrollbar brightens from 0.25 to 0.4 for a drag, fades back within a second, and
    // vanishes when its tab is left.
    Run(1);
    EXPECT_EQ(scrollbar.Alpha(), 0.25f);
    ShowTab(LobbyController::ID_POKER);
    Run(0.3f);
    EXPECT_EQ(scrollbar.Alpha(), 0);
}

} // namespace
} // namespace Quorvel::Casino
