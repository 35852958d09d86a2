#pragma once

#include "engine/base/ref.h"
#include "engine/scene/object.h"

#include <vector>

namespace Quorvel::Casino::RouletteStrategies {

/// The parts of the roulette table that a full-screen panel covers whole. While the panel is open they are not
/// drawn; they come back as they were the moment it starts to close.
class CoveredTable {
public:
    std::vector<Ref<Object>> parts;

    void Hide();
    void Show();
    bool IsHidden() const { return !m_alphas.empty(); }

private:
    std::vector<float> m_alphas;
};

/// What a full-screen panel covers on the roulette scene's canvas: the felt, the table, both bars, the strip of last
/// numbers and the quick-spin switch.
CoveredTable CoverTable(const Object& canvas);

} // namespace Quorvel::Casino::RouletteStrategies
