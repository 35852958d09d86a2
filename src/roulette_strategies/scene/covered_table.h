#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

namespace Quorvel::Casino::RouletteStrategies {

/// The parts of the roulette table under the full-screen panels, as all the panels of one canvas share them. They
/// are not drawn while at least one panel covers them, and come back as they were when the last one uncovers them:
/// the strategies menu may open over the statistics dialog, and either may close first.
class TableCover : public Component {
public:
    std::vector<Ref<Object>> parts;

    void Cover();
    void Uncover();

private:
    std::vector<float> m_alphas;
    int m_panels = 0;
};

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
