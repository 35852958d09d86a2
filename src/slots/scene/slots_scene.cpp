/*
 * Builds the slot machine's screen: `BuildSlotsScene` creates the controller, loads the machines'
 * data into it, then has one helper after another build the reels, bars, menus, paytable and
 * tutorial. Each helper stores what it makes in the controller's fields, which is how the game
 * reaches the objects later. The data must be loaded before the helpers run, since two of them
 * draw the chosen machine's paylines. `AddTopBar` and `AddBottomBar` also return the objects that
 * the tutorial points at, so they come before it. Motions, templates and checks are stored as
 * lambdas and called long after the building is done.
 */
#include "slots/scene/slots_scene.h"

#include "core/defs/sorting_order.h"
#include "core/services/the.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/invariant.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "kit/gauges.h"
#include "slots/slots_controller.h"
#include "slots/tutorial/slots_tutorial.h"

#include <cmath>
#include <numbers>

namespace Quorvel::Casino {

using namespace Slots;

namespace {

// Reels, payline drawings and the miniature grids are all measured from this size. It makes the
// window 1080 by 594, which leaves 90 on either side and 63 above and below inside the cabinet of
// 1260 by 720.
constexpr Vec2 CELL{216, 198};
constexpr Vec2 WINDOW{CELL.x * REEL_COUNT, CELL.y* ROW_COUNT};
constexpr Vec2 CABINET{1260, 720};
constexpr float CABINET_Y = 34;
constexpr float BOTTOM_BAR = 200;

constexpr std::array PAYLINE_COLORS{
    Color::Hex(0xffd23f), Color::Hex(0x4fd1ff), Color::Hex(0xff5a7a), Color::Hex(0x7dff6a), Color::Hex(0xc58bff),
    Color::Hex(0xff9a3c), Color::Hex(0x3cffd0), Color::Hex(0xff6ad5), Color::Hex(0xb6ff3c), Color::Hex(0x6a8bff)};

// Measured from the window's centre with y upwards, while rows count downwards: cell (0, 0) gives
// (-432, 198), (2, 1) gives (0, 0) and (4, 2) gives (432, -198). The 2 and the 1 are the middle
// reel and row, and have to follow `REEL_COUNT` and `ROW_COUNT`.
Vec2 CellCentre(Cell cell) {
    return {(float(cell.x) - 2) * CELL.x, (1 - float(cell.y)) * CELL.y};
}

/// A button of the kit's look that reports holds.
template <class T>
T& AddHoldButton(Object& parent, std::string name, Vec2 at, Vec2 size, Tone tone, bool round) {
    // The builder gives `name` away by moving it, so it is good for one run. It fills the button's
    // fields before returning the object, and the finished button is fetched from what
    // `Instantiate` returns.
    T& button = Instantiate(parent, [&](Object& holder) -> Object& {
                    Object& object = AddGroup(holder, std::move(name), at, size);
                    T& added = object.template Add<T>();
                    added.face = AddLayer(object, "Face");
                    // The tone's number picks the word, so the list must keep the order of `Tone`.
                    // A round button with "violet" shows "kit/round_violet", and
                    // "slots/round_violet_down" while pressed; both pictures must exist for each
                    // shape and tone in use.
                    const std::string plate = std::string(round ? "round_" : "button_") +
                                              std::array{"violet", "green", "gold", "red", "blue", "grey"}[int(tone)];
                    added.plate = added.face->template Add<Image>("kit/" + plate);
                    // Read back from the plate, so that the released picture is the very one the
                    // button starts with.
                    added.m_imageUp = added.plate->GetSprite();
                    added.m_imageDown = Sprite("slots/" + plate + "_down");
                    return object;
                }).template Get<T>();
    return button;
}

// The icon hangs on the button's face rather than on the button itself and takes half its side: 52
// on a button of 104.
UIButton& AddIconHoldButton(Object& parent, std::string name, Sprite icon, Vec2 at, float side) {
    UIButton& button = AddHoldButton<UIButton>(parent, std::move(name), at, {side, side}, Tone::Violet, true);
    button.icon = AddIcon(*button.face, "Icon", std::move(icon), {0, 0}, side * 0.5f);
    button.m_grayIconOnDisabled = true;
    button.dimsWhenDisabled = false;
    return button;
}

/// The line between the cells of one payline, with a dot on each cell.
Object& AddPaylineDrawing(Object& parent, const PaylineData& payline, int index, float scale, float width) {
    // The name counts from 1 as players do, while `index` counts from 0. `scale` shrinks the
    // positions but not the stroke, so `width` is passed separately: 20 on the reels, 6 or 4 on
    // the small cards.
    Object& drawing = AddLayer(parent, "Line" + std::to_string(index + 1));
    const Color color = PAYLINE_COLORS[index % PAYLINE_COLORS.size()];
    // Stops one short of the last reel, because each turn reads the next cell too: five cells give
    // four segments.
    for (int reel = 0; reel + 1 < REEL_COUNT; ++reel) {
        const Vec2 from = CellCentre(payline.Indices[reel]) * scale, to = CellCentre(payline.Indices[reel + 1]) * scale;
        const Vec2 span = to - from;
        // A segment is one picture, centred between the two cells, stretched to their distance and
        // turned along it. The extra `width` pushes each end half a width past the cell's centre,
        // so that bends leave no gap. From one cell to the next reel's cell a row higher the span
        // is (216, 198): about 293 long, turned by about 42.5 degrees, and drawn 313 by 44 at
        // width 20.
        const float length = std::sqrt(span.x * span.x + span.y * span.y);
        AddPicture(drawing, "Segment", "slots/line", (from + to) * 0.5f, {length + width, width * 2.2f}, color)
            .Owner()
            .SetRotation(Degrees(std::atan2(span.y, span.x)));
    }
    // At 2.6 widths a dot is a little broader than the segments' 2.2, and so covers the corner
    // where two of them meet.
    for (Cell cell : payline.Indices)
        AddIcon(drawing, "Dot", "slots/line_dot", CellCentre(cell) * scale, width * 2.6f, color);
    return drawing;
}

void AddReels(Object& cabinet, SlotsController& game) {
    Object& window = AddGroup(cabinet, "Reels", {0, 0}, WINDOW);
    // Cuts off the spare cells above and below the three rows, and whatever slides past the edge
    // during a spin.
    window.Add<Mask>();
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // The reels' centres lie at -432, -216, 0, 216 and 432, the same x that `CellCentre`
        // gives, so payline dots fall on the symbols.
        Object& object =
            AddGroup(window, "Reel" + std::to_string(reel), {(float(reel) - 2) * CELL.x, 0}, {CELL.x, WINDOW.y});
        ReelController& controller = object.Add<ReelController>();
        controller.m_speedMultiplier = 4;
        game.m_reels[reel] = controller;
        // A soft column of the machine's accent behind the symbols, brightest in the middle row.
        Image& backing = AddGlow(object, "Backing", {0, 0}, {CELL.x * 1.05f, WINDOW.y * 1.1f});
        backing.Owner().SetAlpha(0.55f);
        // The glow is larger than its reel and spreads over the neighbours, so it must not catch
        // presses.
        backing.SetBlocksInput(false);
        controller.m_picture = backing;
        // Five cells serve three visible rows: cells 1 to 3 are in view at rest, cell 0 waits
        // above and cell 4 below. Cell 4 fills the bottom while the group stands higher than its
        // place, and cell 0 fills the top when the last bounce carries the group below it. With
        // three cells, gaps would open at the edges.
        Object& cells = AddGroup(object, "Cells", {0, 0}, {CELL.x, CELL.y * 5});
        for (int index = 0; index < 5; ++index) {
            Object& cell = AddGroup(cells, "Cell" + std::to_string(index), {0, (2 - float(index)) * CELL.y}, CELL);
            ReelElement& element = cell.Add<ReelElement>();
            element.m_image = AddIcon(cell, "Symbol", {}, {0, 0}, 186);
            // The gleam is 300 high on a cell of 198, so that it still spans the cell when tilted;
            // the mask on this layer keeps it off the neighbouring cells. It waits to the left,
            // inactive, until it is played.
            Object& clip = AddLayer(cell, "SweepClip");
            clip.Add<Mask>();
            Image& sweep = AddPicture(clip, "Sweep", "kit/shine", {-200, 0}, {110, 300}, WHITE.WithAlpha(0.8f));
            sweep.SetBlend(Blend::Additive);
            sweep.Owner().SetRotation(-18).SetActive(false);
            element.m_lightwseep = sweep.Owner();
            controller.m_cells[index] = element;
        }
        // The reel's motion: a wind-up, a slide of one cell on each step, and a bounce at the end.
        Animator& animator = object.Add<Animator>();
        // Each state copies this reference into its lambda, since the lambdas are called long
        // after this turn of the loop has ended.
        const Ref<Object> moving = cells;
        animator.AddState("Start", {.length = 0.4f, .show = [moving](float u) {
                                        // Half a sine wave: up by 26 at the middle and back to 0
                                        // at the end, so the wind-up leaves the group where it
                                        // found it.
                                        moving->SetAnchoredY(26 * std::sin(u * std::numbers::pi_v<float>));
                                    }});
        // At full speed the symbols stretch a little and dim, as if blurred.
        animator.AddState(
            "Loop",
            {.length = 0.2f,
             .show = [moving](float u) { moving->SetAnchoredY(CELL.y * (1 - u)).SetScale({1, 1.1f}).SetAlpha(0.8f); },
             .speedParameter = "SpeedMultiplier"});
        // `Loop`, `Stop` and `PostStop` each begin with the group a whole cell (198) up and bring
        // it down to 0. The jump at the beginning stays unseen if the symbols have been moved on
        // by one cell at that moment. `Stop` also sets scale and opacity back to 1; `PostStop`
        // does not touch them, so without this the reel would rest stretched and dim.
        animator.AddState(
            "Stop", {.length = 0.2f, .show = [moving](float u) {
                         moving->SetAnchoredY(CELL.y * (1 - Evaluate(Ease::OutQuad, u))).SetScale({1, 1}).SetAlpha(1);
                     }});
        // `OutBack` runs past its end before it settles, so the group dips slightly below 0 and
        // comes back: this is the bounce.
        animator.AddState("PostStop", {.length = 0.2f, .show = [moving](float u) {
                                           moving->SetAnchoredY(CELL.y * (1 - Evaluate(Ease::OutBack, u)));
                                       }});
        controller.m_animator = animator;
    }

