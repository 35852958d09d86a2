#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// Makes its object's label count to a new amount in ten steps.
class CountingAmount : public Component {
public:
    static constexpr float DURATION = 0.5f;

    /// The amount that it shows or is on its way to.
    int64_t Value() const { return m_value; }
    void Set(int64_t value);
    void CountTo(int64_t value, float delay = 0);

private:
    void Write(int64_t shown);

    int64_t m_value = 0;
};

} // namespace Quorvel::Casino::Poker
