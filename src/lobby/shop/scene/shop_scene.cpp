/*
 * Puts the shop together on the lobby's page. The components are created and linked to each other
 * first, because the builders reach the controller through the shop. Then come the areas in a
 * scrolling row, the navigation, the confetti and the strip. Areas, navigation buttons and
 * selectors share one index, that of AREAS.
 */
#include "lobby/shop/scene/shop_scene.h"

#include "engine/animation/particles.h"
#include "lobby/lobby_controller.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/shop/ia_purchaser.h"
#include "lobby/shop/scene/shop_parts.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_carousel.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino {
namespace {

using namespace ShopUi;

struct Area {
    const char* name;
    const char* key;
    const char* icon;
    void (*build)(Object&, Shop&);
};

// The width of the row, the places in it and the navigation are all worked out from this table, in
// its order.
constexpr std::array AREAS{Area{"Deals", "shop_deals", "item/gift", BuildDeals},
                           Area{"Vip", "shop_vip", "item/vip", BuildVipCards},
                           Area{"Chips", "shop_chips", "item/coin", BuildChipsCards},
                           Area{"Diamonds", "shop_diamonds", "item/diamond", BuildDiamondsCards}};
// Six places take up 5 * 452 + 440 = 2700 units, so 280 are left between neighbouring areas.
constexpr float AREA_STEP = 2980;
constexpr float AREA_Y = -78;

/// Where area `i` stands in a centred row, in steps.
float PlaceOf(int i) {
    // Four areas give -1.5, -0.5, 0.5 and 1.5.
    return float(i) - float(AREAS.size() - 1) / 2;
}

void AddAreas(Object& page, ShopCarousel& carousel, Shop& shop) {
    Object& view = AddLayer(page, "View");
    auto& scroll = view.Add<ScrollView>(Axis::Horizontal);
    // The content is wider than the view by three steps, 8940 units. It can thus move 4470 either
    // way from the middle, just enough to centre the first area, at -4470, or the last, at 4470.
    Object& content = AddLayer(view, "Areas").SetSizeDelta({AREA_STEP * float(AREAS.size() - 1), 0});
    scroll.content = content;
    scroll.inertia = false;
    carousel.m_scrollRect = scroll;
    carousel.m_content = content;
    for (int i = 0; i < std::ssize(AREAS); ++i) {
        // Placed before it is built, as AddGoods reads the position on the canvas for the phase of
        // its wave.
        Object& area = AddGroup(content, AREAS[i].name, {PlaceOf(i) * AREA_STEP, AREA_Y});
        carousel.m_areas.emplace_back(area);
        AREAS[i].build(area, shop);
    }
}

void AddNavigation(Object& page, ShopCarousel& carousel) {
    constexpr Vec2 SIZE{520, 124};
    Object& bar = AddGroup(page, "Navigation", {0, 524});
    carousel.m_navigation = bar;
    for (int i = 0; i < std::ssize(AREAS); ++i) {
        FacedButton& item = AddButton(bar, AREAS[i].name, {.at = {PlaceOf(i) * (SIZE.x + 24), 0}, .size = SIZE});
        item.dimsWhenDisabled = false;
        carousel.m_navigationItems.emplace_back(item);
        carousel.m_navigationSelector.emplace_back(
            AddPicture(*item.face, "Selected", "kit/button_red", {0, 0}, SIZE).Owner().SetAlpha(0));
        AddIcon(*item.face, "Icon", AREAS[i].icon, {-180, 3}, 88);
        AddLabel(*item.face, "Name", Tr(AREAS[i].key), {48, 2}, {340, 70}, Styles::Heading(52));
    }
    // The arrows belong to the page and not to the scrolling content, so they stay put while the
    // areas move.
    carousel.m_arrowLeft = AddRoundButton(page, "Left", "icon/left", {-1440, AREA_Y}, 132);
    carousel.m_arrowRight = AddRoundButton(page, "Right", "icon/right", {1440, AREA_Y}, 132);
}

Particles& AddConfetti(Object& page) {
    return page.AddChild("Confetti")
        .Add<Particles>(ParticleSettings{
            .sprites = {"kit/confetti", "kit/confetti", "kit/spark"},
            .colors = {Palette::GOLD_LIGHT, Palette::GOLD, Palette::GAIN, Palette::LOSS, Palette::DIAMOND},
            .burst = 70,
            .lifetime = {1, 1.7f},
            .speed = {250, 950},
            .gravity = {0, -520},
            .drag = 2.4f,
            .spin = {-300, 300},
            .tumble = {200, 700},
            .size = {14, 28}});
}

} // namespace

void BuildShop(const LobbyMounts& mounts) {
    Object& lobby = mounts.lobby.Owner();
    auto& purchaser = lobby.Add<IAPurchaser>();
    auto& controller = lobby.Add<ShopController>();
    Object& page = AddLayer(mounts.shopPage, "Store");
    auto& shop = page.Add<Shop>();
    auto& carousel = page.Add<ShopCarousel>();

    // These links must be in place before AddAreas and BuildStripItems: both lead to code that
    // reads shop.m_shopController, and the piggy bank and the strip dereference it at once.
    controller.m_shop = shop;
    controller.m_IAPurchaser = purchaser;
    controller.m_lobbyController = mounts.lobby;
    shop.m_shopController = controller;
    shop.m_lobbyController = mounts.lobby;
    shop.m_topBar = mounts.topBar;
    shop.m_carousel = carousel;

    AddAreas(page, carousel, shop);
    AddNavigation(page, carousel);
    shop.particles = AddConfetti(page);
    BuildStripItems(*mounts.shopItemsContainer[0], shop);
    // One clear blocker for each bar, the top one first, switched off to begin with so that the
    // bars still take presses.
    for (Object* bar : {mounts.lobby.m_topBar.Get(), mounts.lobby.m_bottomBar.Get()})
        shop.m_barOverlay.emplace_back(AddBlocker(*bar, "ShopOverlay", CLEAR).Owner().SetActive(false));
}

} // namespace Quorvel::Casino