    // The payline being shown, revealed from the left by the mask sliding over it.
    Object& mask = AddGroup(cabinet, "PaylineMask", {WINDOW.x, 0}, WINDOW);
    // The two offsets cancel out: the mask sits 1080 to the right and its child 1080 to the left,
    // which puts the lines exactly over the reels while the mask uncovers none of them. Whatever
    // moves the mask has to move the child by the opposite amount, or the lines leave their cells.
    mask.Add<Mask>();
    mask.SetBlocksInput(false);
    Object& indicator = AddGroup(mask, "Payline", {-WINDOW.x, 0}, WINDOW).SetAlpha(0);
    const SlotMachineData& machine = game.GetSlot(The::Data().activeGameCasino);
    // One drawing for each payline, in the machine's order and switched off, so that a win's
    // `Payline` is also the index of its drawing here.
    for (int index = 0; index < std::ssize(machine.m_paylines); ++index)
        game.m_paylineDrawings.push_back(
            AddPaylineDrawing(indicator, machine.m_paylines[index], index, 1, 20).SetActive(false));
    game.m_paylineMask = mask;
    game.m_paylineIndicator = indicator;
}

Object& AddCabinet(Object& gameplay, SlotsController& game, std::string_view theme) {
    // 1. The cabinet's lights, tinted by the machine, its frame and the reels.
    Object& cabinet = AddGroup(gameplay, "Cabinet", {0, CABINET_Y}, CABINET);
    // At 1701 by 972 the halo reaches past the frame of 1260 by 720 on all sides, which leaves a
    // rim of light visible around it.
    game.m_backgroundImage = AddGlow(cabinet, "Halo", {0, 0}, CABINET * 1.35f);
    game.m_containerImage = AddGlow(cabinet, "Spotlight", {0, CABINET.y / 2}, {CABINET.x * 1.1f, 420});
    AddPicture(cabinet, "Shadow", "kit/shadow", {0, -CABINET.y / 2 + 10}, {CABINET.x * 1.1f, 120});
    AddPicture(cabinet, "Frame", fmt::format("slots/{}/cabinet", theme), {0, 0}, CABINET);
    AddReels(cabinet, game);
    // 2. The fountain of coins of a big win, thrown up from under the reels.
    game.m_celebration = cabinet.AddChild("Celebration")
                             .Add<Particles>(ParticleSettings{.sprites = {"item/coin", "kit/spark"},
                                                              .colors = {WHITE, Palette::GOLD_LIGHT},
                                                              .burst = 60,
                                                              .shapeSize = {WINDOW.x * 0.8f, 40},
                                                              .lifetime = {1.2f, 1.8f},
                                                              .speed = {900, 1500},
                                                              .direction = {60, 120},
                                                              .gravity = {0, -1400},
                                                              .rotation = {0, 360},
                                                              .spin = {-200, 200},
                                                              .tumble = {200, 500},
                                                              .size = {40, 70},
                                                              .fadeIn = 0.02f,
                                                              .fadeOut = 0.25f});
    // The burst starts at the window's lower edge. A coin thrown straight up at 1500 against the
    // gravity of 1400 peaks after about 1.07 seconds, less than the shortest lifetime of 1.2, so
    // even the fastest coins are falling again before they fade.
    game.m_celebration->Owner().At({0, -WINDOW.y / 2});

    // 3. The plates either side that tell how many lines the machine plays.
    for (int side : {-1, 1}) {
        // The centres lie at -696 and 696, which leaves 10 between a plate of 112 and the
        // cabinet's edge at 630.
        Object& plate = AddGroup(gameplay, side < 0 ? "PaylinesLeft" : "PaylinesRight",
                                 {float(side) * (CABINET.x / 2 + 66), CABINET_Y}, {112, 112});
        // The controller is given this image, not the number. Its owner is the plate, and the
        // empty label "Number" is found as a child of that, so the child's name matters.
        Image& disc = plate.Add<Image>("kit/circle");
        AddPicture(plate, "Ring", "slots/lines_rim", {0, 0}, {120, 120});
        AddLabel(plate, "Number", "", {0, 6}, {84, 60}, Styles::Outlined(54));
        AddLabel(plate, "Caption", Tr("slots_lines"), {0, -32}, {92, 30}, Styles::Outlined(26));
        (side < 0 ? game.m_paylineNumberLabelLeft : game.m_paylineNumberLabelRight) = disc;
    }
    return cabinet;
}

// Returns the tournament group, which the tutorial highlights. The bar stretches with the screen:
// the two round buttons are docked to its ends, while everything else is placed from its centre.
Object& AddTopBar(Object& canvas, SlotsController& game) {
    Object& bar = canvas.AddChild("TopBar").StretchAcross(Edge::TOP, 150);
    AddPicture(bar, "Plate", "kit/bar_top").Owner().Stretch();
    game.m_topBar = bar;

    UIButton& home = AddIconHoldButton(bar, "Lobby", "icon/home", {0, 0}, 104);
    home.Owner().Dock(Edge::LEFT, {28, 0});
    game.m_backToLobbyButton = home;

    game.m_totalValue = AddCounter(bar, "Total", {-570, 0}, {420, 88});
    game.m_diamondsValue = AddCounter(bar, "Diamonds", {-200, 0}, {260, 88}, "item/diamond");

    Object& jackpot = AddPanel(bar, "Jackpot", {200, -4}, {500, 124}, "kit/well").Owner();
    AddIcon(jackpot, "Crown", "item/crown", {-196, 4}, 92);
    AddLabel(jackpot, "Caption", Tr("slots_jackpot"), {30, 34}, {380, 40}, Styles::Heading(32));
    game.m_jackpotValue = AddLabel(jackpot, "Value", "", {30, -14}, {380, 66}, Styles::Gold(62));

    Object& tournament = AddGroup(bar, "Tournament", {640, -4}, {330, 124});
    AddPanel(tournament, "Plate", {0, 0}, {330, 124}, "kit/well");
    AddIcon(tournament, "Star", "item/star", {-124, 14}, 70);
    AddIcon(tournament, "Players", "icon/people", {-144, -38}, 32, Palette::LAVENDER);
    // One player: the tournament's board has no one else on it.
    game.m_tournamentPlayersValue =
        AddLabel(tournament, "PlayerCount", "1", {-104, -36}, {46, 36}, Styles::Plain(32, Align::Left));
    AddLabel(tournament, "Caption", Tr("slots_stars"), {40, 36}, {220, 36}, Styles::Muted(30));
    game.m_tournamentPointsSlider = AddProgressBar(tournament, "Stars", {40, 0}, {220, 26}, "kit/track_fill");
    // The sparks play along the bar and are clipped to its band, so that they never cover the caption or the clock.
    Object& band = AddGroup(tournament, "SparkBand", {40, 0}, {236, 34});
    band.Add<Mask>();
    Particles& sparks = band.AddChild("Sparks").Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                                                                .colors = {Palette::GOLD_LIGHT},
                                                                                .additive = true,
                                                                                .rate = 6,
                                                                                .playOnEnable = true,
                                                                                .shapeSize = {200, 20},
                                                                                .lifetime = {1},
                                                                                .speed = {20, 60},
                                                                                .direction = {60, 120},
                                                                                .size = {18, 30},
                                                                                .endScale = 0.2f});
    sparks.Owner().At({0, -10});
    game.m_tournamentParticles = sparks;
    AddIcon(tournament, "Clock", "icon/clock", {-10, -36}, 34, Palette::LAVENDER);
    // "20" and "00" are what the clock shows until the first update. Minutes are aligned right and
    // seconds left, so both stay close to the colon whatever their digits are.
    game.m_tournamentTimeMinutesValue =
        AddLabel(tournament, "Minutes", "20", {40, -36}, {46, 36}, Styles::Plain(32, Align::Right));
    AddLabel(tournament, "Colon", ":", {70, -36}, {14, 36}, Styles::Plain(32));
    game.m_tournamentTimeSecondsValue =
        AddLabel(tournament, "Seconds", "00", {98, -36}, {46, 36}, Styles::Plain(32, Align::Left));

    FacedButton& info = AddRoundButton(bar, "Info", "icon/info", {0, 0}, 104);
    info.Owner().Dock(Edge::RIGHT, {-28, 0});
    game.m_infoButton = info;
    return tournament;
}

