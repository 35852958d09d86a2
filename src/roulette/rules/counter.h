#pragma once

#include <algorithm>
#include <cstdint>

namespace Quorvel::Casino::Roulette {

/// A shown amount that walks to the real one in quarters: 250, 500, 750, 1 000. Any distance takes at most seven
/// steps.
class Counter {
public:
    std::int64_t Shown() const { return m_shown; }
    bool IsCounting() const { return m_shown != m_target; }

    void Jump(std::int64_t value) { m_shown = m_target = value; }

    /// Neither this amount nor the shown one may be negative.
    void Aim(std::int64_t target) {
        if (target == m_target) return;
        m_target = target;
        m_step = std::max<std::int64_t>(1, (target > m_shown ? target - m_shown : m_shown - target) / 4);
    }

    void Step() { m_shown += std::clamp(m_target - m_shown, -m_step, m_step); }

private:
    std::int64_t m_shown = 0;
    std::int64_t m_target = 0;
    std::int64_t m_step = 1;
};

} // namespace Quorvel::Casino::Roulette
