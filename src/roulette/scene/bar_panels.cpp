/*
 * Builds the bars at the top and bottom of the roulette table and connects their buttons to the
 * controllers. The builders also hand the finished widgets to the menu, balance, side menus,
 * controls and view, so those must exist before a bar is built. In the top bar one group hangs
 * from the left edge and one from the right, which is why positions in the right group are
 * negative. The bottom bar returns its row, spin button and an empty chip group for its caller to
 * go on with.
 */
#include "core/defs/sorting_order.h"
#include "core/widgets/pulses.h"
#include "engine/ui/mask.h"
#include "roulette/controls/balance.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/notification_icon.h"
#include "roulette/controls/side_menus.h"
#include "roulette/effects/controls_animation_script.h"
#include "roulette/effects/controls_up_icons_animation_script.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/menu/next_reward.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr Vec2 ICON_BUTTON_SIZE{104, 92};
constexpr Vec2 ICON_ICON_SIZE{76, 76};
// Close to the middle of the gap between Clear, which ends at -640 + 98 = -542, and Rebet, which
// starts at 366 - 98 = 268.
constexpr float SELECTOR_X = -140;

void BuildMainControls(const Stage& stage, Object& side) {
    MenuController& menu = stage.menu;
    Object& holder = AddGroup(side, "MainControls", {0, 0});
    // The two buttons get a canvas of their own, 10 above the roulette's base order and so still
    // below the menu dialog, which uses 50.
    menu.m_mainControls = holder.Add<Canvas>(SortingOrder::ROULETTE + 10, true);

    FacedButton& btnMenu = AddButton(holder, "Menu", {.icon = "icon/menu", .at = {72, 0}, .size = ICON_BUTTON_SIZE});
    FacedButton& btnSettings =
        AddButton(holder, "Settings", {.icon = "icon/gear", .at = {180, 0}, .size = ICON_BUTTON_SIZE});
    btnMenu.onClick.Connect(menu, &MenuController::OnClickBtnMenu);
    btnSettings.onClick.Connect(menu, &MenuController::OnClickBtnSettings);
    menu.m_btnMenu = btnMenu.Owner();
    menu.m_btnSettings = btnSettings.Owner();
}

void BuildAmounts(Balance& balance, Object& side) {
    balance.totalValue = AddCounter(side, "Total", {422, 0}, {340, 68});
    // The counter does not hand out its icon, so it is found by name beside the value label; this
    // relies on both sharing a parent and on the child being called Icon.
    balance.iconChipTotal = balance.totalValue->Owner().Parent()->Child("Icon");

    Object& bet = AddGroup(side, "Bet", {640, 0});
    balance.iconChipBet = AddIcon(bet, "Icon", "item/chips_1", {0, 0}, 84).Owner();
    TextStyle caption = Styles::Muted(24, Align::Left);
    caption.upperCase = true;
    AddLabel(bet, "Caption", Tr("bet"), {140, 23}, {180, 30}, caption);
    balance.betValue = AddLabel(bet, "Value", "0", {140, -13}, {180, 50}, Styles::Plain(42, Align::Left));
}

// Pins a badge 12 in and 16 down from the button's top right corner. The script itself sits on the
// button and reaches the badge through its icon field.
NotificationIcon& AddNotification(FacedButton& button, float delay) {
    Object& icon = AddPicture(button.Owner(), "Notification", "kit/badge").Owner().Anchor(Edge::TOP_RIGHT, {-12, -16});
    AddIcon(icon, "Bell", "icon/bell", {0, 0}, 24);
    NotificationIcon& notification = button.Owner().Add<NotificationIcon>();
    notification.icon = icon;
    notification.delay = delay;
    return notification;
}

// Besides connecting the clicks, this splits the references: the strategies button goes to the
// controls, while the statistics button and both badges go to the side menus. Only the strategies
// badge is given an object to pulse.
void BuildSideMenuButtons(RouletteController& game, Object& side) {
    SideMenus& menus = *game.sideMenus;
    FacedButton& strategies = AddButton(side, "Strategies",
                                        {.text = Tr("roulette_strategies"),
                                         .icon = "icon/strategy",
                                         .at = {-278, 0},
                                         .size = {292, 92},
                                         .textSize = 32});
    strategies.onClick.Connect(menus, &SideMenus::PressedBtnStrategies);
    game.controls->btnStrategies = strategies;
    menus.strategiesIconNotification = AddNotification(strategies, 2.5f);
    menus.strategiesIconNotification->pulsing = strategies.Owner();

    FacedButton& statistics =
        AddButton(side, "Statistics", {.icon = "icon/stats", .at = {-72, 0}, .size = ICON_BUTTON_SIZE});
    statistics.onClick.Connect(menus, &SideMenus::PressedBtnStatistics);
    menus.btnStatistics = statistics.Owner();
    menus.statisticsIconNotification = AddNotification(statistics, 2);
}

// The value label starts empty and is filled through the returned display. Caption and value share
// a left edge at 147 - 107 = 40, clear of the dial, which reaches 32.
NextReward::Display BuildSmallCountdown(Object& side) {
    Object& root = AddGroup(side, "NextReward", {-1014, 0});
    TextStyle caption = Styles::Muted(24, Align::Left);
    caption.upperCase = true;
    AddLabel(root, "Caption", Tr("roulette_free_chips"), {147, 23}, {214, 30}, caption);
    return {root, AddLabel(root, "Value", "", {147, -13}, {214, 50}, Styles::Plain(42, Align::Left)),
            AddDial(root, {0, 0}, 64)};
}

