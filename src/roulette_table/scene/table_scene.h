#pragma once

#include "engine/scene/object.h"

namespace Quorvel {
class Graphic;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
struct BottomBar;
struct Stage;
} // namespace Roulette
namespace RouletteTable {
class ChipsScrollViewScript;
class LayoutScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

/// What the roulette scene calls to put the betting table in: `BuildTable`, `BuildChipSelector`, the tutorial that
/// points at both, and `ConnectTable` once its own parts stand.
namespace Quorvel::Casino::RouletteTable {

inline constexpr Vec2 TABLE_SIZE{1740, 700};
inline constexpr Vec2 SELECTOR_SIZE{780, 172};
/// The side of a chip in the selector's row, at scale 1.
inline constexpr float SELECTOR_CHIP_SIZE = 188;

struct TableSide {
    Object& layout;
    Object& highlights;
    Object& positions;
    Object& positionRed;
};

struct TableParts {
    LayoutScript& script;
    /// Holds both tables and their chips. The European one starts active.
    Object& layout;
    TableSide european;
    TableSide american;
};

struct SelectorParts {
    ChipsScrollViewScript& script;
    Object& root;
    /// By chip id. The selector drives their scale and alpha.
    std::vector<Object*> chips;
    /// Holds all the chips; the one to dim while a strategy runs.
    Object& chipsListContent;
};

struct TableSurroundings {
    Graphic& totalValue;
    Graphic& totalChipIcon;
    Object& controlsDown;
    /// An empty object that fills the screen, over the bars and under the dialogs: for the win panel and won chips.
    Object& overlay;
    Object* dialogNewChips = nullptr;
};

/// Adds the table's components to `game` and its objects, centred, to `parent`.
TableParts BuildTable(Object& game, Object& parent);
/// Adds the selector's components to `game` and its objects, centred, to `parent`.
SelectorParts BuildChipSelector(Object& game, Object& parent, const TableParts& table);
/// The guide through the first round, over the selector, the red field of the table and the Spin button.
void BuildTutorial(const Roulette::Stage& stage, const Roulette::BottomBar& bar, const SelectorParts& selector,
                   LayoutScript& table);
/// `game` must carry the controller and the result dialogs by now.
void ConnectTable(Object& game, const TableSurroundings& surroundings);

} // namespace Quorvel::Casino::RouletteTable
