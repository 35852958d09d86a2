#pragma once

#include "roulette_strategies/scene/table_cover.h"

#include <vector>

namespace Quorvel::Casino::RouletteStrategies {

/// One full-screen panel's hold on the table's parts. While the panel is open they are not drawn; they come back
/// the moment it starts to close, unless another panel still covers them.
class CoveredTable {
public:
    void Hide();
    void Show();
    bool IsHidden() const { return m_hiding; }
    const std::vector<Ref<Object>>& Parts() const;

private:
    friend CoveredTable CoverTable(Object& canvas);
    Ref<TableCover> m_cover;
    bool m_hiding = false;
};

/// What a full-screen panel covers on the roulette scene's canvas: the felt, the table, both bars, the strip of last
/// numbers and the quick-spin switch.
CoveredTable CoverTable(Object& canvas);

} // namespace Quorvel::Casino::RouletteStrategies
