#include "roulette_table/scene/table_scene.h"

#include "kit/chips.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/roulette_controller.h"
#include "roulette_table/chips/bet_tags.h"
#include "roulette_table/chips/chip_piles.h"
#include "roulette_table/scene/chips_list.h"
#include "roulette_table/scene/cloth.h"
#include "roulette_table/scene/invariants.h"
#include "roulette_table/scene/result_panels.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/settlement/lower_controls.h"
#include "roulette_table/settlement/settlement.h"
#include "roulette_table/table/balance_warning.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_dimmer.h"
#include "roulette_table/table/table_highlights.h"
#include "roulette_table/table/table_sounds.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

Object& BuildBetTag(Object& parent) {
    Object& tag = AddPicture(parent, "Tag", "roulette_table/tag", {0, 0}, {124, 52}).Owner().SetPivot({0.5f, -0.2f});
    AddPicture(tag, "Tail", "roulette_table/tag_tail").Owner().Anchor(Edge::BOTTOM, {0, 1});
    AddLabel(tag, "Value", "", {0, 0}, {0, 0}, Styles::Plain(30)).Owner().Stretch({14, 6}).At({0, 2});
    return tag;
}

} // namespace

TableParts BuildTable(Object& game, Object& parent) {
    // 1. The table's components, on the scene's main object beside the controller.
    auto& table = game.Add<LayoutScript>();
    auto& piles = game.Add<ChipPiles>();
    auto& tags = game.Add<BetTags>();
    auto& highlights = game.Add<TableHighlights>();
    auto& dimmer = game.Add<TableDimmer>();
    auto& sounds = game.Add<TableSounds>();
    auto& settlement = game.Add<Settlement>();
    // Built here, so that the strategies can hand in their bar before the table is connected.
    settlement.lowerControls = game.Add<LowerControls>();

    table.piles = piles;
    table.highlights = highlights;
    table.dimmer = dimmer;
    table.sounds = sounds;
    table.settlement = settlement;
    table.warning = game.Add<BalanceWarning>();

    // 2. Both cloths with their fields, under the glows of the winning fields.
    Object& layout = AddGroup(parent, "Layout", {0, 0}, TABLE_SIZE);
    highlights.layoutPositionsGlow = AddGroup(layout, "Glows", {0, 0}).SetAlpha(0);
    const TableSide european = BuildCloth(layout, table, false);
    const TableSide american = BuildCloth(layout, table, true);
    dimmer.layoutClassicEuropean = european.layout;
    dimmer.layoutClassicAmerican = american.layout;

    // 3. Over the cloths the chips, the pale chip that shows where a held field would put one, and the stakes' tags.
    piles.table = table;
    piles.tags = tags;
    piles.sounds = sounds;
    piles.canvas = AddGroup(layout, "Chips", {0, 0});
    dimmer.tempChip = AddChip(layout, "TempChip", 0, 84);
    dimmer.tempChip->Owner().SetAlpha(0.6f).SetActive(false);
    tags.canvasTags = AddGroup(layout, "Tags", {0, 0});
    tags.prefabBetTag = BuildBetTag;

    // 4. The settlement and the marker of the winning number.
    settlement.table = table;
    settlement.piles = piles;
    settlement.highlights = highlights;
    settlement.sounds = sounds;
    settlement.marker = BuildMarker(game, layout);

    return {table, layout, european, american};
}

void ConnectTable(Object& game, const TableSurroundings& surroundings) {
    auto& table = game.Get<LayoutScript>();
    table.controller = game.Get<Roulette::RouletteController>();
    table.dialogNewChips = surroundings.dialogNewChips;
    table.warning->totalValue = surroundings.totalValue;
    table.warning->totalChipIcon = surroundings.totalChipIcon;

    Settlement& settlement = *table.settlement;
    settlement.lowerControls->controlsDown = surroundings.controlsDown;
    settlement.lowerControls->selector = table.selector;
    settlement.controller = table.controller;
    settlement.dialogs = game.Get<Roulette::DialogAnimationScript>();
    settlement.winPanel = BuildWinPanel(game, surroundings.overlay);
    settlement.objWonChips = surroundings.totalChipIcon.Owner();
    settlement.objLostChips = surroundings.overlay.AddChild("Bank").Anchor(Edge::TOP, {200, 60});
    table.piles->overlay = AddLayer(surroundings.overlay, "FlyingChips");

    // Nothing opens the chip list yet; it stands closed, ready for a button.
    ChipsListScript& list = BuildChipsList(surroundings.overlay);
    list.onChipSelected.Connect(*table.dimmer, [&dimmer = *table.dimmer] { dimmer.SetTempChipSprite(); });

    AddRouletteInvariants(game);
}

} // namespace Quorvel::Casino::RouletteTable