// Carries the four objects from the bottom bar to `AddTutorial`. All have the same type, so the
// compiler would not notice two of them swapped: the `return` of `AddBottomBar` must list them in
// this order.
struct BottomParts {
    Object& betControls;
    Object& maxBet;
    Object& spin;
    Object& winstreak;
};

BottomParts AddBottomBar(Object& canvas, SlotsController& game) {
    Object& bar = canvas.AddChild("BottomBar").StretchAcross(Edge::BOTTOM, BOTTOM_BAR);
    AddPicture(bar, "Plate", "kit/bar_bottom").Owner().Stretch();
    game.m_bottomBar = bar;

    // Left to right: the win streak, the bet, the largest bet, the win and the spin button.
    // 1. The streak's bar with a lamp for each winning spin; the sparks run while it fills.
    Object& streak = AddPanel(bar, "WinStreak", {-760, 0}, {330, 150}, "kit/well").Owner();
    AddLabel(streak, "Caption", Tr("slots_streak"), {-20, 40}, {260, 40}, Styles::Heading(30));
    // The "×2" stands for the doubling in `Settle`: regular wins count twice while the streak is
    // at 4.
    AddIcon(streak, "Double", "kit/round_gold", {124, 40}, 60);
    AddLabel(streak, "Times", "×2", {124, 40}, {50, 36}, Styles::Outlined(30));
    game.m_winStreakSlider = AddProgressBar(streak, "Bar", {0, -22}, {280, 34}, "kit/track_fill_green");
    // The bar is 280 wide, so each of four wins takes 70, and the lamps at -105, -35, 35 and 105
    // stand in the middle of these quarters. The 4 has to follow `MAX_WIN_STREAK`, and the spacing
    // with it.
    for (int lamp = 0; lamp < 4; ++lamp)
        AddIcon(streak, "Lamp" + std::to_string(lamp + 1), "item/star", {-105 + 70 * float(lamp), -22}, 34);
    Particles& sparks =
        streak.AddChild("Sparks").Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                                                  .colors = {Palette::GAIN, Palette::GOLD_LIGHT},
                                                                  .additive = true,
                                                                  .rate = 30,
                                                                  .shapeSize = {280, 30},
                                                                  .lifetime = {1},
                                                                  .speed = {40, 120},
                                                                  .direction = {70, 110},
                                                                  .size = {20, 34},
                                                                  .endScale = 0.2f});
    sparks.Owner().At({0, -22});
    game.m_winStreakParticles = sparks;

    // 2. The bet, whose buttons repeat when held, as a player pressing fast would expect.
    Object& bet = AddGroup(bar, "Bet", {-340, 0}, {470, 150});
    AddPanel(bet, "Plate", {0, 0}, {470, 150}, "kit/well");
    UIButton& minus = AddIconHoldButton(bet, "Minus", "icon/minus", {-170, 0}, 110);
    UIButton& plus = AddIconHoldButton(bet, "Plus", "icon/plus", {170, 0}, 110);
    // Both buttons are set in one loop so that they behave alike: a press held for half a second
    // starts the repeat, and a shorter one counts as a single step.
    for (UIButton* step : {&minus, &plus}) {
        step->m_enableHold = step->m_continuousOnHeld = true;
        step->m_holdThreshold = 0.5f;
    }
    AddLabel(bet, "Caption", Tr("slots_bet"), {0, 40}, {200, 40}, Styles::Heading(32));
    game.m_betValue = AddLabel(bet, "Value", "", {0, -12}, {220, 70}, Styles::Gold(60));
    game.m_betMinusButton = minus;
    game.m_betPlusButton = plus;

    // 3. The largest bet the machine takes.
    UIButton& max = AddHoldButton<UIButton>(bar, "Max", {-20, 0}, {180, 124}, Tone::Red, false);
    max.label = AddLabel(*max.face, "Text", Tr("slots_max"), {0, 0}, {150, 80}, Styles::Heading(54));
    max.m_grayIconOnDisabled = true;
    max.dimsWhenDisabled = false;
    game.m_maxBetButton = max;

    // 4. The win of the spin.
    Object& win = AddPanel(bar, "Win", {300, 0}, {400, 150}, "kit/well").Owner();
    AddLabel(win, "Caption", Tr("slots_win"), {0, 40}, {300, 40}, Styles::Heading(32));
    game.m_winValue = AddLabel(win, "Value", "0", {0, -14}, {360, 74}, Styles::Gold(68));

    // 5. The spin button: a tap spins once, a long hold opens the auto-spin menu. Its gleam is played by the
    // controller.
    UISlotSpinButton& spin = AddHoldButton<UISlotSpinButton>(bar, "Spin", {720, 6}, {420, 168}, Tone::Green, false);
    // Holding is enabled without the repeat that the bet's buttons have, since opening a menu is
    // done once. The threshold is longer too, 0.8 against 0.5 seconds, so that a slow tap still
    // spins.
    spin.m_enableHold = true;
    spin.m_holdThreshold = 0.8f;
    // Down for the whole of a spin, as if the press went on until the reels stop, its lines still readable.
    spin.m_stayDownWhenDisabled = true;
    spin.dimsWhenDisabled = false;
    Object& face = *spin.face;
    // Entry 0 of the button's label keys is its first look: the pair's first key is the upper
    // line, the second the lower one.
    spin.m_topLabel =
        AddLabel(face, "Top", Tr(UISlotSpinButton::k_labelKeys[0].first), {0, 20}, {360, 86}, Styles::Heading(76));
    spin.m_bottomLabel = AddLabel(face, "Bottom", Tr(UISlotSpinButton::k_labelKeys[0].second), {0, -46}, {360, 34},
                                  Styles::Outlined(28));
    // Slightly smaller than the button's 420 by 168, which keeps the gleam 10 from the sides and 9
    // from the top and bottom.
    Object& clip = AddGroup(face, "SweepClip", {0, 0}, {400, 150});
    clip.Add<Mask>();
    // Tilted by 20 degrees, the gleam reaches about 106 to either side of its centre. At -345 its
    // right edge is near -239, fully outside the clip that begins at -200, so it can be switched
    // on there without a flash.
    Image& sweep = AddPicture(clip, "Sweep", "kit/shine", {-345, 0}, {130, 260}, WHITE.WithAlpha(0.55f));
    sweep.SetBlend(Blend::Additive);
    sweep.Owner().SetRotation(-20).SetActive(false);
    game.m_spinButtonLightwseep = sweep.Owner();
    game.m_spinButton = spin;
    return {bet, max.Owner(), spin.Owner(), streak};
}

