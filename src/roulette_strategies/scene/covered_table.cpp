#include "roulette_strategies/scene/covered_table.h"

namespace Quorvel::Casino::RouletteStrategies {

void CoveredTable::Hide() {
    if (IsHidden()) return;
    for (const Ref<Object>& part : parts) {
        m_alphas.push_back(part->Alpha());
        part->SetAlpha(0);
    }
}

void CoveredTable::Show() {
    for (std::size_t i = 0; i < m_alphas.size() && i < parts.size(); ++i) parts[i]->SetAlpha(m_alphas[i]);
    m_alphas.clear();
}

CoveredTable CoverTable(const Object& canvas) {
    CoveredTable covered;
    for (const char* name : {"Felt", "CanvasLayout", "TopBar", "BottomBar", "LastNumbers", "QuickSpin"})
        covered.parts.push_back(canvas.Child(name));
    return covered;
}

} // namespace Quorvel::Casino::RouletteStrategies
