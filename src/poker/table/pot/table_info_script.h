#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// The blinds, printed on the felt.
class TableInfoScript : public Component {
public:
    WIRED(Label, tableInfoSBValue);
    WIRED(Label, tableInfoBBValue);

    void InitTableInfo(std::int64_t bigBlindValue);
    void ShowTableInfo();
    void HideTableInfo();
};

} // namespace Quorvel::Casino::Poker