// Built closed, in the column above the spin button: both are centred on x 720.
void AddAutoSpinMenu(Object& canvas, SlotsController& game) {
    Object& menu = AddPanel(canvas, "AutoSpinMenu", {720, -40}, {380, 600}).Owner().SetActive(false);
    AddLabel(menu, "Title", Tr("slots_autospin"), {0, 250}, {320, 56}, Styles::Heading(46));
    // The order is a contract with the end of this function, which hands the buttons over by
    // position: 0 runs until a bonus, 1 to 4 are 100, 50, 25 and 10 spins. A mode moved here has
    // to move there as well.
    const std::array<std::pair<const char*, Caption>, 5> modes{{{"UntilBonus", Tr("slots_until_bonus")},
                                                                {"Spins100", "100"},
                                                                {"Spins50", "50"},
                                                                {"Spins25", "25"},
                                                                {"Spins10", "10"}}};
    // Pointers, since an array cannot hold references. The loop below fills all five before they
    // are dereferenced.
    std::array<Button*, 5> buttons{};
    for (int index = 0; index < 5; ++index) {
        FacedButton& button = AddButton(menu, modes[index].first,
                                        {.text = modes[index].second,
                                         .at = {0, 160 - 96 * float(index)},
                                         .size = {320, 84},
                                         .tone = index == 0 ? Tone::Gold : Tone::Violet});
        // The rows with a number get the word for spins beside it, and the number moves 50 to the
        // left to make room. The first row is a whole phrase and stays centred.
        if (index > 0)
            AddLabel(button.Owner(), "Unit", Tr("slots_spins"), {70, 0}, {120, 40}, Styles::Muted(28, Align::Left));
        if (index > 0) button.label->Owner().At({-50, 0});
        buttons[index] = &button;
    }
    game.m_autoSpinMenu = menu;
    game.m_autoSpinUntilBonusButton = *buttons[0];
    game.m_autoSpin100Button = *buttons[1];
    game.m_autoSpin50Button = *buttons[2];
    game.m_autoSpin25Button = *buttons[3];
    game.m_autoSpin10Button = *buttons[4];
}

