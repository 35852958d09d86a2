#include "roulette_strategies/scene/strategies_scene.h"

#include "core/defs/sorting_order.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/roulette_controller.h"
#include "roulette/view.h"
#include "roulette/wheel/quick_spin_script.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/run_bubbles.h"
#include "roulette_strategies/run/run_controls.h"
#include "roulette_strategies/run/run_panel.h"
#include "roulette_strategies/run/sequence_preview.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "roulette_strategies/scene/card_scene.h"
#include "roulette_strategies/scene/covered_table.h"
#include "roulette_strategies/scene/parts.h"
#include "roulette_table/settlement/lower_controls.h"
#include "roulette_table/settlement/settlement.h"
#include "roulette_table/table/layout_script.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace Parts;

namespace {

constexpr float BOTTOM_BAR_HEIGHT = 172;
constexpr float TOP_BAR_HEIGHT = 112;
constexpr Vec2 SPIN_SIZE{312, 128};
constexpr float SPIN_X = 784;

void BuildMenu(StrategiesController& strategies, Object& root, Roulette::RouletteController& game) {
    // 1. The menu zooms out of the Strategies button of the top bar.
    Object& content = AddLayer(root, "Content");
    StrategiesMenu& menu = content.Add<StrategiesMenu>();
    strategies.menu = menu;
    menu.strategiesContent = content;
    menu.pivot = game.controls->btnStrategies->Owner();

    // 2. The backdrop, which takes the drags of the strip, the title, the player's chips and Close.
    AddBackdrop(content, "Backdrop", "kit/backdrop_night");
    Image& drag = AddBlocker(content, "DragArea", CLEAR);
    menu.dragArea = drag.Owner();
    menu.labelBg = *AddRibbon(content, "Title", Tr("roulette_strategies"), {0, 470}, 640).Owner().Parent();
    menu.totalValueText = AddCounter(content, "Total", {-690, 472}, {380, 72});
    AddRoundButton(content, "Close", "icon/close", {880, 468}, 92, Tone::Red)
        .onClick.Connect(strategies, &StrategiesController::PressedBtnX);

    // 3. The strip of cards, and at its end the word that more are coming.
    Object& strip = AddGroup(content, "Strip", {0, -24}, {StrategiesDefs::CONTENT_WIDTH_SIMPLE, 800});
    menu.scrollRectContent = strip;
    for (int id = 0; id < StrategiesDefs::TOTAL_STRATEGIES; ++id)
        menu.cards.push_back(BuildCard(strip, strategies, menu, id));
    Object& more = AddPanel(strip, "MoreComingSoon", {0, 0}, {420, 300}, "kit/panel_soft").Owner();
    AddIcon(more, "Icon", "icon/strategy", {0, 60}, 96, Palette::LAVENDER);
    AddLabel(more, "Text", Tr("strategy_more_coming_soon"), {0, -60}, {360, 120}, Styles::Paragraph(32));
    menu.moreComingSoonInfo = more;

    // 4. The cards beside the middle ones fade into the edges of a 16:9 screen; an open detail view widens the fades. A
    // wider screen is shaded whole from there to its own edges, so that the cards beyond the neighbours never show
    // cut in half by the screen's edge.
    const float beyond = std::max(0.f, 540 * Screen::Aspect() - 960);
    menu.contentFadeBeyond = beyond;
    for (int side = 0; side < 2; ++side) {
        // Taller than any screen, so that no edge of them shows.
        constexpr float HEIGHT = 3000;
        const Color shadeColor = Palette::NIGHT_DEEP.WithAlpha(0.9f);
        const float outward = side == 0 ? -1 : 1;
        Object& fade = AddGroup(content, side == 0 ? "FadeLeft" : "FadeRight", {0, 0},
                                {StrategiesMenu::CONTENT_FADE_WIDTH_SIMPLE + beyond, HEIGHT});
        fade.Dock(side == 0 ? Edge::LEFT : Edge::RIGHT);
        Object& shade = AddPicture(fade, "Shade", "kit/fade", {0, 0},
                                   {StrategiesMenu::CONTENT_FADE_WIDTH_SIMPLE, HEIGHT}, shadeColor)
                            .Owner();
        shade.SetAnchors(Edge::BOTTOM_LEFT, Edge::TOP_RIGHT)
            .SetAnchoredPosition({-outward * beyond / 2, 0})
            .SetSizeDelta({-beyond, 0});
        if (side == 1) shade.SetScale({-1, 1});
        AddPicture(fade, "Beyond", "kit/rounded", {0, 0}, {beyond, HEIGHT}, Palette::NIGHT_DEEP)
            .Owner()
            .Dock(side == 0 ? Edge::LEFT : Edge::RIGHT)
            .SetActive(beyond > 0);
        menu.contentFade[std::size_t(side)] = fade;
    }
    // A screen of another shape shades another width beyond the fades.
    Screen::LayOut(content, [&menu] {
        const float beyond = std::max(0.f, 540 * Screen::Aspect() - 960);
        const float more = beyond - std::exchange(menu.contentFadeBeyond, beyond);
        for (int side = 0; side < 2; ++side) {
            Object& fade = *menu.contentFade[std::size_t(side)];
            Tweens::Complete(fade);
            fade.SetWidth(fade.Size().x + more);
            fade.Child("Shade")
                .SetAnchoredPosition({(side == 0 ? 1.f : -1.f) * beyond / 2, 0})
                .SetSizeDelta({-beyond, 0});
            fade.Child("Beyond").SetWidth(beyond).SetActive(beyond > 0);
        }
    });
    // The title, the chips and the close button stay clear of the fades.
    for (const char* top : {"Title", "Total", "Close"}) content.Child(top).SetAsLastSibling();
    // 5. The arrows, in the gaps between the centred card and its neighbours, clear of both.
    FacedButton& left = AddRoundButton(content, "ArrowLeft", "icon/left", {-357, -24}, 88);
    left.onClick.Connect(menu, [&menu] { menu.PressedArrow(false); });
    menu.arrowLeft = left.Owner();
    FacedButton& right = AddRoundButton(content, "ArrowRight", "icon/right", {357, -24}, 88);
    right.onClick.Connect(menu, [&menu] { menu.PressedArrow(true); });
    menu.arrowRight = right.Owner();

    // 6. A dot for each card and the card's number. Each dot is a finger's width apart, wide enough to be tapped on its
    // own, and the bar is as long as the dots and the number need.
    constexpr float DOT_PITCH = 72, LEFT_INSET = 20, POSITION_WIDTH = 120, RIGHT_INSET = 44;
    constexpr float WIDTH =
        LEFT_INSET + DOT_PITCH * float(StrategiesDefs::TOTAL_STRATEGIES) + POSITION_WIDTH + RIGHT_INSET;
    Object& navigation = AddPanel(content, "Navigation", {0, -486}, {WIDTH, 84}, "kit/pill").Owner();
    for (int id = 0; id < StrategiesDefs::TOTAL_STRATEGIES; ++id) {
        const Vec2 at{-WIDTH / 2 + LEFT_INSET + DOT_PITCH * (float(id) + 0.5f), 0};
        FacedButton& dot = AddPressable(navigation, "Dot" + std::to_string(id), at, {DOT_PITCH, 72});
        AddIcon(*dot.face, "Plain", "kit/circle", {0, 0}, 20, Palette::LAVENDER.WithAlpha(0.6f));
        menu.labelNavigationItemsActive.push_back(AddIcon(*dot.face, "Lit", "kit/round_gold", {0, 0}, 28).Owner());
        dot.onClick.Connect(menu, [&menu, id] { menu.PressedNavigationItem(id); });
    }
    Object& label =
        AddGroup(navigation, "Position", {WIDTH / 2 - RIGHT_INSET - POSITION_WIDTH / 2, 0}, {POSITION_WIDTH, 56});
    menu.labelInfo = label;
    menu.labelInfoNumberText = AddLabel(label, "Number", "1", {-26, 0}, {56, 48}, Styles::Gold(38, Align::Right));
    AddLabel(label, "Slash", "/", {4, 0}, {20, 48}, Styles::Muted(34));
    menu.labelInfoTotalText = AddLabel(label, "Total", std::to_string(StrategiesDefs::TOTAL_STRATEGIES), {36, 0},
                                       {56, 48}, Styles::Plain(34, Align::Left));
}

void BuildRunPanel(StrategiesController& strategies, Roulette::RouletteController& game, Object& controlsRow) {
    // 1. The run's panel takes the place of the bottom bar's row while a run plays.
    RunControls& controls = *strategies.controls;
    Object& bar = *controlsRow.Parent();
    Object& panelRoot = AddLayer(bar, "Strategy");
    // On the bar, which stays active while the panel comes and goes.
    RunPanel& panel = bar.Add<RunPanel>();
    strategies.panel = panel;
    panel.game = game;
    panel.contentMain = controlsRow;
    panel.contentStrategy = panelRoot.SetActive(false);
    panel.posIn = controlsRow.LocalPosition().y;
    panel.posOut = panel.posIn - 220;

    // 2. What the run is and where it stands: the strategy, the rounds left or the sequence's length, the bet.
    Object& info = AddPanel(panelRoot, "Info", {-500, -2}, {820, 136}, "kit/well").Owner();
    panel.strategyInfoIcon = AddIcon(info, "Category", "roulette_strategies/category_progression", {-346, 0}, 92);
    panel.strategyInfoName = AddLabel(info, "Name", "", {-196, 0}, {200, 100}, Styles::Heading(34));
    AddPicture(info, "Divider", "kit/divider", {-72, 0}, {4, 100});
    panel.strategyInfoLabelLine1 =
        AddLabel(info, "Line1", "", {70, 30}, {260, 40}, Caps(Styles::Muted(28, Align::Left)));
    panel.strategyInfoLabelLine2 =
        AddLabel(info, "Line2", "", {70, -30}, {260, 40}, Caps(Styles::Muted(28, Align::Left)));
    Object& rounds = AddGroup(info, "Rounds", {300, 30}, {200, 48});
    panel.valueRounds = rounds;
    panel.strategyInfoValueLine1SpinsLeftText =
        AddLabel(rounds, "Left", "0", {-42, 0}, {100, 48}, Styles::Gold(40, Align::Right));
    panel.strategyInfoValueLine1TotalSpinsText =
        AddLabel(rounds, "Total", "/0", {62, 0}, {100, 44}, Styles::Muted(32, Align::Left));
    Object& sequence = AddGroup(info, "Sequence", {300, 30}, {200, 48});
    panel.valueSequence = sequence;
    panel.strategyInfoValueLine1SequenceLengthText =
        AddLabel(sequence, "Length", "0", {0, 0}, {200, 48}, Styles::Gold(40));
    panel.strategyInfoValueLine2 = AddLabel(info, "Bet", "0", {300, -30}, {200, 48}, Styles::Gold(40));

    // 3. The button that opens the sequence's strip.
    FacedButton& sequenceButton = AddRoundButton(panelRoot, "SequenceButton", "icon/up", {-14, -2}, 104, Tone::Gold);
    sequenceButton.onClick.Connect(strategies, &StrategiesController::PressedBtnSequencePreview);
    panel.sequenceButton = sequenceButton.Owner();
    panel.sequenceBtnPreviewIconArrow = sequenceButton.icon->Owner();

    // 4. Stop, which stops autospin first, and Spin, which a long hold turns into autospin.
    FacedButton& stop = AddButton(panelRoot, "Stop", {.at = {SPIN_X - 300, -2}, .size = {252, 112}, .tone = Tone::Red});
    stop.onClick.Connect(game, &Roulette::RouletteController::PressedStopStrategy);
    controls.btnStop = stop;
    controls.btnStopContentStopStrategy =
        AddLabel(*stop.face, "StopStrategy", Tr("strategy_stop"), {0, 0}, {220, 70}, Styles::Heading(42)).Owner();
    Object& stopAuto = AddGroup(*stop.face, "StopAutospin", {0, 0}, {220, 90});
    AddLabel(stopAuto, "Text", Tr("strategy_stop"), {0, 14}, {220, 50}, Styles::Heading(38));
    AddLabel(stopAuto, "Auto", Tr("strategy_autospin"), {0, -26}, {220, 30}, Caps(Styles::Plain(24)));
    controls.btnStopContentStopAutospin = stopAuto.SetActive(false);

    FacedButton& spin = AddButton(panelRoot, "Spin", {.at = {SPIN_X, -2}, .size = SPIN_SIZE, .tone = Tone::Green});
    spin.onClick.Connect(controls, &RunControls::PressedBtnSpin);
    controls.btnSpin = spin;
    controls.btnSpinContentSpin =
        AddLabel(*spin.face, "Spin", Tr("spin"), {0, 0}, {260, 80}, Styles::Heading(54)).Owner();
    Object& hold = AddGroup(*spin.face, "SpinHold", {0, 0}, {280, 110});
    AddLabel(hold, "Spin", Tr("spin"), {0, 14}, {260, 66}, Styles::Heading(50));
    AddLabel(hold, "Hold", Tr("strategy_hold_for_autospin"), {0, -34}, {270, 30}, Caps(Styles::Plain(24)));
    controls.btnSpinContentSpinHoldForAuto = hold.SetActive(false);
    Object& autospin = AddGroup(*spin.face, "Autospin", {0, 0}, {280, 110});
    AddIcon(autospin, "Icon", "icon/repeat", {-70, 0}, 60);
    controls.btnSpinContentAutospinValue = AddLabel(autospin, "Value", "0", {40, 0}, {150, 80}, Styles::Heading(60));
    controls.btnSpinContentAutospin = autospin.SetActive(false);

    // 5. A result under autospin dims the bar's Spin, and leaves its Stop bright.
    RouletteTable::LowerControls& lowerControls =
        *game.Owner().Get<RouletteTable::LayoutScript>().settlement->lowerControls;
    lowerControls.controlsDownStrategyContentStopAutospin = controls.btnStopContentStopAutospin;
    lowerControls.controlsDownStrategyBtnSpin = spin.Owner();
    lowerControls.controlsDownStrategyBtnStop = stop.Owner();
}

/// A panel on a shade, that pops up from nothing.
Object& AddBubblePanel(Object& root, std::string name, Vec2 size, const Caption& title) {
    Object& bubble = AddPanel(root, std::move(name), {0, 0}, size).Owner();
    if (!title.text.empty()) AddRibbon(bubble, "Title", title, {0, size.y / 2 - 6}, std::min(size.x - 40, 620.f));
    return bubble.SetActive(false);
}

void BuildBubbles(StrategiesController& strategies, Object& root) {
    RunBubbles& bubbles = *strategies.bubbles;
    // 1. The end of a run: its result and earnings with Ok and Repeat, and the question that Repeat swaps in.
    Object& end = AddBubblePanel(root, "BubbleEnd", {820, 600}, "");
    bubbles.strategyBubbleInfo = end;
    Object& result = AddLayer(end, "Result");
    bubbles.strategyBubbleInfoContentEnd = result;
    bubbles.strategyBubbleEndText = AddRibbon(result, "Title", Tr("strategy_has_ended"), {0, 294}, 640);
    bubbles.strategyBubbleBetLabel =
        AddLabel(result, "BetLabel", "", {-170, 170}, {380, 44}, Caps(Styles::Muted(30, Align::Left)));
    bubbles.strategyBubbleBetValue =
        AddLabel(result, "BetValue", "", {190, 170}, {300, 50}, Styles::Plain(40, Align::Right));
    bubbles.strategyBubbleLengthLabel =
        AddLabel(result, "LengthLabel", "", {-170, 104}, {380, 44}, Caps(Styles::Muted(30, Align::Left)));
    bubbles.strategyBubbleLengthValue =
        AddLabel(result, "LengthValue", "", {190, 104}, {300, 50}, Styles::Plain(40, Align::Right));
    Object& earnings = AddPanel(result, "Earnings", {0, -20}, {700, 150}, "kit/well").Owner();
    AddLabel(earnings, "Caption", Tr("earnings"), {0, 44}, {600, 40}, Caps(Styles::Muted(30)));
    Object& win = AddGroup(earnings, "Win", {0, -18}, {600, 80});
    bubbles.strategyBubbleEarningsValueWinText = AddLabel(win, "Value", "0", {0, 0}, {600, 80}, Styles::Gold(70));
    Object& lose = AddGroup(earnings, "Lose", {0, -18}, {600, 80});
    TextStyle loss = Styles::Heading(70);
    loss.color = Palette::LOSS;
    bubbles.strategyBubbleEarningsValueLoseText = AddLabel(lose, "Value", "0", {0, 0}, {600, 80}, loss);
    lose.SetActive(false);
    AddButton(result, "Ok", {.text = Tr("ok"), .at = {160, -200}, .size = {280, 112}, .tone = Tone::Green})
        .onClick.Connect(strategies, &StrategiesController::PressedEndStrategyOk);
    FacedButton& repeat =
        AddButton(result, "Repeat",
                  {.text = Tr("strategy_repeat"), .icon = "icon/repeat", .at = {-160, -200}, .size = {280, 112}});
    repeat.onClick.Connect(strategies, &StrategiesController::PressedEndStrategyRepeat);
    bubbles.strategyBubbleBtnRepeat = repeat.Owner();

    Object& question = AddLayer(end, "RepeatQuestion");
    bubbles.strategyBubbleInfoContentRepeat = question.SetActive(false);
    AddIcon(question, "Icon", "icon/repeat", {0, 170}, 110, Palette::GOLD);
    bubbles.strategyBubbleRepeatText = AddLabel(question, "Text", "", {0, 20}, {720, 150}, Styles::Paragraph(40));
    AddButton(question, "Yes", {.text = Tr("yes"), .at = {-160, -200}, .size = {280, 112}, .tone = Tone::Green})
        .onClick.Connect(strategies, &StrategiesController::PressedStrategyRepeatYes);
    AddButton(question, "No", {.text = Tr("no"), .at = {160, -200}, .size = {280, 112}, .tone = Tone::Red})
        .onClick.Connect(strategies, &StrategiesController::PressedStrategyRepeatNo);

    // 2. The question whether to stop a run.
    Object& stop = AddBubblePanel(root, "BubbleStop", {780, 440}, Tr("strategy_stop"));
    bubbles.strategyBubbleStop = stop;
    bubbles.strategyBubbleStopText = AddLabel(stop, "Text", "", {0, 50}, {700, 170}, Styles::Paragraph(40));
    AddButton(stop, "Yes", {.text = Tr("yes"), .at = {-160, -130}, .size = {280, 112}, .tone = Tone::Red})
        .onClick.Connect(strategies, [&strategies] { strategies.PressedConfirmationStopStrategy(true); });
    AddButton(stop, "No", {.text = Tr("no"), .at = {160, -130}, .size = {280, 112}, .tone = Tone::Green})
        .onClick.Connect(strategies, [&strategies] { strategies.PressedConfirmationStopStrategy(false); });

    // 3. The earnings of a run that was stopped.
    Object& stopped = AddBubblePanel(root, "BubbleEarnings", {760, 460}, Tr("strategy_has_ended"));
    bubbles.strategyBubbleInfo2 = stopped;
    Object& earnings2 = AddPanel(stopped, "Earnings", {0, 50}, {660, 170}, "kit/well").Owner();
    AddLabel(earnings2, "Caption", Tr("earnings"), {0, 52}, {600, 40}, Caps(Styles::Muted(30)));
    Object& win2 = AddGroup(earnings2, "Win", {0, -18}, {600, 80});
    bubbles.strategyBubbleEarningsValueWinText2 = AddLabel(win2, "Value", "0", {0, 0}, {600, 80}, Styles::Gold(70));
    Object& lose2 = AddGroup(earnings2, "Lose", {0, -18}, {600, 80});
    bubbles.strategyBubbleEarningsValueLoseText2 = AddLabel(lose2, "Value", "0", {0, 0}, {600, 80}, loss);
    lose2.SetActive(false);
    AddButton(stopped, "Ok", {.text = Tr("ok"), .at = {0, -140}, .size = {300, 112}, .tone = Tone::Green})
        .onClick.Connect(strategies, &StrategiesController::PressedEndStrategyOk);
}

void BuildSequenceStrip(StrategiesController& strategies, Object& root) {
    // Over the run's panel, so that it leaves with the bar while the wheel turns. It rises from the bar's top edge
    // above the button that opens it, a slim tab in the band between the bar and the table, so that it covers none of
    // the table's fields on any screen.
    constexpr Vec2 PLATE{880, 84};
    constexpr float HEIGHT = 64;
    constexpr float RISE = BOTTOM_BAR_HEIGHT / 2 + PLATE.y / 2 - 22;
    Object& holder = AddGroup(*strategies.panel->contentStrategy, "SequencePreview", {-14, RISE}, PLATE);
    // Over the cover that keeps taps off the table during a run, whose area it stands in, and under the run's
    // overlays and bubbles.
    holder.Add<Canvas>(SortingOrder::ROULETTE + 19, true);
    strategies.panel->sequencePreview = holder;
    // It lies on the felt, so it takes the rimmed night plate of the bars rather than a dialog's inner one.
    Object& plate = AddPanel(holder, "Plate", {0, 0}, PLATE, "kit/panel").Owner();
    SequencePreview& strip = holder.Add<SequencePreview>();
    strategies.sequencePreview = strip;
    // Left of the middle, clear of the info button at the right end.
    Object& content = AddGroup(plate, "Content", {-28, 0}, {0, HEIGHT});
    strip.content = content;
    for (int i = 0; i < SequencePreview::POOL; ++i) {
        Object& item = AddPicture(content, "Item" + std::to_string(i), "roulette_strategies/bubble_value", {0, 0},
                                  {strip.itemWidth, HEIGHT})
                           .Owner();
        Object& lit =
            AddPicture(item, "Lit", "kit/frame_glow", {0, 0}, {strip.itemWidth + 30, HEIGHT + 30}, Palette::GOLD)
                .Owner();
        Label& value = AddLabel(item, "Value", "", {0, 0}, {strip.itemWidth - 20, 44}, Styles::Plain(30));
        strip.items[i] = {item, lit, value};
    }
    for (int i = 0; i < SequencePreview::POOL; ++i)
        strip.arrows[i] =
            AddIcon(content, "Arrow" + std::to_string(i), "icon/right", {0, 0}, 30, Palette::GOLD).Owner();
    Object& dots = AddGroup(content, "Dots", {0, 0}, {strip.dotsWidth, 40});
    for (int i = 0; i < 3; ++i) AddIcon(dots, "Dot" + std::to_string(i), "kit/circle", {-18 + 18 * float(i), 0}, 12);
    strip.dots = dots;
    FacedButton& info = AddRoundButton(holder, "Info", "icon/info", {PLATE.x / 2 - 48, 0}, 72, Tone::Gold);
    // The face keeps its side, so that the button may be hit over a taller area than a flatter panel draws it.
    info.face->Anchor(Edge::CENTER).SetSize({72, 72});
    info.onClick.Connect(strategies, &StrategiesController::PressedSequencePreviewHint);
    strategies.panel->sequenceBtnInfo = info.Owner();
    holder.SetScale(0);

    // Above the strip, its tail on it.
    Label& hint = AddBubble(root, "SequenceHint", Tr("strategy_sequence_hint"), {-14, -90}, {720, 170}, Edge::BOTTOM);
    strategies.bubbles->sequencePreviewBubble =
        hint.Owner().Parent()->Anchor(Edge::BOTTOM, {-14, BOTTOM_BAR_HEIGHT / 2 + RISE + PLATE.y / 2 + 130});
}

void BuildAutospinMenu(StrategiesController& strategies, Object& root) {
    RunControls& controls = *strategies.controls;
    Object& menu = AddPanel(root, "AutospinMenu", {0, 0}, {300, 520}, "kit/panel").Owner();
    menu.Anchor(Edge::BOTTOM_RIGHT, {-176, BOTTOM_BAR_HEIGHT + 290});
    controls.autospinMenu = menu;
    AddLabel(menu, "Caption", Tr("strategy_autospin"), {0, 214}, {260, 44}, Caps(Styles::Muted(30)));
    for (int id = 0; id < 4; ++id) {
        FacedButton& item =
            AddButton(menu, "Count" + std::to_string(id),
                      {.text = "0", .at = {0, 124 - 104 * float(id)}, .size = {240, 92}, .tone = Tone::Blue});
        item.onClick.Connect(controls, [&controls, id] { controls.PressedAutospinItem(id); });
        controls.autospinMenuValues[id] = item.label;
    }
}

/// The run's own pair of quick-spin buttons, in the look of the table's.
void BuildQuickSpin(StrategiesController& strategies, Object& root, Roulette::RouletteController& game) {
    RunControls& controls = *strategies.controls;
    controls.mainQuickSpin = game.view->quickSpin;
    Object& pair = AddGroup(root, "QuickSpin", {0, 0}, {288, 120});
    controls.strategyQuickSpin = pair.SetActive(false);
    FacedButton& normal = AddButton(pair, "Normal", {.icon = "icon/play", .at = {-60, 0}, .size = {116, 100}});
    normal.onClick.Connect(controls, [&controls] { controls.PressedQuickSpin(false); });
    controls.strategyQuickSpinBtnNormal = normal;
    FacedButton& fast = AddButton(pair, "Fast", {.icon = "icon/fast", .at = {60, 0}, .size = {116, 100}});
    fast.onClick.Connect(controls, [&controls] { controls.PressedQuickSpin(true); });
    controls.strategyQuickSpinBtnFast = fast;
}

} // namespace

