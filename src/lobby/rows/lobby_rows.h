#pragma once

#include "core/defs/games_defs.h"
#include "engine/scene/component.h"
#include "lobby/rules/strips.h"

namespace Quorvel::Casino {

class LobbyCard;
class ShopTab;

namespace Lobby {

class LobbyTabs;
class RowScrollbar;

/// The strips that the player drags sideways: the shop's, and each game's row of cards.
class LobbyRows : public Component {
public:
    static constexpr float DURATION_MOVE_SHOP_ITEMS = 0.25f;

    WIRED(LobbyTabs, tabs);
    /// By game.
    std::array<Ref<Object>, GamesDefs::TOTAL_GAMES> gameItems;
    std::array<Ref<RowScrollbar>, GamesDefs::TOTAL_GAMES> gameScrollbar;
    WIRED(RowScrollbar, shopScrollbar);
    std::array<Ref<Object>, 4> shopItemsContainer;

    float ShopScreenShiftX() const { return shopScreenShiftX; }
    float GameScreenShiftX(int gameId) const { return gameScreenShiftX[gameId]; }

    void Reset();

    /// Pointer positions are in canvas units, so a drag feels the same in any window.
    void BeginDrag(float pointerX);
    void Drag(float pointerX);
    void EndDrag() { dragFlag = false; }

    /// Item 1 scrolls a row from its left end to its right, and item 0 back. Tells whether the row moves.
    bool ClickOnGameItem(int gameId, int id) { return ScrollRow(gameId, id, true); }
    void ClickOnGameItemInstant(int gameId, int id) { ScrollRow(gameId, id, false); }
    void ClickOnShopItem(int id);
    void ForcedShopScreenShiftX();
    void SetShopItemsContainer(bool instant);

    void CheckTotalForEntryToCasinos();
    void SetGamesCardsOverlay(int gameId);
    void SetGamesCardsSpecialOfferGlow(int gameId);
    /// Turns the cards of that tab face up.
    void HideCardInfo(int oldScreenId);

private:
    void Awake() override;
    void Update() override;

    bool IsOnView(int gameId) const;
    ShopStripItems ShopItems() const;
    StripLimits ShopLimits() const;
    bool ShopScrolls() const;
    void ShopMoved(bool tweened);
    void RefreshShopOverlays();
    bool ScrollRow(int gameId, int id, bool tweened);
    void RowMoved(int gameId, bool tweened);

    Ref<ShopTab> m_shopController;
    std::array<std::vector<Ref<LobbyCard>>, GamesDefs::TOTAL_GAMES> gameItemsCards;
    std::array<float, GamesDefs::TOTAL_GAMES> gameScreenShiftX{};
    float shopScreenShiftX = 0;
    float lobbyScreenShiftX = 0;
    float pointerPosX = 0;
    float m_upkeepIn = 0;
    bool dragFlag = false;
};

} // namespace Lobby
} // namespace Quorvel::Casino