// The value is left empty, and the callers drop the returned column. The controller is given just
// the whole row, so the amounts have to be reached through the row's children; keep their names
// and order.
Object& AddRewardColumn(Object& row, const char* name, const char* times, float x) {
    Object& column = AddGroup(row, name, {x, 0}, {110, 120});
    AddLabel(column, "Value", "", {0, 14}, {110, 56}, Styles::Gold(50));
    AddLabel(column, "Times", times, {0, -34}, {110, 36}, Styles::Muted(32));
    return column;
}

// The common shape of the paytable's rows and of the wild hints: a well for the symbol on the
// left, 12 from the edge, and the rest left to the caller. The symbol itself has no picture yet,
// as it depends on the machine.
Object& AddPaytableRow(Object& page, std::string name, Vec2 at, Vec2 size) {
    Object& row = AddPanel(page, std::move(name), at, size, "kit/panel_soft").Owner();
    Object& picture = AddPicture(row, "Picture", "kit/well", {-size.x / 2 + 80, 0}, {136, 136}).Owner();
    AddIcon(picture, "Symbol", {}, {0, 0}, 120);
    return row;
}

void AddPaytable(Object& page, SlotsController& game, std::string_view theme) {
    constexpr Vec2 ROW{560, 150};
    for (int index = 0; index < 9; ++index) {
        // Three columns at -584, 0 and 584, three rows at 250, 82 and -86. Index 5, for example,
        // is column 2 of row 1 and lands at (584, 82).
        const Vec2 at{(float(index % 3) - 1) * (ROW.x + 24), 250 - float(index / 3) * (ROW.y + 18)};
        Object& row = AddPaytableRow(page, "Pic" + std::to_string(index + 1), at, ROW);
        AddRewardColumn(row, "Five", "×5", 0);
        AddRewardColumn(row, "Four", "×4", 120);
        AddRewardColumn(row, "Three", "×3", 230);
        // For the ordinary symbols the slot equals the number of their `ReelValue`, 1 to 9.
        game.m_paytableRows[index + 1] = row;
    }
    // The slots of the special symbols do not follow `ReelValue`: Wild is 10 there but 0 here,
    // Jackpot 12 there but 10 here; Bonus happens to be 11 in both. Code that fills the rows has
    // to translate the value instead of using it as the index.
    const std::array<std::tuple<int, const char*, const char*>, 3> specials{
        {{0, "Wild", "slots_wild_hint"}, {10, "Jackpot", "slots_jackpot_hint"}, {11, "Bonus", "slots_bonus_hint"}}};
    // `column` counts the turns and is raised inside the position, once for each row, which gives
    // x -584, 0 and 584. The line of specials starts 16 below the last row of ordinary symbols.
    for (int column = 0; const auto& [slot, name, hint] : specials) {
        Object& row = AddPaytableRow(page, name, {(float(column++) - 1) * (ROW.x + 24), -262}, {ROW.x, 170});
        AddLabel(row, "Hint", Tr(hint), {80, 0}, {370, 140}, Styles::Paragraph(32, Align::Left));
        game.m_paytableRows[slot] = row;
    }
    // Tells the player the rule of `AddPaylineWins`, which multiplies a reward by the bet divided
    // by 100, rounded down: a bet of 250 pays the listed amount twice.
    AddLabel(page, "Note", Tr("slots_per_hundred"), {0, -372}, {1200, 44}, Styles::Muted(34));
    (void)theme;
}

