#include "lobby/scene/lobby_scene.h"

#include "core/audio/music.h"
#include "core/defs/sorting_order.h"
#include "engine/ui/control.h"
#include "engine/ui/mask.h"
#include "kit/elements.h"
#include "lobby/lobby_controller.h"
#include "lobby/names.h"
#include "lobby/offline/casino_settings_panel.h"
#include "lobby/rows/lobby_rows.h"
#include "lobby/rows/row_scrollbar.h"
#include "lobby/scene/lobby_panels.h"
#include "lobby/tabs/lobby_tabs.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {
namespace Lobby {
namespace {

constexpr float CARD_HEIGHT = 1080;
constexpr float CARD_Y = 14;

/// A tab's screen; returns its part between the bars.
Object& BuildScreen(Object& content, LobbyController& lobby, int tab) {
    constexpr std::array BACKDROPS{"venue/backdrop_0", "venue/backdrop_1", "venue/backdrop_2", "venue/backdrop_4",
                                   "venue/backdrop_3"};
    Object& screen = AddLayer(content, TABS[tab].object);
    screen.Add<Canvas>();
    screen.Add<Mask>();
    lobby.tabs->content[tab] = screen;
    AddBackdrop(screen, "Backdrop", BACKDROPS[tab]);
    return AddLayer(screen, "Page")
        .Stretch({0, (TOP_BAR_HEIGHT + BOTTOM_BAR_HEIGHT) / 2})
        .At({0, (BOTTOM_BAR_HEIGHT - TOP_BAR_HEIGHT) / 2});
}

RowScrollbar& BuildScrollbar(Object& page, float sliderWidth) {
    Object& bar = AddPicture(page, "Scrollbar", "kit/capsule", {0, CARD_Y - CARD_HEIGHT / 2 - 44}, {1400, 14},
                             WHITE.WithAlpha(0.3f))
                      .Owner();
    RowScrollbar& scrollbar = bar.Add<RowScrollbar>();
    scrollbar.slider = AddPicture(bar, "Slider", "kit/capsule", {0, 0}, {sliderWidth, 14}).Owner();
    return scrollbar;
}

Object& BuildRow(Object& page, LobbyController& lobby, int gameId) {
    Object& row = AddGroup(page, "Row", {0, CARD_Y});
    lobby.rows->gameItems[gameId] = row;
    lobby.rows->gameScrollbar[gameId] = BuildScrollbar(page, gameId == GamesDefs::ID_GAME_SLOTS ? 1400 : 1100);
    return row;
}

void BuildCasinos(Object& row, LobbyController& lobby, int gameId) {
    constexpr std::array CLICKS{&LobbyController::ClickOnRouletteItem, &LobbyController::ClickOnPokerItem,
                                &LobbyController::ClickOnBlackjackItem};
    // At rest the five cards fit every screen whole, so whichever card the player can play shows with its Play button;
    // scrolled to its other end, the row leaves its first card cut, under the overlay that scrolls it back.
    constexpr float PITCH = 600, WIDTH = 572;
    constexpr float FIRST_X = -PITCH * (GamesDefs::TOTAL_CASINOS - 1) / 2;
    for (int casino = 0; casino < GamesDefs::TOTAL_CASINOS; ++casino) {
        Object& place =
            AddGroup(row, CASINOS[casino].object, {FIRST_X + PITCH * float(casino), 0}, {WIDTH, CARD_HEIGHT});
        BuildCasinoCard(place, lobby, gameId, casino);
        if (casino == 0 || casino == GamesDefs::ID_CASINO_OFFLINE)
            place.Add<EventTrigger>().onClick.Connect(
                lobby, [&lobby, click = CLICKS[gameId], item = casino == 0 ? 0 : 1] { (lobby.*click)(item); });
    }
}

void BuildShopStrip(Object& page, LobbyRows& rows) {
    Object& strip = AddLayer(page, "Strip").SetAlpha(0).SetBlocksInput(false);
    rows.shopScrollbar = BuildScrollbar(strip, 1100);
    for (int i = 0; Ref<Object> & container : rows.shopItemsContainer)
        container = AddLayer(strip, "Items" + std::to_string(i++));
}

void TakeDrags(Object& content, LobbyController& lobby) {
    EventTrigger& area = content.Add<EventTrigger>();
    area.onBeginDrag.Connect(
        lobby, [&](const PointerEvent& event) { lobby.BeginDrag(content.ToLocal(event.pressPosition).x); });
    area.onDrag.Connect(lobby, [&](const PointerEvent& event) { lobby.Drag(content.ToLocal(event.position).x); });
    area.onEndDrag.Connect(lobby, &LobbyController::EndDrag);
}

} // namespace
} // namespace Lobby

void BuildLobbyScene(Scene& scene, const LobbyParts& parts) {
    using namespace Lobby;
    // 1. The controller with its tabs and rows, and the lounge's music.
    Object& hub = scene.AddRoot("Hub");
    LobbyController& lobby = hub.Add<LobbyController>();
    lobby.tabs = hub.Add<LobbyTabs>();
    lobby.rows = hub.Add<LobbyRows>();
    lobby.rows->tabs = lobby.tabs;
    hub.Add<Music>("music/lounge");

    // 2. The canvas: the pages, which a drag moves from tab to tab, between the two bars.
    Object& canvas = scene.AddCanvas("Lobby", SortingOrder::LOBBY, SCREEN_WIDTH);
    lobby.m_canvas = canvas.Get<Canvas>();
    Object& content = AddLayer(canvas, "Content");
    lobby.m_content = content;
    TakeDrags(content, lobby);
    BuildBottomBar(canvas, lobby);
    Object& passWidget = BuildTopBar(canvas, lobby);
    BuildOfflinePanel(canvas, lobby);

    // 3. The shop, and the places where other features hang what the lobby shows of them.
    Object& shopPage = BuildScreen(content, lobby, LobbyTabsDefs::ID_SHOP);
    BuildShopStrip(shopPage, *lobby.rows);
    LobbyMounts mounts{.lobby = lobby,
                       .topBar = *lobby.topBar,
                       .shopPage = shopPage,
                       .shopItemsContainer = lobby.rows->shopItemsContainer,
                       .passWidget = passWidget,
                       .eventPanels = AddLayer(canvas, "EventPanels")};

    // 4. A page for each game with its row of tables; the slots' row holds an empty place for each machine, which the
    //    slots fill with its card, and scrolls when they do not fit.
    for (int game = 0; game < GamesDefs::TOTAL_GAMES; ++game) {
        Object& row = BuildRow(BuildScreen(content, lobby, LobbyTabsDefs::TabOfGame(game)), lobby, game);
        if (game != GamesDefs::ID_GAME_SLOTS) {
            BuildCasinos(row, lobby, game);
            continue;
        }
        for (int machine = 0; machine < std::ssize(mounts.slotCards); ++machine)
            mounts.slotCards[machine] =
                AddGroup(row, "Machine" + std::to_string(machine),
                         {GamesController::SlotCardX(machine, MACHINE_COUNT), 0}, {860, CARD_HEIGHT});
    }

    // 5. What the other features put in. The pass widget's place shows only if one of them filled it.
    for (const auto& part : parts) part(mounts);
    passWidget.Parent()->SetActive(passWidget.ChildCount() > 0);
}

} // namespace Quorvel::Casino
