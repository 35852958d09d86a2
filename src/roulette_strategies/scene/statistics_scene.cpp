/*
 * Builds the roulette statistics dialog as a tree of objects and wires it to a
 * `StatisticsController` that sits on the dialog's root. `BuildStatistics` is the way in: it
 * creates the root and the controller, then passes the controller to the helpers, which add the
 * panels and wheels and store what they made in its fields. Those fields are the state the helpers
 * share, and clicks travel back through them to the controller's `Pressed...` methods. Figures
 * start as empty or zero texts and bars of no width. The game's side menus and their statistics
 * button must exist beforehand, because the dialog zooms out of that button, lights it and
 * registers itself with the menus.
 */
#include "core/defs/sorting_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "roulette/controls/side_menus.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/scene/covered_table.h"
#include "roulette_strategies/scene/parts.h"
#include "roulette_strategies/scene/strategies_scene.h"
#include "roulette_strategies/statistics/btn_statistics_script.h"
#include "roulette_strategies/statistics/statistics_controller.h"

#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using namespace Parts;

namespace {

// The index is the slot, counted clockwise from the top of the wheel, and the value is the number
// there. Each number may stand here just once, since `BuildWheel` files its widgets by number and
// a second entry would replace the first.
constexpr std::array<int, 37> EUROPEAN_WHEEL{0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                                             5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};
// 37 is the double zero, at index 19 of 38 and so straight across from 0. It is a plain index
// here; the text shown for it comes from `Bets::NumberText`.
constexpr std::array<int, 38> AMERICAN_WHEEL{0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                                             37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
// Distance from the wheel's middle to the middles of the number discs. The rim's size and the
// start of the bars derive from it, so they move along when it changes.
constexpr float WHEEL_RADIUS = 252;
constexpr float DISC = 52;
/// The wheel's numbers and figures stay readable where the screen is narrower than 16:9 and the dialog shrinks.
constexpr float WHEEL_TEXT = 32;
/// Captions are sized for the widest screens, where the figures are drawn at four fifths.
constexpr float CAPTION_TEXT = 30;
/// A hit bar's thickness, and how far a value's figures reach from their middle: half of "100%" across, half a
/// line up.
constexpr float BAR_HEIGHT = 26;
constexpr Vec2 VALUE_HALF{30, 16};
// Free space between a bar's end and the nearest reach of its figures.
constexpr float VALUE_GAP = 6;

// A number on a round background inside a ring. All sizes scale with `side`: at 62 the text is
// about 33 high in a box of about 50 by 38, and the ring is 68 across, so neighbours need a pitch
// of more than `side` + 6 to stay apart. The number is left empty, and the returned parts are what
// is needed to fill it in later.
StatisticsController::Badge AddBadge(Object& parent, std::string name, Vec2 at, float side) {
    Object& root = AddGroup(parent, std::move(name), at, {side, side});
    Image& bg = AddIcon(root, "Bg", "roulette/number_black", {0, 0}, side);
    Object& outline = AddIcon(root, "Outline", "kit/ring", {0, 0}, side + 6, Palette::GOLD_LIGHT).Owner();
    Label& value = AddLabel(root, "Value", "", {0, 0}, {side * 0.8f, side * 0.62f}, Styles::Plain(side * 0.54f));
    return {root, bg, outline, value};
}

// Builds one wheel whose whole area is a button. `american` picks the order of the numbers and is
// also the index into the controller's arrays: 0 for European, 1 for American. Both wheels lie at
// the same place, so they would cover each other if both were active.
void BuildWheel(StatisticsController& statistics, Object& parent, bool american) {
    FacedButton& wheel = AddPressable(parent, american ? "WheelAmerican" : "WheelEuropean", {0, 0}, {860, 860});
    wheel.onClick.Connect(statistics, &StatisticsController::PressedWheel);
    statistics.wheels[american] = wheel.Owner();
    Object& face = *wheel.face;
    AddIcon(face, "Rim", "roulette_strategies/stats_wheel", {0, 0}, 2 * WHEEL_RADIUS + 70);
    AddLabel(face, "Tap", Tr("statistics_tap_wheel"), {0, 0}, {270, 110}, Styles::Paragraph(CAPTION_TEXT));
    // The two arrays differ in type because they differ in length, so each becomes a span before
    // the choice. The arrays are constants of the file, so the span stays valid.
    const std::span<const int> order =
        american ? std::span<const int>(AMERICAN_WHEEL) : std::span<const int>(EUROPEAN_WHEEL);
    const float slots = float(order.size());
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        const int number = order[slot];
        // Slot 0 points straight up at 90 degrees, and the angle falls from slot to slot, which
        // runs clockwise. On the American wheel slot 19 gets 90 - 360 * 19 / 38 = -90, straight
        // down.
        const float degrees = 90 - 360.f * float(slot) / slots;
        const Vec2 direction{std::cos(degrees * 3.14159265f / 180), std::sin(degrees * 3.14159265f / 180)};
        // A group without size in the middle of the wheel. Once it is turned, its x axis points
        // outward through the number's disc, so the bar and the dot below need just a distance
        // along x.
        Object& spoke = AddGroup(face, "Number" + Bets::NumberText(number), {0, 0}, {0, 0});
        spoke.SetRotation(degrees);
        // A gold rim round the colour that the panel gives the number, so that a black or a violet bar still
        // stands out from the backdrop.
        Object& bar = AddPicture(spoke, "Bar", "roulette_strategies/stats_bar_rim", {0, 0}, {0, BAR_HEIGHT}).Owner();
        // The left pivot pins the bar's inner end at 252 + 26 + 6 = 284 from the middle, just
        // outside the disc, so a change of width moves the outer end alone.
        bar.Anchor(Edge::CENTER, {WHEEL_RADIUS + DISC / 2 + 6, 0}).SetPivot(Edge::LEFT);
        // Inset by 3 on each side, which leaves the rim visible. The tint handed to the controller
        // is this fill's, so recolouring it doesn't touch the rim.
        Object& fill = bar.AddChild("Fill").Stretch({3, 3});
        Image& tint = fill.Add<Image>("roulette_strategies/stats_bar");
        Object& empty = AddIcon(spoke, "Empty", "kit/circle", {WHEEL_RADIUS + DISC / 2 + 14, 0}, 8,
                                Palette::LAVENDER.WithAlpha(0.5f))
                            .Owner();
        // The disc hangs on the face and not on the turned spoke, so that its number stays
        // upright; that is why its place is worked out from `direction`.
        Image& disc = AddIcon(face, "Disc" + Bets::NumberText(number), "kit/circle", direction * WHEEL_RADIUS, DISC);
        AddLabel(disc.Owner(), "Number", Bets::NumberText(number), {0, 0}, {DISC, DISC - 6}, Styles::Plain(WHEEL_TEXT));
        // The value stands upright just past its bar's end and follows it as the bar grows: its middle lies as far
        // beyond the end as a figure such as "100%" reaches along the spoke.
        const float along = std::abs(direction.x) * VALUE_HALF.x + std::abs(direction.y) * VALUE_HALF.y;
        // A child of the bar, so that its anchor on the bar's right edge carries it along. For the
        // top slot `along` is 16 and the figures' middle lies 22 past the end; for a slot pointing
        // sideways it would be 30 and 36. The turn by `-degrees` cancels the spoke's.
        Label& value =
            AddLabel(bar, "Value" + Bets::NumberText(number), "", {0, 0}, {100, 40}, Styles::Plain(WHEEL_TEXT));
        value.Owner().Anchor(Edge::RIGHT, {VALUE_GAP + along, 0}).SetRotation(-degrees);
        // Filed by number and not by slot, so a lookup needs no knowledge of the wheel's order.
        statistics.wheelNumbers[american][number] = {bar, tint, value, empty};
        statistics.wheelNumbersImage[american][number] = disc;
    }
}

Label& AddTotal(Object& parent, std::string name, const Caption& caption, float y, const TextStyle& style) {
    return AddRow(parent, std::move(name), caption, {0, y}, 470, style);
}

// Four buttons above one area that four contents share: three pairs of share bars and the hot and
// cold lists. Button `i` belongs to `leftPanelContent[i]`, so the titles, the pairs and the last
// index, 3, must keep the same order.
void BuildLeftPanel(StatisticsController& statistics, Object& content) {
    Object& panel = AddPanel(content, "Left", {-690, -30}, {500, 800}, "kit/panel_soft").Owner();
    statistics.panelLeft = panel;
    const std::array<const char*, 4> titles{"statistics_red_vs_black", "statistics_even_vs_odd",
                                            "statistics_low_vs_high", "statistics_hot_vs_cold"};
    for (int i = 0; i < 4; ++i) {
        FacedButton& button =
            AddButton(panel, std::string("Panel") + std::to_string(i),
                      {.text = Tr(titles[i]), .at = {0, 316 - 100 * float(i)}, .size = {440, 96}, .textSize = 32});
        // `i` is captured by value because the loop's variable is gone by the time of a click. The
        // controller is captured by reference and sits on the root above these buttons.
        button.onClick.Connect(statistics, [&statistics, i] { statistics.PressedBtnVariant(i); });
        statistics.leftPanelBtns[i] = button.Owner();
        statistics.leftPanelBgActive[i] =
            AddPicture(*button.face, "Active", "kit/frame_glow", {0, 0}, {476, 128}, Palette::GOLD).Owner();
    }
    const std::array<std::array<const char*, 2>, 3> names{
        {{"statistics_red", "statistics_black"}, {"statistics_even", "statistics_odd"}, {"1-18", "19-36"}}};
    // Black's entry is white because its bar has a picture of its own that is already black.
    const std::array<std::array<Color, 2>, 3> colors{{{Palette::RED, Color::Hex(0xffffff)},
                                                      {Color::Hex(0x3fb6ff), Color::Hex(0xff9d3f)},
                                                      {Color::Hex(0x6fe39a), Color::Hex(0xc58bff)}}};
    for (int pair = 0; pair < 3; ++pair) {
        Object& box = AddGroup(panel, "Pair" + std::to_string(pair), {0, -190}, {460, 300});
        statistics.leftPanelContent[pair] = box;
        for (int side = 0; side < 2; ++side) {
            const float y = 70 - 130 * float(side);
            // The names of the last pair are number ranges, shown as they stand instead of being
            // looked up as translation keys.
            const bool literal = pair == 2;
            AddLabel(box, "Name" + std::to_string(side), literal ? Caption(names[pair][side]) : Tr(names[pair][side]),
                     {-100, y + 34}, {240, 42}, Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
            Label& text = AddLabel(box, "Share" + std::to_string(side), "0%", {150, y + 34}, {140, 44},
                                   Styles::Gold(36, Align::Right));
            AddPicture(box, "Track" + std::to_string(side), "kit/track", {0, y - 18}, {PAIR_BAR_LENGTH + 24, 34});
            // Black is drawn black, in a light rim, so that a full bar reads as full on the dark track.
            const bool black = pair == 0 && side == 1;
            Object& bar = AddPicture(box, "Bar" + std::to_string(side),
                                     black ? "roulette_strategies/stats_bar_black" : "roulette_strategies/stats_bar",
                                     {0, 0}, {0, 26}, colors[pair][side])
                              .Owner();
            // Pinned at its left end, so it grows to the right. At `PAIR_BAR_LENGTH` it is full
            // and leaves 12 of the track free at either end.
            bar.Anchor(Edge::CENTER, {-PAIR_BAR_LENGTH / 2, y - 18}).SetPivot(Edge::LEFT);
            // Two entries for each pair, side by side: odd is pair 1, side 1, and lands at index
            // 3.
            statistics.pairBars[pair * 2 + side] = bar;
            statistics.pairTexts[pair * 2 + side] = text;
        }
    }
    Object& hotCold = AddGroup(panel, "HotCold", {0, -190}, {460, 300});
    statistics.leftPanelContent[3] = hotCold;
    for (int list = 0; list < 2; ++list) {
        const float y = 84 - 160 * float(list);
        AddLabel(hotCold, list == 0 ? "HotCaption" : "ColdCaption",
                 Tr(list == 0 ? "statistics_hot" : "statistics_cold"), {0, y + 46}, {440, 42},
                 Caps(Styles::Muted(CAPTION_TEXT)));
        // A reference, so that the loop writes into the controller's own list.
        auto& badges = list == 0 ? statistics.hotNumbers : statistics.coldNumbers;
        for (int i = 0; i < TOTAL_HOT_AND_COLD_NUMBERS; ++i)
            badges[i] =
                AddBadge(hotCold, (list == 0 ? "Hot" : "Cold") + std::to_string(i), {-180 + 72 * float(i), y - 10}, 62);
        // Lies on the same spot as the row of badges, as the text for a list that has nothing to
        // show.
        Object& info = AddLabel(hotCold, list == 0 ? "HotInfo" : "ColdInfo",
                                Tr(list == 0 ? "statistics_no_hot_numbers" : "statistics_no_cold_numbers"), {0, y - 10},
                                {440, 70}, Styles::Paragraph(CAPTION_TEXT))
                           .Owner();
        (list == 0 ? statistics.hotNumbersInfo : statistics.coldNumbersInfo) = info;
    }
}

void BuildTotals(StatisticsController& statistics, Object& content) {
    Object& panel = AddPanel(content, "Totals", {690, -30}, {500, 800}, "kit/panel_soft").Owner();
    statistics.panelMain = panel;
    TextStyle gain = Styles::Plain(40);
    gain.color = Palette::GAIN;
    TextStyle loss = Styles::Plain(40);
    loss.color = Palette::LOSS;
    statistics.earnedText = AddTotal(panel, "Earned", Tr("statistics_earned"), 320, gain);
    statistics.lostText = AddTotal(panel, "Lost", Tr("statistics_lost"), 220, loss);
    statistics.balanceText = AddTotal(panel, "Balance", Tr("statistics_balance"), 120, Styles::Gold(40));
    AddPicture(panel, "Divider", "kit/divider", {0, 60}, {440, 4});
    // Built by hand rather than with `AddTotal`, because the percent sign is a label of its own.
    // The figure's box ends at 80 + 95 = 175 and is aligned right, and the sign's box starts at
    // 196 - 20 = 176, so they stay together however many digits there are. The value's text
    // therefore carries no sign.
    Object& rate = AddGroup(panel, "WinRate", {0, 0}, {470, 48});
    AddLabel(rate, "Caption", Tr("statistics_win_rate"), {-117, 0}, {235, 44},
             Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
    statistics.winRateText = AddLabel(rate, "Value", "0", {80, 0}, {190, 48}, Styles::Plain(40, Align::Right));
    // Close behind the figure, as the pair panels write their shares.
    AddLabel(rate, "Percent", "%", {196, 0}, {40, 48}, Styles::Plain(40, Align::Left));
    statistics.totalSpinsText = AddTotal(panel, "Spins", Tr("statistics_spins"), -100, Styles::Plain(40));
    AddPicture(panel, "Divider2", "kit/divider", {0, -160}, {440, 4});
    statistics.highestWinText = AddTotal(panel, "HighestWin", Tr("statistics_highest_win"), -220, Styles::Gold(40));
    statistics.highestTotalText =
        AddTotal(panel, "HighestTotal", Tr("statistics_highest_total"), -320, Styles::Gold(40));
}

/// A warm glow behind the statistics button and its icon in gold, for the light of `BtnStatisticsScript`.
void BuildButtonLight(Object& button) {
    // The button must carry a `FacedButton` with a face and an icon, as all three are dereferenced
    // here unchecked.
    FacedButton& faced = *button.Find<FacedButton>();
    BtnStatisticsScript& light = button.Add<BtnStatisticsScript>();
    const Vec2 size = button.Size();
    Image& glow =
        AddPicture(*faced.face, "Light", "kit/glow", {0, 0}, size * 1.9f, Palette::GOLD_LIGHT.WithAlpha(0.8f));
    // New children go on top, so without this the glow would cover the button's icon.
    glow.Owner().SetAsFirstSibling();
    light.objLight = glow.Owner();
    const Image& icon = *faced.icon;
    // Takes the plain icon's parent, position and height, so that the gold one lies exactly over
    // it.
    light.objIconActive = AddIcon(*icon.Owner().Parent(), "IconActive", "icon/stats", icon.Owner().LocalPosition(),
                                  icon.Owner().Size().y, Palette::GOLD_LIGHT)
                              .Owner();
}

} // namespace

void BuildStatistics(Object& canvas, Roulette::RouletteController& game) {
    // 1. The dialog on a canvas of its own over the table, which it stops drawing once it covers it, and zooming out
    // of the statistics button.
    Object& root = AddLayer(canvas, "StatisticsDialog");
    // Above the strategies' canvases, which use offsets 18 to 20 from the same base.
    root.Add<Canvas>(SortingOrder::ROULETTE + 30, true);
    StatisticsController& statistics = root.Add<StatisticsController>();
    statistics.game = game;
    statistics.pivot = *game.sideMenus->btnStatistics;
    statistics.tableUnderneath = CoverTable(canvas);
    AddBlocker(root, "Shade");
    // 2. The backdrop, the title and Close.
    Object& content = AddLayer(root, "Content");
    statistics.content = content;
    AddBackdrop(content, "Backdrop", "kit/backdrop_night");
    // `AddRibbon` returns the title's label, and the ribbon itself is the parent of that label's
    // object.
    statistics.labelBg = *AddRibbon(content, "Title", Tr("statistics_title"), {0, 472}, 640).Owner().Parent();
    AddRoundButton(content, "Close", "icon/close", {880, 468}, 92, Tone::Red)
        .onClick.Connect(statistics, &StatisticsController::PressedBtnX);

    // 3. The tabs of the two scopes, all time and the session, and the line under the one shown.
    Object& tabs = AddGroup(content, "Tabs", {-690, 462}, {480, 80});
    for (int id = 0; id < 2; ++id) {
        FacedButton& tab = AddButton(tabs, id == 0 ? "AllTime" : "Session",
                                     {.text = Tr(id == 0 ? "statistics_all_time" : "statistics_session"),
                                      .at = {-118 + 236 * float(id), 4},
                                      .size = {224, 76},
                                      .textSize = 28});
        tab.onClick.Connect(statistics, [&statistics, id] { statistics.PressedBtnType(id); });
        statistics.btns[id] = tab.Owner();
        // The same x as the tab's own, so the line can be moved under either tab. It is created at
        // -118, under the first; a change to the tabs' spacing has to be made in all three places.
        statistics.btnsLinePos[id] = -118 + 236 * float(id);
    }
    statistics.btnsLine = AddPicture(tabs, "Line", "kit/capsule", {-118, -42}, {190, 8}, Palette::GOLD).Owner();

    // 4. The figures: the pairs, the totals, a wheel of each kind and the last numbers.
    Object& figures = AddLayer(content, "Figures");
    statistics.contentStatistics = figures;
    BuildLeftPanel(statistics, figures);
    BuildTotals(statistics, figures);
    // Reaches from -430 to 430 across, which leaves 10 to the inner edges of the side panels at
    // -440 and 440.
    Object& wheels = AddGroup(figures, "Wheels", {0, 10}, {860, 860});
    BuildWheel(statistics, wheels, false);
    BuildWheel(statistics, wheels, true);

    Object& last = AddPanel(figures, "LastNumbers", {0, -478}, {1300, 84}, "kit/pill").Owner();
    AddLabel(last, "Caption", Tr("statistics_last_numbers"), {-488, 0}, {292, 44},
             Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
    // The last badge stands at -312 + 62 * 15 = 618, and its ring ends at 649, just inside the
    // pill's half width of 650. More badges or a wider pitch need a longer pill.
    for (int i = 0; i < 16; ++i)
        statistics.lastNumbers.push_back(AddBadge(last, "Last" + std::to_string(i), {-312 + 62 * float(i), 0}, 56));

    // 5. The colours that the pairs give the wheel's numbers, the light of the button, and the game's way to the
    // dialog. It starts closed.
    statistics.wheelNumberBgColor = {
        Palette::RED,         Color::Hex(0x2b2745), Color::Hex(0x128a55), Color::Hex(0x3fb6ff), Color::Hex(0xff9d3f),
        Color::Hex(0x6fe39a), Color::Hex(0xc58bff), Color::Hex(0xff5a3c), Color::Hex(0x58c8ff), Color::Hex(0x4a4466)};
    BuildButtonLight(*game.sideMenus->btnStatistics);
    game.sideMenus->statisticsMenu = statistics;
    root.SetActive(false);
}

} // namespace Quorvel::Casino::RouletteStrategies
