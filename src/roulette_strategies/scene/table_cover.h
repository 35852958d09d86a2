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

} // namespace Quorvel::Casino::RouletteStrategies
