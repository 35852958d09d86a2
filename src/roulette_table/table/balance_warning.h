#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Graphic;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// Flashes the balance red when there are no chips left to bet.
class BalanceWarning : public Component {
public:
    WIRED(Graphic, totalValue);
    WIRED(Graphic, totalChipIcon);

    void NoChipsInTotalWarning();

private:
    bool m_flashing = false;
};

} // namespace Quorvel::Casino::RouletteTable
