/*
 * Builds the lobby's top and bottom bars. The builders add objects under a bar and store
 * references to them in LobbyController, TopBar or LobbyTabs for later use. Portrait, pass, menu
 * and tab buttons are connected to the controller here, while the event buttons are only handed to
 * TopBar. BuildTopBar makes the TopBar component itself, but BuildBottomBar needs lobby.tabs set
 * beforehand, as it dereferences it.
 */
#include "core/avatar/avatar_view.h"
#include "core/avatar/lobby_avatar.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/mask.h"
#include "kit/buttons.h"
#include "lobby/lobby_controller.h"
#include "lobby/names.h"
#include "lobby/scene/lobby_panels.h"
#include "lobby/tabs/lobby_tabs.h"
#include "lobby/tabs/tab_icon.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino::Lobby {
namespace {

/// The bars' pictures end in a shadow, so their middle is a little off centre.
constexpr float BAR_MIDDLE = 6;

/// A red disc whose first child is its number.
Object& AddCountDisc(Object& parent, Vec2 at, float side) {
    Object& badge = AddPicture(parent, "Badge", "kit/badge", at, Vec2(side)).Owner();
    // The number has to stay the first child, because BuildTab fetches it with Child(0).
    AddLabel(badge, "Count", "0", {0, 0}, Vec2(side * 0.8f), Styles::Plain(side * 0.62f));
    return badge;
}

void BuildPortrait(Object& profile, LobbyController& lobby) {
    FacedButton& button = AddPressable(profile, "Avatar", {0, 0}, {184, 184});
    button.onClick.Connect(lobby, &LobbyController::PressedBtnAvatar);
    AddPicture(*button.face, "Backing", "lobby/portrait_backing", {0, 0}, {184, 184});
    Object& window = AddGroup(*button.face, "Window", {0, 0}, {162, 162});
    window.Add<Mask>();
    // At 206 the portrait is larger than its window of 162, so it still fills the window when
    // moved by 10: half the difference is 22.
    lobby.m_lobbyAvatar = AvatarView::AddTo(window, "Portrait", {0, -10}, 206).Owner().Add<LobbyAvatar>();
    AddPicture(*button.face, "Frame", "lobby/portrait_frame", {0, 0}, {184, 184});
}

void BuildCounters(Object& profile, LobbyController& lobby) {
    // The counter is 36 narrower than its group and sits 18 to the right, so it ends flush with
    // the group's right edge (18 + 220 = 238) and leaves those 36 free on the left. The diamonds'
    // counter follows the same sum.
    lobby.TotalBarText = AddCounter(AddGroup(profile, "Chips", {0, 0}, {476, 100}), "Counter", {18, 0}, {440, 100});
    lobby.DiamondsBarText =
        AddCounter(AddGroup(profile, "Diamonds", {0, 0}, {316, 100}), "Counter", {18, 0}, {280, 100}, "item/diamond");
    // The icon is looked up by name beside the label, so this depends on AddCounter giving both
    // the same parent.
    lobby.totalIcon = lobby.TotalBarText->Owner().Parent()->Child("Icon");
    lobby.diamondIcon = lobby.DiamondsBarText->Owner().Parent()->Child("Icon");
}

void BuildEventButtons(Object& bar, TopBar& topBar) {
    // Indexed by the same item number as ITEM_NAMES, so both must keep one order. The size comes
    // from TOTAL_ITEMS, and a picture left out would be a null pointer in the string built below.
    constexpr std::array<const char*, TopBar::TOTAL_ITEMS> MEDALS{
        "festival", "neverending_fun", "special_offer", "secret_deals", "grand_prize", "piggy_bank", "medal"};
    constexpr float SIDE = 148;
    Object& strip = AddGroup(bar, "Events", {0, 0}, {SIDE * 6, SIDE}).Dock(Edge::RIGHT, {-636, BAR_MIDDLE});
    strip.Add<LayoutRow>(Axis::Horizontal).alignment = 1;
    for (int item = 0; item < TopBar::TOTAL_ITEMS; ++item) {
        FacedButton& button = AddPressable(strip, std::string(TopBar::ITEM_NAMES[item]), {0, 0}, Vec2(SIDE));
        AddIcon(*button.face, "Medal", std::string("lobby/top_") + MEDALS[item], {0, 0}, SIDE);
        if (item == int(TopBar::TopBarItem::VipCard)) {
            topBar.m_vipCardImage = AddIcon(*button.face, "Card", "item/vip_1", {0, 0}, 132);
            topBar.m_vipCardImage->Owner().SetRotation(12);
        }
        topBar.m_buttons[item] = button;
        topBar.m_notifications[item] = AddCountDisc(button.Owner(), {42, 54}, 64);
    }
    // The picture names count from 1, so index 0 holds item/vip_1.
    for (int id = 1; Sprite & card : topBar.m_vipCardImages) card = "item/vip_" + std::to_string(id++);
}

// The buttons are docked by hand from the right, each offset being the last one plus that button's
// width and a gap: 28 + 132 + 12 = 172, then 172 + 132 + 12 = 316. The table button ends at 616,
// just short of the event strip at 636, so a wider button means moving all that lies left of it.
void BuildMenuButtons(Object& bar, LobbyController& lobby) {
    const auto add = [&bar](const char* name, float x, const ButtonLook& look) -> FacedButton& {
        FacedButton& button = AddButton(bar, name, look);
        button.Owner().Dock(Edge::RIGHT, {x, BAR_MIDDLE});
        return button;
    };
    add("Settings", -28, {.icon = "icon/gear", .size = {132, 132}})
        .onClick.Connect(lobby, &LobbyController::PressedBtnSettings);
    FacedButton& leaderboards = add("Leaderboards", -172, {.icon = "item/trophy", .size = {132, 132}});
    leaderboards.icon->Owner().SetSize({90, 90});
    leaderboards.onClick.Connect(lobby, &LobbyController::PressedBtnLeaderboards);

    FacedButton& table = add("BackToTable", -316,
                             {.text = Tr("lobby_to_table"), .size = {300, 132}, .tone = Tone::Gold, .textSize = 46});
    table.onClick.Connect(lobby, &LobbyController::PressedBtnTable);
    lobby.barTopBtnBackToTable = table.Owner();
}

void BuildTab(Object& bar, LobbyController& lobby, int id) {
    // The integer division gives 2 for five tabs, so ids 0 to 4 stand at -2 to 2 steps and the
    // middle tab is centred.
    const float x = LobbyTabs::k_tabStep * float(id - LobbyTabsDefs::TOTAL_SCREENS / 2);
    FacedButton& button = AddPressable(bar, TABS[id].object, {x, -BAR_MIDDLE}, {LobbyTabs::k_tabStep, 228});
    // The id is captured by value, as the parameter is gone by the time of a click.
    button.onClick.Connect(lobby, [&lobby, id] { lobby.PressedBtnContent(id); });

    Object& picture = AddGroup(*button.face, "Icon", {-150, 2}, {800, 800}).SetScale(TabIcon::SCREEN_ICON_SCALE_MIN);
    TabIcon& icon = picture.Add<TabIcon>(id);
    icon.skeleton = picture.Add<Skeleton>(std::string("lobby/tab_") + TABS[id].word);
    TextStyle style = Styles::Outlined(60);
    style.upperCase = true;
    Label& text = AddLabel(*button.face, "Text", Tr(TABS[id].Key()), {112, -4}, {296, 90}, style);
    Object& badge = AddCountDisc(button.Owner(), {-62, 78}, 76);

    LobbyTabs& tabs = *lobby.tabs;
    tabs.contentBtnItems[id] = button.Owner();
    tabs.contentBtnItemsIcon[id] = icon;
    tabs.contentBtnItemsText[id] = text;
    tabs.contentBtnIconNotification[id] = badge;
    tabs.contentBtnIconNotificationValue[id] = badge.Child(0).Get<Label>();
}

} // namespace

