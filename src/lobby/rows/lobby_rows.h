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

    float ShopScreenShiftX() const { return m_shopScreenShiftX; }
    float GameScreenShiftX(int gameId) const { return m_gameScreenShiftX[gameId]; }

    void Reset();

    /// Pointer positions are in canvas units, so a drag feels the same in any window.
    void BeginDrag(float pointerX);
    void Drag(float pointerX);
    void EndDrag() { m_dragFlag = false; }

    /// Item 1 scrolls a row from its left end to its right, and item 0 back. Tells whether the row moves.
    bool ClickOnGameItem(int gameId, int id, bool instant = false);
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
    void RowMoved(int gameId, bool tweened);

    Ref<ShopTab> m_shop;
    std::array<std::vector<Ref<LobbyCard>>, GamesDefs::TOTAL_GAMES> m_cards;
    std::array<float, GamesDefs::TOTAL_GAMES> m_gameScreenShiftX{};
    float m_shopScreenShiftX = 0;
    float m_lobbyScreenShiftX = 0;
    float m_pointerPosX = 0;
    float m_upkeepIn = 0;
    bool m_dragFlag = false;
};

} // namespace Lobby
} // namespace Quorvel::Casino
