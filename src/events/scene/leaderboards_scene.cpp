/*
 * Builds the whole leaderboards screen in code and hands each changing part to the
 * LeaderboardsController that it adds to the canvas. The season card, the scrolling board and the
 * filter are laid out in turn under the one page of the lobby screen frame, and most changing
 * labels start out empty. Later siblings draw over earlier ones, so the order of the build steps
 * is also the stacking order. Rows and filter entries are matched to the controller by index
 * alone.
 */
#include "core/avatar/avatar_view.h"
#include "core/avatar/lobby_avatar.h"
#include "core/avatar/read_csv.h"
#include "core/defs/sorting_order.h"
#include "core/effects/chips_script.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "events/leaderboards/leaderboards_controller.h"
#include "events/leaderboards/leaderboards_player.h"
#include "events/scene/event_panels_scene.h"
#include "kit/buttons.h"
#include "kit/gauges.h"
#include "lobby/scene/screen_frame.h"

namespace Quorvel::Casino {
namespace {

using Defs = EventRules::LeaderboardsDefs;
// The position is the filter's number: it indexes filterValue and filterDropdownMenuSelector and
// is what PressedFilterItem receives. With fewer names than TOTAL_FILTER_ITEMS the tail would be
// null pointers, and with more the array would not compile.
constexpr std::array<const char*, Defs::TOTAL_FILTER_ITEMS> FILTERS{"lb_all_games", "lb_roulette", "lb_poker",
                                                                    "lb_blackjack", "lb_slots"};
constexpr std::array<const char*, 5> PLACES{"lb_place_1", "lb_place_2", "lb_place_3", "lb_place_4", "lb_place_5"};
// The pitch of the rows, not their drawn height: a row is 10 shorter, which leaves the gap between
// neighbours.
constexpr float ROW_HEIGHT = 124;

/// The face of every rival on the board, whatever the name: a card player in a fedora, shades and a suit.
const AvatarLook RIVAL_LOOK = [] {
    using namespace CharacterCustomizationDefs;
    AvatarLook look;
    look[ID_MENU_CATEGORY_FACE] = {12};
    look[ID_MENU_CATEGORY_HATS] = {7};
    look[ID_MENU_CATEGORY_EYEWEAR] = {8};
    look[ID_MENU_CATEGORY_CLOTHES] = {9};
    return look;
}();

/// A round window on the portrait's backing, inside the row's avatar frame.
Object& AddPortraitWindow(Object& frame, std::string name) {
    Image& window = AddPicture(frame, std::move(name), "kit/circle", {0, 0}, {84, 84});
    // The mask takes the circle picture's own shape and cuts the children to it. A portrait
    // therefore has to be added to the returned object, not to the frame: at 108 it is larger than
    // the 84 window, and its corners would show.
    window.Owner().Add<Mask>(Mask::Shape::Graphic);
    AddPicture(window.Owner(), "Backing", "lobby/portrait_backing", {0, 0}, {84, 84});
    return window.Owner();
}

// Adds row i, counted from 0 at the top. The texts stay empty here; the row's LeaderboardsPlayer
// holds the references through which they can be filled.
void BuildRow(Object& content, int i, LeaderboardsController& screen) {
    Object& row =
        AddGroup(content, "Row" + std::to_string(i + 1), {0, -ROW_HEIGHT * (float(i) + 0.5f)}, {1060, ROW_HEIGHT - 10});
    // Offsets count down from the content's top edge to the row's centre, hence the half: row 0
    // sits at -62, row 1 at -186.
    row.Anchor(Edge::TOP, {0, -ROW_HEIGHT * (float(i) + 0.5f)});
    auto& player = row.Add<LeaderboardsPlayer>();
    player.bg[0] = AddPicture(row, "Bg", "events/lb_row", {0, 0}, {1060, ROW_HEIGHT - 10}).Owner();
    player.bg[1] = AddPicture(row, "BgYou", "events/lb_row_you", {0, 0}, {1060, ROW_HEIGHT - 10}).Owner();
    constexpr std::array<const char*, 4> PLACE_BG{"events/lb_place_1", "events/lb_place_2", "events/lb_place_3",
                                                  "events/lb_place_n"};
    // The four badges share one spot, with the order number added after them so that it stays
    // readable on top.
    for (int p = 0; p < 4; ++p)
        player.orderBg[p] = AddIcon(row, "Place" + std::to_string(p + 1), PLACE_BG[p], {-460, 0}, 96).Owner();
    player.orderNumber = AddLabel(row, "Order", "", {-460, 2}, {90, 56}, Styles::Outlined(44));
    Object& frame = AddIcon(row, "Avatar", "events/lb_avatar_frame", {-340, 0}, 100).Owner();
    // Every rival wears the one portrait of the board, drawn like the player's own beside it.
    Object& rival = AddPortraitWindow(frame, "Face0");
    AvatarView& rivalView = AvatarView::AddTo(rival, "Portrait", {0, -6}, 108);
    // A rival's portrait is settled once, at build time. The layers must be worked out from the
    // same look that is shown; the player's own window gets a LobbyAvatar instead.
    rivalView.Show(RIVAL_LOOK);
    rivalView.SetLayers(ReadCSV::Conditions().GetLayers(RIVAL_LOOK));
    player.avatar.emplace_back(rival);
    Object& window = AddPortraitWindow(frame, "You");
    AvatarView::AddTo(window, "Portrait", {0, -6}, 108).Owner().Add<LobbyAvatar>();
    player.avatarYou = window;
    player.playersName = AddLabel(row, "Name", "", {-120, 14}, {300, 56}, Styles::Plain(44, Align::Left));
    player.nameYou = AddLabel(row, "You", "", {-120, -30}, {300, 40}, Styles::Gold(32, Align::Left));
    // Both arrows stand on the same spot. Each value label is a child of its arrow, so hiding the
    // arrow hides its number too.
    player.rankUp = AddIcon(row, "Up", "events/lb_up", {150, 0}, 60).Owner();
    player.rankUpValue = AddLabel(*player.rankUp, "Value", "", {56, 0}, {70, 50}, Styles::Plain(36, Align::Left));
    player.rankUpValue->SetColor(Palette::GAIN);
    player.rankDown = AddIcon(row, "Down", "events/lb_down", {150, 0}, 60).Owner();
    player.rankDownValue = AddLabel(*player.rankDown, "Value", "", {56, 0}, {70, 50}, Styles::Plain(36, Align::Left));
    player.rankDownValue->SetColor(Palette::LOSS);
    AddIcon(row, "Trophy", "item/trophy", {330, 0}, 76);
    player.trophiesValue = AddLabel(row, "Trophies", "", {440, 0}, {150, 60}, Styles::Gold(48, Align::Left));
    // Rows are built in ascending order, so the index in playersScript equals the row's place on
    // the board.
    screen.playersScript.emplace_back(player);
}

void BuildSeason(Object& page, LeaderboardsController& screen) {
    Object& card = AddPanel(page, "Season", {-600, -10}, {620, 860}, "events/lb_season").Owner();
    AddIcon(card, "Cup", "item/trophy_gold", {0, 300}, 180);
    AddLabel(card, "Caption", Tr("lb_season"), {0, 196}, {500, 50}, Styles::Heading(36));
    screen.seasonNumberValue = AddLabel(card, "Number", "", {0, 146}, {300, 64}, Styles::Gold(60));
    AddLabel(card, "EndsIn", Tr("lb_ends_in"), {0, 96}, {520, 44}, Styles::Muted(32));
    constexpr std::array<const char*, 4> UNITS{"events_d", "events_h", "events_m", "events_s"};
    // Four boxes centred on the card, at x -195, -65, 65 and 195; the index in seasonEndTimeValue
    // follows the order of UNITS.
    for (int part = 0; part < 4; ++part) {
        Object& box = AddPicture(card, UNITS[part], "kit/pill", {-195 + 130.f * float(part), 20}, {116, 96}).Owner();
        screen.seasonEndTimeValue[part] = AddLabel(box, "Value", "0", {0, 10}, {100, 52}, Styles::Plain(46));
        AddLabel(box, "Unit", Tr(UNITS[part]), {0, -30}, {100, 30}, Styles::Muted(26));
    }
    AddLabel(card, "Rewards", Tr("lb_rewards"), {0, -68}, {520, 50}, Styles::Heading(36));
    // Rows step down by 58 from -126 to -358, so the last one ends at -384, inside the card's
    // lower edge at -430.
    for (int i = 0; i < 5; ++i) {
        Object& row =
            AddPicture(card, "Reward" + std::to_string(i + 1), "kit/panel_soft", {0, -126 - 58.f * float(i)}, {540, 52})
                .Owner();
        screen.rewards[i] = row;
        AddLabel(row, "Place", Tr(PLACES[i]), {-110, 0}, {280, 50}, Styles::Plain(34, Align::Left));
        screen.seasonRewardsIconChip[i] = AddIcon(row, "Chip", "item/coin", {90, 0}, 50).Owner();
        screen.seasonRewardsValue[i] = AddLabel(row, "Value", "", {190, 0}, {150, 50}, Styles::Gold(40, Align::Left));
    }
}

void BuildFilter(Object& page, LeaderboardsController& screen) {
    // Behind the button and the menu, over the list.
    Image& overlay = AddBlocker(page, "Overlay", Palette::SHADE.WithAlpha(0.4f));
    overlay.Owner().Stretch({-400, -400});
    overlay.Owner().Add<Button>().onClick.Connect(screen, &LeaderboardsController::PressedOverlay);
    screen.filterDropdownMenuOverlay = overlay.Owner();
    // Two empty groups that only mark positions. The button is created at the first one; the
    // second lies 200 higher.
    screen.btnFilterPosIn = AddGroup(page, "FilterIn", {300, 420});
    screen.btnFilterPosOut = AddGroup(page, "FilterOut", {300, 620});
    FacedButton& filter = AddButton(page, "Filter", {.at = {300, 420}, .size = {520, 100}});
    filter.onClick.Connect(screen, &LeaderboardsController::PressedBtnFilter);
    screen.btnFilter = filter.Owner();
    screen.filterBgPressed = AddPicture(*filter.face, "Pressed", "kit/button_gold", {0, 0}, {520, 100}).Owner();
    AddIcon(*filter.face, "Arrow", "icon/down", {210, 0}, 50);
    // One label per filter, all stacked on the same spot, so they are readable only when a single
    // one is active.
    for (int f = 0; f < Defs::TOTAL_FILTER_ITEMS; ++f)
        screen.filterValue[f] =
            AddLabel(*filter.face, FILTERS[f], Tr(FILTERS[f]), {-30, 2}, {380, 64}, Styles::Heading(40)).Owner();

    Object& menu = AddPanel(page, "FilterMenu", {300, 130}, {520, 480}, "kit/panel").Owner();
    // With the pivot on the top edge, a change of height or scale leaves that edge in place under
    // the button. The panel does not move: centred at 130 and 480 high, its top was already at 130
    // + 240 = 370, which is also the button's lower edge, 420 - 50.
    menu.SetPivot({0.5f, 1}).At({300, 370});
    screen.filterDropdownMenu = menu;
    for (int f = 0; f < Defs::TOTAL_FILTER_ITEMS; ++f) {
        FacedButton& entry = AddPressable(menu, FILTERS[f], {0, 180 - 90.f * float(f)}, {480, 84});
        // The index is captured by value because the loop variable is gone by the time of a click.
        entry.onClick.Connect(screen, [&screen, f] { screen.PressedFilterItem(f); });
        screen.filterDropdownMenuSelector[f] =
            AddPicture(*entry.face, "Selected", "kit/panel_soft", {0, 0}, {480, 80}, Palette::GOLD).Owner();
        AddLabel(*entry.face, "Name", Tr(FILTERS[f]), {0, 0}, {440, 60}, Styles::Plain(40));
    }
}

} // namespace

void BuildLeaderboardsScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Leaderboards", SortingOrder::LOBBY_SCREEN);
    auto& screen = canvas.Add<LeaderboardsController>();
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, screen, Tr("lb_title"), "events/lb_backdrop");
    screen.m_total = frame.total;
    screen.m_diamonds = frame.diamonds;
    auto& coins = canvas.Add<CoinsAnimationScript>();
    // Relies on the frame keeping the total's label and a child named "Icon" under the same
    // parent.
    coins.totalIconCoin = frame.total.Owner().Parent()->Child("Icon");
    auto& chips = canvas.Add<ChipsScript>("season reward");
    chips.textTotalValue = frame.total;
    chips.scriptCoins = coins;

    Object& page = frame.page;
    BuildSeason(page, screen);
    Object& list = AddPanel(page, "Board", {300, -40}, {1140, 800}, "events/lb_board").Owner();
    // The content is one full pitch per player, so the last row's slot ends exactly at its lower
    // edge.
    ScrollView& view =
        AddScrollView(list, "List", {-10, 0}, {1080, 740}, Axis::Vertical, ROW_HEIGHT * Defs::TOTAL_PLAYERS_IN_LIST);
    view.movement = ScrollView::Movement::Clamped;
    for (int i = 0; i < Defs::TOTAL_PLAYERS_IN_LIST; ++i) BuildRow(*view.content, i, screen);
    Scrollbar& bar = AddScrollbar(list, "Scrollbar", {550, 0}, 640, Axis::Vertical);
    view.verticalScrollbar = bar;
    screen.scrollbar = bar;
    AddRoundButton(page, "Up", "icon/up", {920, 200}, 100).onClick.Connect(screen, [&screen] {
        screen.PressedArrow(0);
    });
    AddRoundButton(page, "Down", "icon/down", {920, -280}, 100).onClick.Connect(screen, [&screen] {
        screen.PressedArrow(1);
    });
    // Comes last so that the overlay covers the board and the arrow buttons while the filter is
    // open.
    BuildFilter(page, screen);
}

} // namespace Quorvel::Casino
