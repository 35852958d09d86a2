/*
 * The first Cover saves each part's alpha and zeroes it, and the last Uncover restores the alphas
 * by index, so `parts` must keep its order in between.
 */
#include "roulette_strategies/scene/table_cover.h"

namespace Quorvel::Casino::RouletteStrategies {

void TableCover::Cover() {
    if (m_panels++ > 0) return;
    m_alphas.clear();
    for (const Ref<Object>& part : parts) {
        m_alphas.push_back(part->Alpha());
        part->SetAlpha(0);
    }
}

void TableCover::Uncover() {
    if (m_panels == 0 || --m_panels > 0) return;
    for (std::size_t i = 0; i < m_alphas.size() && i < parts.size(); ++i) parts[i]->SetAlpha(m_alphas[i]);
    m_alphas.clear();
}

} // namespace Quorvel::Casino::RouletteStrategies