void AddPaylinesPage(Object& page, SlotsController& game) {
    const SlotMachineData& machine = game.GetSlot(The::Data().activeGameCasino);
    const int count = int(machine.m_paylines.size());
    // The cards shrink as the lines grow in number: up to 10 lines use scale 0.28, up to 25 use
    // 0.14, and more use 0.11 in ten columns. At 0.28 a card is about 324 by 188, so five columns
    // with their gaps take about 1718 of the page's 1920.
    const int columns = count > 25 ? 10 : 5;
    const float scale = count > 25 ? 0.11f : count > 10 ? 0.14f : 0.28f;
    const Vec2 mini = WINDOW * scale + Vec2{22, 22};
    const Vec2 spacing = mini + Vec2{24, 36};
    // The cards, with the numbers under them, are centred in the room below the hint.
    const int rows = (count + columns - 1) / columns;
    // Height of all rows together; the final 32 is for the number under the last row, whose label
    // ends 31 below its card. With 25 lines this is about 105 + 4 × 141 + 32 = 702, so the block
    // runs from about 261 down to -441, between the hint's lower edge at 290 and the page's at
    // -465.
    const float block = mini.y + float(rows - 1) * spacing.y + 32;
    const float top = -90 + block / 2;
    for (int index = 0; index < count; ++index) {
        // Centres the columns around 0: -2 to 2 for five, -4.5 to 4.5 for ten. The half is taken
        // as a float, because a whole-number division would push ten columns off centre.
        const Vec2 at{(float(index % columns) - float(columns - 1) / 2) * spacing.x,
                      top - mini.y / 2 - float(index / columns) * spacing.y};
        Object& card = AddPanel(page, "Payline" + std::to_string(index + 1), at, mini, "kit/well").Owner();
        for (int reel = 0; reel < REEL_COUNT; ++reel)
            for (int row = 0; row < ROW_COUNT; ++row) {
                // Lights the cells that belong to the line. It takes entry `reel` of `Indices` to
                // lie on that reel and compares the row alone, so a payline has to list its cells
                // from reel 0 to reel 4.
                const bool on = machine.m_paylines[index].Indices[reel].y == row;
                AddPicture(card, "Cell", "kit/rounded", CellCentre({reel, row}) * scale, CELL * scale * 0.86f,
                           on ? PAYLINE_COLORS[index % PAYLINE_COLORS.size()].WithAlpha(0.55f)
                              : WHITE.WithAlpha(0.12f));
            }
        AddPaylineDrawing(card, machine.m_paylines[index], index, scale, count > 25 ? 4 : 6);
        AddLabel(card, "Number", std::to_string(index + 1), {0, -mini.y / 2 - 16}, {80, 30}, Styles::Outlined(26));
    }
    // The wild's hint appears here as well as in the paytable, so it has a slot of its own, 12,
    // after the paytable's 0 to 11. Its symbol is empty and needs filling like the others.
    Object& hint = AddPaytableRow(page, "WildHint", {0, 360}, {1000, 140});
    AddLabel(hint, "Hint", Tr("slots_wild_hint"), {70, 0}, {780, 100}, Styles::Paragraph(34, Align::Left));
    game.m_paytableRows[12] = hint;
}

