/*
 * Builds the chip selector: a tray, two arrows and a masked view in which a row of chips slides
 * under a fixed selection point. The scripts sit on `game`, while the pictures hang under
 * `parent`. Arrow presses and chip clicks go to ChipsScrollViewScript, and drags go to the
 * ScrollView, which moves the row. The table's sounds, piles and layout are read here, so they
 * must be set beforehand.
 */
#include "core/defs/chips.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "kit/buttons.h"
#include "kit/chips.h"
#include "roulette_table/chips/chip_piles.h"
#include "roulette_table/scene/table_scene.h"
#include "roulette_table/selector/chip_row.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_sounds.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float ARROW_WIDTH = 72;
/// The row shows two chips on each side of the selected one, and then the all-in chip.
constexpr Vec2 VIEW_SIZE{6 * ChipRow::SPACING, SELECTOR_SIZE.y};
constexpr Vec2 SELECTION_POINT{-ChipRow::SPACING / 2, -8};

// `side` is −1 for the left arrow and 1 for the right. It sets the arrow flush against the view's
// edge and nudges the icon towards the middle.
FacedButton& AddArrow(Object& root, const char* name, Sprite icon, float side) {
    FacedButton& arrow = AddPressable(root, name, {side * (VIEW_SIZE.x + ARROW_WIDTH) / 2, -4}, {ARROW_WIDTH, 140});
    arrow.icon = AddIcon(*arrow.face, "Icon", std::move(icon), {-side * 4, 0}, 56, Palette::GOLD_LIGHT);
    return arrow;
}

Image& AddRowChip(Object& parent, ChipsScrollViewScript& selector, int id) {
    Image& chip = AddChip(parent, ChipName(id), id, SELECTOR_CHIP_SIZE);
    chip.Owner().SetAnchoredX(ChipRow::SPACING * float(id)).SetScale(ChipRow::CHIPS_MIN_SCALE);
    // Chips below the first usable id are built but switched off, so that an index into the row's
    // chips is still the chip's id.
    chip.Owner().SetActive(id >= Chips::CHIP_FIRST_ID);
    chip.Owner().Add<Button>().onClick.Connect(selector, [&selector, id] { selector.SelectChipInList(id); });
    return chip;
}

} // namespace

SelectorParts BuildChipSelector(Object& game, Object& parent, const TableParts& table) {
    auto& selector = game.Add<ChipsScrollViewScript>();
    auto& row = game.Add<ChipRow>();

    Object& root = AddGroup(parent, "Selector", {0, 0}, SELECTOR_SIZE);
    AddPicture(root, "Tray", "roulette_table/tray", {0, -3}, {SELECTOR_SIZE.x, 150});
    AddGlow(root, "Light", SELECTION_POINT + Vec2{0, 16}, {270, 250}, Palette::GOLD);
    FacedButton& left = AddArrow(root, "Left", "icon/left", -1);
    FacedButton& right = AddArrow(root, "Right", "icon/right", 1);
    left.onClick.Connect(selector, &ChipsScrollViewScript::PressedArrowLeft);
    right.onClick.Connect(selector, &ChipsScrollViewScript::PressedArrowRight);

    Object& view = AddGroup(root, "View", {0, 0}, VIEW_SIZE);
    view.Add<Mask>();
    Object& list = AddGroup(view, "List", SELECTION_POINT);
    // Only this group scrolls. The all-in chip and its socket are its siblings in the list, so
    // they stay put while the row is dragged.
    row.chipsContent = AddGroup(list, "Row", {0, 0});
    for (int id = 0; id < Chips::CHIP_ALLIN_ID; ++id) row.chips.push_back(AddRowChip(*row.chipsContent, selector, id));
    row.chipAllInBg =
        AddPicture(list, "Socket", "roulette_table/socket", {ChipRow::SPACING * ChipRow::ALL_IN_PLACE, 0}).Owner();
    // Comes after all the smaller ids, so its index equals its id as well.
    row.chips.push_back(AddRowChip(list, selector, Chips::CHIP_ALLIN_ID));

    auto& scrollView = view.Add<ScrollView>(Axis::Horizontal);
    scrollView.content = row.chipsContent;
    scrollView.movement = ScrollView::Movement::Unrestricted;
    scrollView.inertia = false;

    selector.row = row;
    selector.sounds = table.script.sounds;
    selector.scrollView = scrollView;
    selector.layout = table.layout;
    selector.btnArrowLeftIcon = left.icon->Owner();
    selector.btnArrowRightIcon = right.icon->Owner();
    table.script.selector = selector;
    // Lies outside the view, so neither the mask nor the sliding row affects the point.
    table.script.piles->chipsSpawnPosition = AddGroup(root, "Spawn", SELECTION_POINT);

    SelectorParts parts{selector, root, {}, list};
    for (const auto& chip : row.chips) parts.chips.push_back(&chip->Owner());
    return parts;
}

} // namespace Quorvel::Casino::RouletteTable