/// Shop, tickets, piggy bank and lucky wheel: each leads to its place in the lobby, and a shine runs along them.
void BuildIcons(Object& bar, Object& side, MenuController& menu) {
    struct Icon {
        const char* name;
        const char* picture;
        void (MenuController::*pressed)();
    };
    static constexpr std::array<Icon, 4> ICONS{
        {{"Shop", "icon/cart", &MenuController::OnClickBtnShop},
         {"Tickets", "item/lucky_ticket", &MenuController::OnClickBtnTickets},
         {"PiggyBank", "item/piggy_bank", &MenuController::OnClickBtnShop},
         {"LuckyWheel", "item/lucky_wheel", &MenuController::OnClickBtnLuckyWheel}}};
    ControlsUpIconsAnimationScript& shines = bar.Add<ControlsUpIconsAnimationScript>();
    for (std::size_t item = 0; item < ICONS.size(); ++item) {
        const Icon& icon = ICONS[item];
        // The centres run from -711 in steps of 80 to -471, which leaves 4 between icons 76 wide.
        // The last one ends at -433, just before the strategies button starts at -424, so a
        // further icon needs room made for it.
        FacedButton& button = AddButton(
            side, icon.name, {.icon = icon.picture, .at = {-711 + 80 * float(item), 0}, .size = ICON_ICON_SIZE});
        button.icon->Owner().SetSize({58, 58});
        button.onClick.Connect(menu, icon.pressed);
        // Writes into a slot by index instead of appending, so the script must have at least as
        // many slots as there are icons.
        shines.items[item] = {button.Owner(), AddShine(*button.face, {8, 8})};
    }
}

} // namespace

// The streak is a square as high as the overlay and travels between points where it lies just
// outside. For an overlay of 300 by 100 the reach is 200: at -200 the streak covers -250 to -150
// and only touches the left edge. Stretch has to come before Size, as the reach is worked out from
// the stretched size. The overlay starts inactive.
Shine AddShine(Object& face, Vec2 margin) {
    Object& overlay = AddLayer(face, "Shine").Stretch(margin).SetActive(false);
    overlay.Add<Mask>();
    const Vec2 size = overlay.Size();
    const Vec2 reach{(size.x + size.y) / 2, 0};
    Image& streak = AddPicture(overlay, "Streak", "kit/shine", -reach, {size.y, size.y}, WHITE.WithAlpha(0.55f));
    return {overlay, streak.Owner(), -reach, reach};
}

// The animation script must already be on the game's object. Every call appends another shine to
// its list, so several spin buttons can share the one script.
FacedButton& AddSpinButton(const Stage& stage, Object& parent, Vec2 at) {
    FacedButton& button =
        AddButton(parent, "Spin", {.text = Tr("spin"), .at = at, .size = SPIN_BUTTON_SIZE, .tone = Tone::Green});
    button.onClick.Connect(stage.game, &RouletteController::PressedBtnSpin);
    stage.game.Owner().Get<ControlsAnimationScript>().reflectionsBtnSpin.push_back(AddShine(*button.face, {18, 12}));
    return button;
}

void BuildTopBar(const Stage& stage) {
    Object& bar = AddBar(stage.canvas, "TopBar", Edge::TOP, TOP_BAR_HEIGHT);
    Object& left = bar.AddChild("Left").Anchor(Edge::LEFT, {0, 2});
    Object& right = bar.AddChild("Right").Anchor(Edge::RIGHT, {0, 2});
    BuildMainControls(stage, left);
    BuildAmounts(*stage.game.balance, left);
    stage.nextReward.small = BuildSmallCountdown(right);
    BuildIcons(bar, right, stage.menu);
    BuildSideMenuButtons(stage.game, right);
    stage.game.view->controlsUp = bar;
}

BottomBar BuildBottomBar(const Stage& stage) {
    RouletteController& game = stage.game;
    Controls& controls = *game.controls;
    Object& bar = AddBar(stage.canvas, "BottomBar", Edge::BOTTOM, BOTTOM_BAR_HEIGHT);
    Object& row = AddLayer(bar, "Controls");
    game.view->controlsDown = bar;
    game.Owner().Get<ControlsAnimationScript>().bar = bar;

    // Gives the four buttons one height and baseline, so that a caller chooses only name, text,
    // place, width and handler. Undo and Clear end up 6 apart, as do Rebet and Double.
    const auto addButton = [&](std::string name, Caption text, float x, float width, void (Controls::*pressed)()) {
        FacedButton& button = AddButton(row, std::move(name),
                                        {.text = std::move(text), .at = {x, -2}, .size = {width, 104}, .textSize = 34});
        button.onClick.Connect(controls, pressed);
        return &button;
    };
    controls.btnUndo = addButton("Undo", Tr("undo"), -842, 196, &Controls::PressedBtnUndo);
    controls.btnClear = addButton("Clear", Tr("clear"), -640, 196, &Controls::PressedBtnClear);
    controls.btnRebet = addButton("Rebet", Tr("roulette_rebet"), 366, 196, &Controls::PressedBtnRebet);
    controls.btnDouble = addButton("Double", "×2", 538, 136, &Controls::PressedBtnDouble);
    // The short sign has room for larger type than the 34 that the lambda sets for the words.
    controls.btnDouble->label->SetFontSize(46);
    FacedButton& spin = AddSpinButton(stage, row, {784, -2});

    return {row, spin, AddGroup(row, "Chips", {SELECTOR_X, 0})};
}

} // namespace Quorvel::Casino::Roulette
