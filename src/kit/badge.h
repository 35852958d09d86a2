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

/// It starts hidden, on its parent's top right corner.
CountBadge& AddBadge(Object& parent, std::string name = "Badge");

} // namespace Quorvel::Casino