void AddInfo(Object& canvas, SlotsController& game, std::string_view theme) {
    // The paytable and the paylines, on a screen that slides in from the left.
    // 1. The header with its two tabs, the marker under the open one, and the close button.
    Object& info = AddLayer(canvas, "Info");
    // Parked one full width to the left of its place and switched off; opening it means switching
    // it on and sliding x to 0.
    info.SetAnchoredX(-info.Size().x).SetActive(false);
    AddBackdrop(info, "Backdrop", "kit/backdrop_night");
    game.m_info = info;

    Object& header = info.AddChild("Header").StretchAcross(Edge::TOP, 150);
    AddPicture(header, "Plate", "kit/bar_top").Owner().Stretch();
    AddIcon(header, "Emblem", fmt::format("slots/{}/emblem", theme), {0, 0}, 120).Owner().Dock(Edge::LEFT, {40, 0});
    FacedButton& paytable =
        AddButton(header, "PaytableTab", {.text = Tr("slots_paytable"), .at = {-220, 6}, .size = {400, 100}});
    FacedButton& paylines =
        AddButton(header, "PaylinesTab", {.text = Tr("slots_paylines"), .at = {220, 6}, .size = {400, 100}});
    // The strip is moved under a holder, and the controller gets the holder alone. Sliding the
    // holder from -220 to 220 takes the marker from one tab to the other, while the strip keeps
    // its own place inside it.
    Object& marker = AddPicture(header, "Marker", "kit/track_fill", {0, -58}, {400, 14}).Owner();
    Object& markerHolder = AddGroup(header, "TabMarker", {0, 0}, {440, 20});
    marker.SetParent(markerHolder);
    markerHolder.SetAnchoredX(-220);
    game.m_infoTab = markerHolder;
    game.m_paytableButton = paytable;
    game.m_paylinesButton = paylines;
    FacedButton& close = AddRoundButton(header, "Close", "icon/close", {0, 0}, 104, Tone::Red);
    close.Owner().Dock(Edge::RIGHT, {-28, 0});
    game.m_infoCloseButton = close;

    // 2. The two pages side by side behind a mask; a tab slides them across.
    Object& pages = AddGroup(info, "Pages", {0, -75}, {1920, 930});
    pages.Add<Mask>();
    Object& table = AddGroup(pages, "Paytable", {0, 0}, {1920, 930});
    // Waits one page width to the left of the paytable, where the mask hides it. Both pages have
    // to slide by the same amount to stay side by side.
    Object& lines = AddGroup(pages, "Paylines", {-1920, 0}, {1920, 930});
    game.m_infoPaytable = table;
    game.m_infoPaylines = lines;
    AddPaytable(table, game, theme);
    AddPaylinesPage(lines, game);
}

SlotsTutorial& AddTutorial(Object& canvas, const BottomParts& parts, Object& tournament) {
    // The layer lies over the whole canvas, so it must let presses through to the buttons that the
    // tutorial asks for.
    Object& layer = AddLayer(canvas, "Tutorial").SetBlocksInput(false);
    SlotsTutorial& tutorial = layer.Add<SlotsTutorial>();
    tutorial.m_baseOrder = SortingOrder::GAME;
    tutorial.m_betControls = parts.betControls;
    tutorial.m_maxBet = parts.maxBet;
    tutorial.m_spin = parts.spin;
    tutorial.m_winstreak = parts.winstreak;
    // The step about winning points at the tournament panel of the top bar, not at the win display
    // of the bottom bar.
    tutorial.m_win = tournament;
    tutorial.m_betControlsSprite = tutorial.m_maxBetSprite = tutorial.m_spinSprite = tutorial.m_winstreakSprite =
        tutorial.m_winSprite = "kit/frame_glow";
    // This and the arrow below are recipes, not objects: each call builds a new one under the
    // parent it is given. They capture nothing, so they can be called at any time after this
    // function has returned. Neither blocks input, since a tip or an arrow may lie over the button
    // to be pressed.
    tutorial.m_tipMessageTemplate = [](Object& parent) -> Object& {
        Object& tip = AddPanel(parent, "Tip", {0, 120}, {980, 170}, "kit/panel_ivory").Owner();
        tip.SetBlocksInput(false);
        AddLabel(tip, "Text", "", {0, 0}, {900, 130}, Styles::Ink(54));
        return tip;
    };
    tutorial.m_arrowTemplate = [](Object& parent) -> Object& {
        Object& arrow = AddIcon(parent, "Arrow", "kit/pointer_arrow", {0, 0}, 96).Owner();
        arrow.SetBlocksInput(false);
        return arrow;
    };
    return tutorial;
}

