#pragma once

#include "roulette_table/settlement/win_panel.h"
#include "roulette_table/settlement/winning_number_marker.h"

namespace Quorvel::Casino::RouletteTable {

WinningNumberMarker& BuildMarker(Object& game, Object& layout);
/// It opens over the bottom bar, clear of the table.
WinPanel& BuildWinPanel(Object& game, Object& overlay);

} // namespace Quorvel::Casino::RouletteTable
