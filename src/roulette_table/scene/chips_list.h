#pragma once

#include "roulette_table/selector/chips_list_script.h"

namespace Quorvel::Casino::RouletteTable {

/// It starts closed.
ChipsListScript& BuildChipsList(Object& parent);

} // namespace Quorvel::Casino::RouletteTable
