/*
 * Turns drags and clicks into shifts of the shop's strip and the games' rows, then brings
 * scrollbars and card overlays in line. DragAction works out a dragged shift, and RowMoved or
 * ShopMoved passes it on. The shift fields hold the target at once, even while a tween is still
 * catching up. Rows are moved here, but for the shop only the shift is kept, which
 * ShopScreenShiftX() gives out. Awake must have collected the cards before Reset uses them.
 */
#include "lobby/rows/lobby_rows.h"

#include "core/defs/slot_machines.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "lobby/cards/lobby_card.h"
#include "lobby/rows/row_scrollbar.h"
#include "lobby/rules/casino_facts.h"
#include "lobby/shop_tab.h"
#include "lobby/tabs/lobby_tabs.h"

namespace Quorvel::Casino::Lobby {
namespace {

constexpr float DRAG_GAIN = 1.25f;
constexpr float UPKEEP_PERIOD = 0.1f;

StripLimits RowLimits(int gameId) {
    return gameId == GamesDefs::ID_GAME_SLOTS ? GamesController::GetSlotsLimits(MACHINE_COUNT)
                                              : GamesController::GetGameLimits();
}

} // namespace

// The cards keep the order in which FindAllInChildren returns them, and the overlay and glow
// methods take that order as the places in the row.
void LobbyRows::Awake() {
    m_shopController = Owner().Find<ShopTab>();
    for (int game = 0; game < GamesDefs::TOTAL_GAMES; ++game)
        for (LobbyCard* card : gameItems[game]->FindAllInChildren<LobbyCard>()) gameItemsCards[game].push_back(card);
}

void LobbyRows::Reset() {
    shopScreenShiftX = lobbyScreenShiftX = 0;
    SetShopItemsContainer(true);
    shopScrollbar->Reset(ShopLimits().Share(0));
    RefreshShopOverlays();
    for (int game = 0; game < GamesDefs::TOTAL_GAMES; ++game) {
        gameScreenShiftX[game] = 0;
        gameItems[game]->SetLocalX(0);
        gameScrollbar[game]->Reset(0);
        SetGamesCardsOverlay(game);
        SetGamesCardsSpecialOfferGlow(game);
    }
}

void LobbyRows::Update() {
    if ((m_upkeepIn -= Time::Delta()) > 0) return;
    m_upkeepIn = UPKEEP_PERIOD;
    shopScrollbar->Upkeep(tabs->SelectedScreen() == LobbyTabsDefs::ID_SHOP && ShopScrolls(), dragFlag);
    for (int game = 0; game < GamesDefs::TOTAL_GAMES; ++game) gameScrollbar[game]->Upkeep(IsOnView(game), dragFlag);
}

void LobbyRows::BeginDrag(float pointerX) {
    pointerPosX = pointerX;
    dragFlag = true;
}

void LobbyRows::Drag(float pointerX) {
    if (!dragFlag) return;
    // The exchange stores the new pointer position and yields the old one, so a call adds only the
    // movement since the last. From 400 to 440 the step is 40 * 1.25 = 50.
    const float step = (pointerX - std::exchange(pointerPosX, pointerX)) * DRAG_GAIN;
    if (step == 0) return;

    const int tab = tabs->SelectedScreen();
    if (tab == LobbyTabsDefs::ID_SHOP) {
        DragAction(tab, step, ShopLimits(), shopScreenShiftX, lobbyScreenShiftX);
        ShopMoved(false);
        RefreshShopOverlays();
    } else {
        const int game = LobbyTabsDefs::GameOfTab(tab);
        DragAction(tab, step, RowLimits(game), gameScreenShiftX[game], lobbyScreenShiftX);
        RowMoved(game, false);
    }
    CheckTotalForEntryToCasinos();
}

bool LobbyRows::ScrollRow(int gameId, int id, bool tweened) {
    const StripLimits limits = RowLimits(gameId);
    float& shift = gameScreenShiftX[gameId];
    // A row scrolls only from the exact opposite end, so a half-dragged one stays put. The exact
    // float comparison works because DragAction's clamps store the limit itself. With limits 0 and
    // -340, item 1 needs a shift of 0 and leaves -340.
    if (limits.left == limits.right || shift != (id == 1 ? limits.left : limits.right)) return false;
    shift = id == 1 ? limits.right : limits.left;
    RowMoved(gameId, tweened);
    return true;
}

void LobbyRows::RowMoved(int gameId, bool tweened) {
    const float shift = gameScreenShiftX[gameId];
    Object& row = *gameItems[gameId];
    // An older tween would go on moving the row against the new shift.
    Tweens::Kill(row);
    if (tweened)
        TweenLocalMoveX(row, shift, DURATION_MOVE_SHOP_ITEMS).SetEase(Ease::OutCubic);
    else
        row.SetLocalX(shift);
    gameScrollbar[gameId]->Moved(RowLimits(gameId).Share(shift), tweened);
    SetGamesCardsOverlay(gameId);
}

void LobbyRows::ClickOnShopItem(int id) {
    const float left = ShopLimits().left;
    // Scrolls back only from exactly the left limit, and only if that limit is not 0. With the
    // first purchase bonus on offer, items 0 and 1 respond; without it, those from 2 up.
    if (left == 0 || shopScreenShiftX != left || (id < 2) != ShopItems().firstPurchaseBonus) return;
    shopScreenShiftX = 0;
    ShopMoved(true);
    RefreshShopOverlays();
}

void LobbyRows::ForcedShopScreenShiftX() {
    // Pulls the shift in when it lies beyond the right limit: -500 with a limit of -340 becomes
    // -340, while -200 stays.
    shopScreenShiftX = std::max(shopScreenShiftX, ShopLimits().right);
    ShopMoved(true);
}

void LobbyRows::SetShopItemsContainer(bool instant) {
    const Ref<Object> chosen = shopItemsContainer[ShopContainerFor(ShopItems())];
    for (const Ref<Object>& container : shopItemsContainer) {
        const bool shown = container == chosen;
        // Stops a fade left from an earlier call, which would pull the alpha the other way. A
        // container that fades out stays active until its tween completes.
        Tweens::Kill(*container);
        if (instant)
            container->SetAlpha(shown).SetActive(shown);
        else if (shown)
            TweenAlpha(container->SetActive(true), 1, DURATION_MOVE_SHOP_ITEMS);
        else
            TweenAlpha(*container, 0, DURATION_MOVE_SHOP_ITEMS).OnComplete(*container, [container] {
                container->SetActive(false);
            });
    }
}

// Without a shop tab nothing counts as on offer, which leads to container 0 and a hidden
// scrollbar.
ShopStripItems LobbyRows::ShopItems() const {
    return m_shopController ? m_shopController->StripItems() : ShopStripItems{};
}

StripLimits LobbyRows::ShopLimits() const {
    return m_shopController ? m_shopController->GetShopLimits() : StripLimits{};
}

bool LobbyRows::ShopScrolls() const {
    const ShopStripItems items = ShopItems();
    return items.specialOffer || items.firstPurchaseBonus;
}

void LobbyRows::ShopMoved(bool tweened) {
    shopScrollbar->Moved(ShopLimits().Share(shopScreenShiftX), tweened, ShopScrolls());
}

void LobbyRows::RefreshShopOverlays() {
    if (m_shopController) m_shopController->SetOverlaysIAPs();
}

bool LobbyRows::IsOnView(int gameId) const {
    return tabs->SelectedScreen() == LobbyTabsDefs::TabOfGame(gameId);
}

void LobbyRows::CheckTotalForEntryToCasinos() {
    for (const auto& row : gameItemsCards)
        for (const auto& card : row) card->CheckTotalForEntry();
}

void LobbyRows::SetGamesCardsOverlay(int gameId) {
    // A row off view is left as it is, so its overlays need another call once its tab is selected.
    if (!IsOnView(gameId) || gameId == GamesDefs::ID_GAME_SLOTS) return;
    const auto& cards = gameItemsCards[gameId];
    // At shift 0 the last card is the cut-off one; any other shift makes it the first. The row
    // must hold at least one card for back() and front().
    const Ref<LobbyCard> cutOff = gameScreenShiftX[gameId] == 0 ? cards.back() : cards.front();
    for (const auto& card : cards) card->SetOverlay(card == cutOff);
}

void LobbyRows::SetGamesCardsSpecialOfferGlow(int gameId) {
    if (!IsOnView(gameId)) return;
    for (int place = 0; const auto& card : gameItemsCards[gameId]) card->SetGlow(IsSpecialOffer(gameId, place++));
}

void LobbyRows::HideCardInfo(int oldScreenId) {
    // GameOfTab would turn the shop's 0 into -1, outside the array.
    if (oldScreenId <= LobbyTabsDefs::ID_SHOP) return;
    for (const auto& card : gameItemsCards[LobbyTabsDefs::GameOfTab(oldScreenId)]) card->PressedBtnCloseInfo();
}

} // namespace Quorvel::Casino::Lobby
