#pragma once

#include "roulette_table/scene/table_scene.h"

namespace Quorvel::Casino::RouletteTable {

/// One kind of table: its lights, its print and its fields, all handed to `table` and its highlights.
TableSide BuildCloth(Object& layout, LayoutScript& table, bool american);

} // namespace Quorvel::Casino::RouletteTable
