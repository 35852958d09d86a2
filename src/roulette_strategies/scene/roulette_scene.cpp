/*
 * Builds the roulette scene, from the game's components to its panels. BuildRouletteScene first
 * has AddComponents put the controllers on the Game object and link them, then builds the canvas
 * from back to front. The Stage carries the canvas and the main controllers through the builders,
 * which fill in the references that the controllers still lack. What one builder returns, such as
 * the table's parts or the bottom bar, is an argument of later ones, so their order is set by
 * these needs as well as by the layers.
 */
#include "roulette_strategies/scene/roulette_scene.h"

#include "core/audio/music.h"
#include "core/defs/aspect_steps.h"
#include "core/defs/sorting_order.h"
#include "core/time/network_tools_roulette.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "roulette/controls/balance.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/effects/controls_animation_script.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/menu/next_reward.h"
#include "roulette/menu/select_table_script.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/results/last_numbers_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"
#include "roulette/wheel/roulette_animation_script.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/scene/strategies_scene.h"
#include "roulette_table/scene/table_scene.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/table/layout_script.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace Roulette;

namespace {

/// The order counts: the record is prepared before anything reads it, and the table is chosen before it starts.
Stage AddComponents(Object& main, Object& canvas) {
    // Comes before the braces below, whose components are added after it. The rule for a run's end
    // is passed in as a function.
    main.Add<Roulette::PlayerControllerRoulette>(&RouletteStrategies::EndsRun);
    Roulette::RouletteController& game = main.Add<Roulette::RouletteController>();
    // The braces matter: a braced list is evaluated from left to right, so the components are
    // added in the order written. A call with parentheses would not promise that.
    const Stage stage{canvas,
                      game,
                      main.Add<Roulette::MenuController>(),
                      main.Add<NextReward>(),
                      main.Add<Roulette::DialogAnimationScript>(),
                      main.Add<Roulette::LastNumbersScript>(),
                      main.Add<Roulette::SelectTableScript>()};
    game.scriptMenu = stage.menu;
    game.selectTable = stage.selectTable;
    game.wheel = main.Add<Roulette::RouletteAnimationScript>();
    game.view = main.Add<View>();
    game.balance = main.Add<Balance>();
    game.controls = main.Add<Controls>();
    game.sideMenus = main.Add<SideMenus>();
    main.Add<Roulette::ControlsAnimationScript>();
    main.Add<NetworkToolsRoulette>();
    main.Add<Music>("music/lounge");

    // Links can be set through a const Stage because its members are references, and const does
    // not reach the objects behind them.
    stage.menu.m_canvas = canvas.Get<Canvas>();
    stage.menu.m_scriptGame = game;
    stage.menu.m_nextReward = stage.nextReward;
    stage.nextReward.game = game;
    stage.dialogs.game = game;
    stage.dialogs.lastNumbers = stage.lastNumbers;
    stage.selectTable.lastNumbers = stage.lastNumbers;
    game.wheel->game = game;
    game.wheel->dialogs = stage.dialogs;
    game.controls->game = game;
    game.sideMenus->game = game;
    return stage;
}

RouletteTable::TableParts BuildLayout(const Stage& stage) {
    Roulette::RouletteController& game = stage.game;
    Object& canvasLayout = AddGroup(stage.canvas, "CanvasLayout", {0, FELT_Y});
    // On a wide screen the table lies a little lower.
    Screen::LayOut(canvasLayout, [&canvasLayout] {
        // Starts from FELT_Y and not from the present height, so running it again does not add one
        // drop to another.
        canvasLayout.SetAnchoredY(FELT_Y - AspectSteps::Now(AspectSteps::Row::RouletteTableDrop));
    });
    const RouletteTable::TableParts table =
        RouletteTable::BuildTable(game.Owner(), AddGroup(canvasLayout, "Cloth", {60, 0}));
    game.view->canvasLayout = canvasLayout;
    // Added after the table and before the wheel, so the shadow darkens the former and lies
    // beneath the latter.
    game.view->shadow = AddBlocker(stage.canvas, "SpinShadow", Palette::FELT_DEEP.WithAlpha(0.45f)).Owner();

    // One reference for three holders, so that the game, the controls and the table selection work
    // on the same table.
    game.table = game.controls->table = stage.selectTable.table = Ref<BettingTable>(table.script);
    stage.selectTable.layout = table.layout;
    stage.selectTable.european = {table.european.layout, table.european.highlights, table.european.positions};
    stage.selectTable.american = {table.american.layout, table.american.highlights, table.american.positions};
    return table;
}

/// The chip selector at the end of the bottom bar's row, and over it the pointer that the controls' entrance moves.
RouletteTable::SelectorParts BuildChips(const Stage& stage, const BottomBar& bar,
                                        const RouletteTable::TableParts& table) {
    Roulette::RouletteController& game = stage.game;
    Controls& controls = *game.controls;
    const RouletteTable::SelectorParts selector = RouletteTable::BuildChipSelector(game.Owner(), bar.chipsSlot, table);
    game.chipSelector = controls.chipSelector = Ref<ChipSelector>(selector.script);
    controls.chipsListContent = selector.chipsListContent;
    // Takes its x from the selector's Spawn child, so the pointer stays in line with that spot if
    // the selector's layout changes; the height is fixed.
    const Vec2 pointerPlace{selector.root.Child("Spawn").LocalPosition().x, -74};
    game.Owner().Get<Roulette::ControlsAnimationScript>().chipSelectorIcon =
        AddIcon(selector.root, "Pointer", "roulette/chip_pointer", pointerPlace, 24).Owner();
    return selector;
}

} // namespace

// Sibling order decides what covers what: the strategies go in after the tutorial and the options,
// and the menu after them. A new panel belongs at the place in this sequence that matches its
// layer.
void BuildRouletteScene(Scene& scene) {
    Object& main = scene.AddRoot("Game");
    Object& canvas = scene.AddCanvas("Roulette", SortingOrder::ROULETTE);
    const Stage stage = AddComponents(main, canvas);
    Roulette::RouletteController& game = stage.game;

    // From the back to the front.
    AddBackdrop(canvas, "Felt", "kit/backdrop_felt");
    const RouletteTable::TableParts table = BuildLayout(stage);
    BuildWheel(stage);
    BuildLastNumbers(stage);
    BuildQuickSpin(stage);
    BuildTopBar(stage);
    const BottomBar bottomBar = BuildBottomBar(stage);
    const RouletteTable::SelectorParts selector = BuildChips(stage, bottomBar, table);
    BuildFreeChipsButton(stage);
    // Made here for its layer, above the bars and the chips and below the result dialogs, although
    // it is put to use by ConnectTable at the end.
    Object& tableOverlay = AddLayer(canvas, "TableOverlay");
    game.view->placeholder = AddBlocker(canvas, "Placeholder", CLEAR).Owner();
    BuildResultDialogs(stage);
    RouletteTable::BuildTutorial(stage, bottomBar, selector, table.script);
    BuildOptions(stage);
    RouletteStrategies::BuildStrategies(canvas, game, stage.menu, bottomBar.root);
    RouletteStrategies::BuildStatistics(canvas, game);
    BuildMenu(stage);

    // Comes last because it dereferences the balance's totalValue and iconChipTotal, which
    // AddComponents leaves unset; a builder above must have set them by now.
    RouletteTable::ConnectTable(main, {.totalValue = *game.balance->totalValue,
                                       .totalChipIcon = game.balance->iconChipTotal->Get<Image>(),
                                       .controlsDown = bottomBar.root,
                                       .overlay = tableOverlay});
}

} // namespace Quorvel::Casino::RouletteStrategies
