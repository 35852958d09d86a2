/*
 * Builds the cloth for one kind of wheel: the lights, the print and the fields that take taps.
 * Places and sizes come from Grid, so a light and its field share a centre. BuildCloth makes the
 * lights first, because AddField looks through them for those that a field must switch on. The
 * highlights object and its glow parent must already hang on `table`.
 */
#include "roulette_table/scene/cloth.h"

#include "engine/ui/control.h"
#include "kit/elements.h"
#include "roulette_table/rules/table_grid.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_dimmer.h"
#include "roulette_table/table/table_highlights.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

using namespace Bets;

/// The print rests at less than full alpha; ink this strong makes up for that, so its reds and blacks are solid.
constexpr float INK_STRENGTH = 1 / TableDimmer::LAYOUT_ALPHA_NORMAL;

// Goes by the numbers covered and not by a range of ids, so 0 and 00 count as straight too.
bool IsStraight(int position) {
    return std::has_single_bit(CoveredNumbers(position));
}

/// "Red", "Dozen2", "17", or the numbers that meet: "0-00-2".
std::string FieldName(int position) {
    // Stands in the order of the position ids, because the distance from ID_DOWN_BET_1_TO_18 is
    // the index.
    constexpr const char* OUTSIDE[] = {"Low",    "Even",   "Red",    "Black",   "Odd",     "High",
                                       "Dozen1", "Dozen2", "Dozen3", "Column1", "Column2", "Column3"};
    if (IsOutsideBet(position)) return OUTSIDE[position - ID_DOWN_BET_1_TO_18];

    std::string name;
    const auto append = [&](int number) {
        if (Contains(CoveredNumbers(position), number)) name += (name.empty() ? "" : "-") + NumberText(number);
    };
    // DOUBLE_ZERO is numbered after 36, so it is added by hand to stand next to 0. The rest follow
    // in ascending order: a bet on 17 and 20 becomes "17-20".
    append(0);
    append(DOUBLE_ZERO);
    for (int number = 1; number < DOUBLE_ZERO; ++number) append(number);
    return name;
}

// The zero has pictures of its own because its cell is taller: three rows on the European cloth,
// one and a half on the American. The margin is added on both sides, so the light of a 122 by 146
// number measures 178 by 202.
Object& AddLight(Object& parent, int position, bool american, const std::string& kind) {
    const Rect cell = Grid::FieldRect(position, american);
    const bool zero = position == 0 || position == ID_ONE_NUMBER_00;
    const std::string shape = !zero ? "square" : american ? "zero_usa" : "zero";
    return AddPicture(parent, FieldName(position), "roulette_table/" + shape + "_" + kind, cell.Center(),
                      cell.Size() + 2 * Grid::LIGHT_MARGIN)
        .Owner()
        .SetActive(false);
}

Object& BuildPrint(Object& layout, const std::string& name, bool american) {
    Object& print = AddGroup(layout, name, {0, 0}).SetAlpha(TableDimmer::LAYOUT_ALPHA_NORMAL);
    AddPicture(print, "Print", american ? "roulette_table/layout_american" : "roulette_table/layout_european", {0, 0},
               {0, 0}, WHITE.WithAlpha(INK_STRENGTH));

    const TextStyle style{
        .size = 44, .color = Palette::IVORY.WithAlpha(INK_STRENGTH), .font = Font::Slab, .upperCase = true};
    // These two words go through Tr and so are laid over the picture as text. Each cell is 244 by
    // 104, which leaves the label 216 by 76.
    for (const auto& [position, key] : {std::pair{ID_DOWN_BET_EVEN, "table_even"}, {ID_DOWN_BET_ODD, "table_odd"}}) {
        const Rect cell = Grid::OutsideCell(position);
        AddLabel(print, FieldName(position), Tr(key), cell.Center(), cell.Size() - 28.f, style);
    }
    return print;
}

LayoutPositionScript& AddField(Object& parent, LayoutScript& table, int position, bool american,
                               const TableHighlights::Lights& lights) {
    const Rect rect = Grid::FieldRect(position, american);
    Object& object = AddGroup(parent, FieldName(position), rect.Center(), rect.Size());
    auto& field = object.Add<LayoutPositionScript>();
    field.layoutScript = table;
    field.positionId = position;
    // A field collects its own light, if it has one, and that of each single number it covers. Red
    // gets its own and 18 numbers; a bet on 17 and 20 has none of its own and gets two. The lights
    // of other outside bets are left out, though they share numbers.
    for (const auto& [lit, highlight] : lights.highlights)
        if (lit == position || (IsStraight(lit) && CoveredNumbers(lit) & CoveredNumbers(position)))
            field.highlightedObject.push_back(highlight);

    auto& trigger = object.Add<EventTrigger>();
    trigger.onDown.Connect(field, &LayoutPositionScript::HighlightPositions);
    trigger.onUp.Connect(field, &LayoutPositionScript::StopHighlightPositions);
    // Puts the light out when the pointer slides off the field while still held down.
    trigger.onExit.Connect(field, &LayoutPositionScript::StopHighlightPositions);
    trigger.onClick.Connect(field, &LayoutPositionScript::PlaceChipOnPosition);
    return field;
}

/// From the largest field to the smallest, so that lines lie over numbers and corners over lines.
std::vector<int> PositionsInTapOrder(bool american) {
    std::vector<int> positions;
    // Not each id below the count exists on this wheel's cloth, hence the second test.
    for (int position = 0; position < PositionCount(american); ++position)
        if (IsOnTable(position, american)) positions.push_back(position);
    // A number measures 122 by 146, a line between two numbers in a row 42 by 146 and a corner 42
    // by 42, so they come in that order. Equal areas keep the order of their ids.
    std::ranges::stable_sort(positions, std::greater(), [american](int position) {
        const Vec2 size = Grid::FieldRect(position, american).Size();
        return size.x * size.y;
    });
    return positions;
}

} // namespace

TableSide BuildCloth(Object& layout, LayoutScript& table, bool american) {
    const std::string kind = american ? "American" : "European";
    const std::vector<int> positions = PositionsInTapOrder(american);

    Object& highlights = AddGroup(layout, "Highlights" + kind, {0, 0});
    Object& glows = AddGroup(*table.highlights->layoutPositionsGlow, kind, {0, 0});
    TableHighlights::Lights& lights = american ? table.highlights->american : table.highlights->european;
    for (int position : positions) {
        // Bets on lines and corners get no light, as their fields switch on those of the numbers.
        if (!IsStraight(position) && !IsOutsideBet(position)) continue;
        lights.highlights[position] = AddLight(highlights, position, american, "light");
        lights.glows[position] = AddLight(glows, position, american, "glow");
    }

    Object& print = BuildPrint(layout, "Layout" + kind, american);

    Object& holder = AddGroup(AddGroup(layout, kind, {0, 0}), "Fields", {0, 0});
    auto& fields = american ? table.fieldsAmerican : table.fieldsEuropean;
    // The vector is indexed by position id, while the objects are created in tap order. Ids that
    // are not on this cloth keep an empty entry.
    fields.resize(PositionCount(american));
    for (int position : positions) fields[position] = AddField(holder, table, position, american, lights);

    // The European side starts visible and the American one hidden. The glow group is not switched
    // here, but each glow in it starts inactive.
    for (Object* part : {&print, &highlights, &holder}) part->SetActive(!american);
    return {print, highlights, holder, fields[ID_DOWN_BET_RED]->Owner()};
}

} // namespace Quorvel::Casino::RouletteTable
