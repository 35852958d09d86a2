/*
 * Lets several panels cover the same parts through the canvas's one TableCover, with a flag in
 * each hold that keeps its Cover and Uncover calls paired when Hide or Show is repeated.
 */
#include "roulette_strategies/scene/covered_table.h"

#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

void CoveredTable::Hide() {
    // Without a cover the flag stays untouched, so IsHidden remains false.
    if (!m_cover || std::exchange(m_hiding, true)) return;
    m_cover->Cover();
}

void CoveredTable::Show() {
    if (!m_cover || !std::exchange(m_hiding, false)) return;
    m_cover->Uncover();
}

const std::vector<Ref<Object>>& CoveredTable::Parts() const {
    static const std::vector<Ref<Object>> NONE;
    return m_cover ? m_cover->parts : NONE;
}

CoveredTable CoverTable(Object& canvas) {
    TableCover* cover = canvas.Find<TableCover>();
    if (!cover) {
        cover = &canvas.Add<TableCover>();
        for (const char* name : {"Felt", "CanvasLayout", "TopBar", "BottomBar", "LastNumbers", "QuickSpin"})
            cover->parts.push_back(canvas.Child(name));
    }
    CoveredTable covered;
    covered.m_cover = *cover;
    return covered;
}

} // namespace Quorvel::Casino::RouletteStrategies