void BuildStrategies(Object& canvas, Roulette::RouletteController& game, Roulette::MenuController& roulette,
                     Object& controlsRow) {
    Object& root = AddLayer(canvas, "Strategies");
    root.Add<Canvas>(SortingOrder::ROULETTE + 20, true);
    StrategiesController& strategies = root.Add<StrategiesController>();
    strategies.game = game;
    strategies.table = game.Owner().Get<RouletteTable::LayoutScript>();
    strategies.roulette = roulette;
    RunControls& controls = root.Add<RunControls>();
    strategies.controls = controls;
    controls.game = game;
    controls.roulette = roulette;
    controls.strategies = strategies;
    RunBubbles& bubbles = root.Add<RunBubbles>();
    strategies.bubbles = bubbles;
    bubbles.roulette = roulette;

    // The cover keeps the table's fields from taps while a run plays. It draws nothing, so it lies in a layer of its
    // own under the run's others, and the run's strip, which stands on the band of the table above the bar, lies
    // over it (see BuildSequenceStrip): its info button is hit over its whole height.
    Image& tableCover = AddBlocker(root, "TableOverlay", CLEAR);
    tableCover.Owner().Add<Canvas>(SortingOrder::ROULETTE + 18, true);
    tableCover.Owner()
        .Stretch({0, 0})
        .SetSizeDelta({0, -(TOP_BAR_HEIGHT + BOTTOM_BAR_HEIGHT)})
        .SetAnchoredY((BOTTOM_BAR_HEIGHT - TOP_BAR_HEIGHT) / 2);
    strategies.strategiesOverlayLayout = tableCover.Owner();
    Object& autospinCover = AddBlocker(root, "AutospinOverlay", Palette::NIGHT_DEEP.WithAlpha(0.25f)).Owner();
    autospinCover.Stretch({0, 0})
        .SetSizeDelta({0, -(TOP_BAR_HEIGHT + BOTTOM_BAR_HEIGHT)})
        .SetAnchoredY((BOTTOM_BAR_HEIGHT - TOP_BAR_HEIGHT) / 2);
    controls.strategyOverlay = autospinCover;

    BuildRunPanel(strategies, game, controlsRow);
    controls.panel = strategies.panel;
    BuildSequenceStrip(strategies, root);
    BuildMenu(strategies, root, game);
    strategies.menu->tableUnderneath = CoverTable(canvas);
    strategies.strategyOverlayDark = AddBlocker(root, "OverlayDark", Palette::SHADE).Owner();
    Image& full = AddBlocker(root, "OverlayFull", CLEAR);
    full.Owner().Add<Button>().onClick.Connect(strategies, &StrategiesController::PressedOverlayFull);
    strategies.strategyOverlayFull = controls.strategyOverlayFull = full.Owner();
    controls.strategyOverlayDark = bubbles.strategyOverlayDark = strategies.strategyOverlayDark;
    bubbles.strategyOverlayFull = full.Owner();
    BuildAutospinMenu(strategies, root);
    BuildBubbles(strategies, root);
    // The sequence hint lies over the overlays.
    strategies.bubbles->sequencePreviewBubble->SetAsLastSibling();
    BuildQuickSpin(strategies, root, game);
    strategies.tempFlag = AddBlocker(root, "TempFlag", CLEAR).Owner();

    game.sideMenus->strategies = strategies;
    root.SetActive(false);
}

} // namespace Quorvel::Casino::RouletteStrategies
