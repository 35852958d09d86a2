#include "poker/seats/scene/popups_scene.h"

#include "core/avatar/avatar_view.h"
#include "core/widgets/pulses.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "kit/buttons.h"
#include "kit/cards.h"
#include "kit/gauges.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/controls/re_buy_list_script.h"
#include "poker/seats/croupier_script.h"
#include "poker/seats/dialogs/chip_leader_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/dialogs/hint.h"
#include "poker/seats/emoji/emoji_list_script.h"
#include "poker/seats/emoji/emoji_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/scene/seats_scene.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/seat/zzz_script.h"
#include "poker/seats/sounds_script.h"
#include <fmt/core.h>

#include <fmt/core.h>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using Layout::Pose;

namespace {

constexpr Vec2 WIN_BANNER_SIZE{620, 104};

struct BannerPlace {
    Vec2 at;
    Vec2 size;
};

/// The win banner takes the blinds' place under the board. On the widest screens the player's seat sits higher and
/// their raised winning cards would reach it, so it is announced above the pot instead, a little smaller, between the
/// dealer's hands.
BannerPlace WinBannerPlace() {
    const float cardsTop = PlayerCardsTop() + Layout::CARD_LIFT;
    if (cardsTop <= Layout::TABLE_INFO.y - WIN_BANNER_SIZE.y / 2) return {Layout::TABLE_INFO, WIN_BANNER_SIZE};
    return {{0, 294}, {540, 90}};
}

/// Lays the banner out for its place at the screen's shape.
void PlaceWinBanner(Object& win) {
    const BannerPlace place = WinBannerPlace();
    const float scale = place.size.y / WIN_BANNER_SIZE.y;
    win.At(place.at).SetSize(place.size);
    win.Child("Rays").SetSize(Vec2{420, 420} * scale);
    Label& combination = win.Child("Combination").Get<Label>();
    combination.Owner().At({0, 14 * scale}).SetSize({place.size.x - 60, 56 * scale});
    combination.SetStyle(Styles::Gold(46 * scale));
    Label& kicker = win.Child("Kicker").Get<Label>();
    kicker.Owner().At({0, -30 * scale}).SetSize({place.size.x - 60, 34 * scale});
    kicker.SetStyle(Styles::Muted(28 * scale));
}

} // namespace

DialogsScript& AddDialogs(Object& layer, Object& popups, SoundsScript& sounds) {
    // 1. The draw for the dealer: its call, and who won it.
    DialogsScript& dialogs = layer.Add<DialogsScript>();
    dialogs.sounds = sounds;

    Object& start = AddPanel(layer, "DrawStart", {0, 40}, {700, 150}).Owner();
    AddLabel(start, "Text", Tr("poker_initial_draw"), {0, 0}, {640, 110}, Styles::Heading(38));
    dialogs.dialogInitialDrawStart = start;

    Object& winner = AddPanel(layer, "DrawWin", {0, 40}, {620, 180}).Owner();
    AddLabel(winner, "Caption", Tr("poker_dealer_is"), {0, 38}, {560, 50}, Styles::Muted(30));
    dialogs.dialogInitialDrawWinName = AddLabel(winner, "Name", "", {0, -22}, {560, 70}, Styles::Heading(48));
    dialogs.dialogInitialDrawWin = winner;

    // 2. The banner of a hand won on its cards, with the combination and the kicker, laid out for its place.
    Object& win = AddPanel(layer, "Win", Layout::TABLE_INFO, WIN_BANNER_SIZE).Owner();
    AddRays(win, "Rays", {0, 0}, 420, Palette::GOLD).Owner().SetAlpha(0.35f).SetAsFirstSibling();
    dialogs.dialogWinCardCombination = AddLabel(win, "Combination", "", {0, 14}, {560, 56}, Styles::Gold(46));
    dialogs.dialogWinKicker = AddLabel(win, "Kicker", "", {0, -30}, {560, 34}, Styles::Muted(28));
    dialogs.dialogWinCombination = win;
    Screen::LayOut(win, [&win] { PlaceWinBanner(win); });

    // 3. The ribbon that hails the player as the table's chip leader.
    Object& leader = AddLayer(popups, "ChipLeader").SetActive(false);
    ChipLeaderScript& banner = leader.Add<ChipLeaderScript>();
    Object& band = AddRibbon(leader, "Band", "", {0, 120}, 1100).Owner().Parent()->SetActive(true);
    banner.bg = band;
    Object& info = AddGroup(leader, "Info", {0, 130}, {1000, 90});
    AddLabel(info, "Text", Tr("poker_chip_leader"), {0, 0}, {900, 80}, Styles::Heading(52));
    banner.info = info;
    dialogs.dialogChipLeader = banner;
    return dialogs;
}