// Pairs a statement with a function that is true while the statement holds. The functions keep a
// reference to the controller, so they are hung under its own object and must not outlive it.
void AddInvariants(SlotsController& game) {
    const auto add = [&game](const char* statement, std::function<bool()> holds) {
        game.Owner().AddChild("Invariant").Add<Invariant>(statement, std::move(holds));
    };
    // During a spin or a series of them the machine's chips and the player's may differ for a
    // while, and a hidden scene may be out of date, so those moments do not count.
    const auto atRest = [&game] {
        return !game.IsSpinning() && !game.IsAutoSpin() && !game.Owner().GetScene().IsHidden();
    };
    // Reads as "if at rest, then equal": with a spin running the check passes whatever the amounts
    // are. `atRest` is captured by value, because it is a local of this function and the check
    // runs after it has ended.
    add("between spins the machine's chips are the player's",
        [&game, atRest] { return !atRest() || game.Total() == The::Data().total; });
    // Has no exception for a running spin, and both limits are allowed values. A change of machine
    // has to bring the bet within the new limits before the next check.
    add("the bet stays within the machine's limits", [&game] {
        const SlotMachineData& machine = game.Machine();
        return game.Bet() >= machine.m_minBet && game.Bet() <= machine.m_maxBet;
    });
    add("the chips are never negative", [&game] { return game.Total() >= 0; });
}

} // namespace

void BuildSlotsScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Slots", SortingOrder::GAME);
    Object& object = canvas.AddChild("Game");
    // 1. The controller with the three machines' files. They ship with the game, so one that does not read is a fault
    //    of the build, and stops it.
    SlotsController& game = object.Add<SlotsController>();
    // Runs over the controller's slots, so `MACHINES` needs at least as many rows. Slot `id` holds
    // the machine of row `id`, which lets one number choose both the data and the theme.
    for (int id = 0; id < std::ssize(game.m_slots); ++id) {
        MachineLoad load = LoadMachine(MACHINES[id].file);
        // Must not return: the next line takes the machine out of the optional without another
        // check.
        if (!load.machine) Console::Fatal(load.error);
        game.m_slots[id] = std::move(*load.machine);
    }
    game.m_sounds = object.Add<AudioSource>("slots/reel_loop", true);
    game.m_canvas = canvas.Get<Canvas>();
    // A number outside the table falls back to the nearest row, -1 to the first for example, so
    // that the theme lookup stays within `MACHINES`.
    const int machine = std::clamp(The::Data().activeGameCasino, 0, MACHINE_COUNT - 1);
    const std::string_view theme = MACHINES[machine].theme;

    // 2. The chosen machine's theme behind everything.
    Object& background = AddLayer(canvas, "Background");
    AddBackdrop(background, "Backdrop", fmt::format("slots/{}/backdrop", theme));
    AddPicture(background, "Vignette", "kit/fade", {0, 0}, {1920, 1080}, BLACK.WithAlpha(0.35f)).Owner().Stretch();
    game.m_background = background;

    // 3. The cabinet with its reels, the bars above and below it, the auto-spin menu, the paytable and the tutorial.
    Object& gameplay = AddLayer(canvas, "Gameplay");
    // Both fields refer to the same layer, so moving or fading one of them does it to the other.
    game.m_gameplay = gameplay;
    game.m_content = gameplay;
    AddCabinet(gameplay, game, theme);
    Object& tournament = AddTopBar(gameplay, game);
    const BottomParts parts = AddBottomBar(gameplay, game);
    AddAutoSpinMenu(gameplay, game);
    // A press on the gift does nothing, so the machine keeps it out of sight.
    FacedButton& reward = AddRoundButton(gameplay, "Reward", "item/gift", {-820, CABINET_Y + 200}, 120, Tone::Violet);
    reward.Owner().SetActive(false);
    game.m_rewardButton = reward;
    // Goes on the canvas rather than into the gameplay layer, as does the tutorial after it, so
    // neither is carried along when that layer is moved or hidden.
    AddInfo(canvas, game, theme);
    game.m_tutorial = AddTutorial(canvas, parts, tournament);
    game.m_tutorial->onEnded.Connect(game, &SlotsController::MarkTutorialPlayed);

    // 4. The double that plays a winning symbol's animation in its cell, and the checks that the driver runs.
    game.m_cardAnimationTemplate = [](Object& cell) -> Object& {
        // The skeleton is added bare: which animation it plays depends on the symbol that won, so
        // the code that calls this has to set it.
        Object& view = AddLayer(cell, "WinAnimation");
        view.Add<Skeleton>();
        view.SetBlocksInput(false);
        return view;
    };
    AddInvariants(game);
}

} // namespace Quorvel::Casino