// Returns the face of the royal pass button, not the bar; nothing is put on that face here.
Object& BuildTopBar(Object& canvas, LobbyController& lobby) {
    Object& bar = AddBar(canvas, "TopBar", Edge::TOP, TOP_BAR_HEIGHT);
    lobby.m_topBar = bar;
    lobby.topBar = bar.Add<TopBar>();

    Object& profile = AddGroup(bar, "Profile", {0, 0}, {1440, 190}).Dock(Edge::LEFT, {24, BAR_MIDDLE});
    // The row lays out its children, which is why they are added at {0, 0}; the order of the calls
    // below is their order in the row.
    profile.Add<LayoutRow>(Axis::Horizontal, 24).alignment = 0;
    BuildPortrait(profile, lobby);
    FacedButton& pass = AddPressable(profile, "RoyalPass", {0, 0}, {400, 170});
    pass.onClick.Connect(lobby, &LobbyController::PressedBtnRoyalPass);
    BuildCounters(profile, lobby);

    // Needs lobby.topBar, which is set above.
    BuildEventButtons(bar, *lobby.topBar);
    BuildMenuButtons(bar, lobby);
    lobby.overlayTopBarLobby = AddBlocker(bar, "Overlay", Palette::SHADE.WithAlpha(0.4f)).Owner().SetActive(false);
    return *pass.face;
}

void BuildBottomBar(Object& canvas, LobbyController& lobby) {
    Object& bar = AddBar(canvas, "Tabs", Edge::BOTTOM, BOTTOM_BAR_HEIGHT);
    LobbyTabs& tabs = *lobby.tabs;
    lobby.m_bottomBar = tabs.bottomBar = bar;
    // Four dividers stand at -1.5, -0.5, 0.5 and 1.5 steps, midway between the tabs' centres. The
    // 1.5 fits five tabs only and must change with TOTAL_SCREENS. The picture is a flat 190 by 5,
    // turned upright by the rotation.
    for (int gap = 0; gap < LobbyTabsDefs::TOTAL_SCREENS - 1; ++gap)
        AddPicture(bar, "Divider", "kit/divider", {LobbyTabs::k_tabStep * (float(gap) - 1.5f), -BAR_MIDDLE}, {190, 5},
                   WHITE.WithAlpha(0.5f))
            .Owner()
            .SetRotation(90);
    tabs.contentBtn =
        AddPicture(bar, "Highlight", "lobby/tab_highlight", {0, 0}, {640, 272}).Owner().Dock(Edge::BOTTOM);
    for (int id = 0; id < LobbyTabsDefs::TOTAL_SCREENS; ++id) BuildTab(bar, lobby, id);
}

} // namespace Quorvel::Casino::Lobby
