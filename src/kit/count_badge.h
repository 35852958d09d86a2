#pragma once

#include "kit/elements.h"

namespace Quorvel::Casino {

/// A red number that pops up, and shrinks away when it falls to 0.
class CountBadge : public Component {
public:
    WIRED(Label, label);

    int Count() const { return m_count; }
    void SetCount(int count);

private:
    int m_count = 0;
};

} // namespace Quorvel::Casino