/// What the player says plays over their seat, and over the ranking chip beside it: it lies beside the seats, after
/// the chips.
namespace {

EmojiScript& AddEmojiView(Object& seat, SoundsScript& sounds) {
    Object& object = AddGroup(*seat.Parent(), "Said", {0, 0}, {220, 220}).SetActive(false);
    // Over the seat, which the screen's shape moves.
    Screen::LayOut(object, [&object, &seat] { object.At(seat.LocalPosition() + Vec2{44, 46}); });
    EmojiScript& view = object.Add<EmojiScript>();
    view.sounds = sounds;
    Object& bubble = AddGroup(object, "Bubble", {0, 0}, {220, 220}).SetActive(false);
    view.bubble = bubble;
    for (int set = 0; set < EmojiDefs::TOTAL_EMOJI_SETS; ++set) {
        Object& holder = AddGroup(bubble, fmt::format("Set{}", set + 1), {0, 0}, {220, 220});
        view.emoji[set] = holder.Add<Skeleton>(fmt::format("poker/emoji_{}", set + 1));
    }
    Label& text = AddBubble(bubble, "Text", "", {0, 90}, {300, 96});
    text.SetStyle(Styles::Ink(36));
    view.text = text;
    return view;
}

} // namespace

EmojiListScript& AddEmojiList(Object& popups, SoundsScript& sounds, PlayerScript& seat) {
    // Hidden until the emoji button opens it; the list fills its cells from the templates each time it opens.
    // 1. The picker and the seat's own emoji, which plays over the seat. A tap on the shade closes the list.
    Object& layer = AddLayer(popups, "EmojiList");
    EmojiListScript& list = layer.Add<EmojiListScript>();
    list.sounds = sounds;
    list.playersBtnEmoji = seat.EmojiButton();
    list.clearBelow = BOTTOM_BAR_HEIGHT;
    list.playersEmoji = AddEmojiView(seat.Owner(), sounds);
    Image& overlay = AddBlocker(layer, "Overlay", Color::Hex(0x07050f, 0.45f));
    overlay.Owner().Add<EventTrigger>().onClick.Connect(list, &EmojiListScript::PressedOverlay);
    list.overlay = overlay.Owner();
    // 2. The panel: the frequent row in its well, the grid that scrolls when it is long, and the column of phrases.
    Object& content = AddGroup(layer, "Panel", {0, 0});
    list.content = content;
    // The panel takes the drags that begin outside the grid, so that one can be let go over an emoji or a text.
    content.Add<EventTrigger>().onDrag.Connect(list, [](const PointerEvent&) {});
    list.frame = AddPanel(content, "Frame", {0, 0}, {800, 700}).Owner();
    list.frequentBackground = AddPicture(content, "FrequentWell", "kit/well", {0, 0}, {460, 160}).Owner();
    list.frequent = AddGroup(content, "Frequent", {0, 0});
    Object& view = AddGroup(content, "Grid", {0, 0}, {450, 450});
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>(Axis::Vertical);
    scroll.movement = ScrollView::Movement::Clamped;
    Object& grid = AddGroup(view, "Rows", {0, 0}, {450, 450});
    grid.SetAnchors(Edge::TOP, Edge::TOP).SetPivot(Edge::TOP);
    scroll.content = grid;
    list.gridView = view;
    list.grid = grid;
    Scrollbar& bar = AddScrollbar(content, "Scrollbar", {0, 0}, 400, Axis::Vertical);
    scroll.verticalScrollbar = bar;
    list.scrollbar = bar.Owner();
    list.texts = AddGroup(content, "Texts", {0, 0});
    // 3. What a cell and a phrase look like, each with the glow that marks the one chosen.
    list.cellTemplate = [](Object& parent) -> Object& {
        constexpr float SIDE = EmojiListScript::CELL_SIZE;
        FacedButton& cell = AddPressable(parent, "Cell", {0, 0}, {SIDE, SIDE});
        AddPicture(*cell.face, "Well", "kit/well", {0, 0}, {SIDE, SIDE}).Owner().SetAlpha(0.6f);
        AddPicture(*cell.face, EmojiListScript::SELECTOR, "kit/frame_glow", {0, 0}, {SIDE + 22, SIDE + 22},
                   Palette::GOLD_LIGHT)
            .Owner()
            .SetActive(false);
        AddIcon(*cell.face, "Icon", "emoji/0_0", {0, 0}, SIDE - 28);
        return cell.Owner();
    };
    list.textTemplate = [](Object& parent) -> Object& {
        FacedButton& text = AddButton(parent, "Text", {.text = "", .at = {0, 0}, .size = {290, 120}});
        AddPicture(*text.face, EmojiListScript::SELECTOR, "kit/frame_glow", {0, 0}, {326, 150}, Palette::GOLD_LIGHT)
            .Owner()
            .SetActive(false)
            .SetAsFirstSibling();
        return text.Owner();
    };
    layer.SetActive(false);
    return list;
}

Hint& AddHint(Object& popups) {
    Object& layer = AddLayer(popups, "Hint");
    Hint& hint = layer.Add<Hint>();
    // Between the board and the dealer, where it hides none of the cards that it speaks of.
    Object& bubble = AddPanel(layer, "Bubble", {0, 236}, {1040, 150}, "kit/panel_ivory").Owner();
    bubble.SetScale(0).SetActive(false);
    hint.m_hint = bubble;
    Object& row = AddGroup(bubble, "Row", {0, 0}, {980, 130});
    row.Add<LayoutRow>(Axis::Horizontal, 18);
    hint.m_hintText = AddLabel(row, "Text", "", {0, 0}, {560, 120}, Styles::Ink(32));
    hint.m_hintIcon = AddIcon(row, "Icon", "poker/table/hint_call", {0, 0}, 110);
    hint.m_hintText2 = AddLabel(row, "Text2", "", {0, 0}, {300, 120}, Styles::Ink(32));
    return hint;
}

} // namespace Quorvel::Casino::Poker
