/*
 * Writes a money amount to a label, at once or in steps. The target is stored before the label
 * catches up, so Value gives the final amount immediately, and a new call cancels the steps still
 * pending.
 */
#include "poker/seats/seat/counting_amount.h"

#include "core/util/format.h"

namespace Quorvel::Casino::Poker {

namespace {
constexpr int STEPS = 10;
}

void CountingAmount::Set(int64_t value) {
    CancelAllInvokes();
    m_value = value;
    Write(value);
}

void CountingAmount::CountTo(int64_t value, float delay) {
    CancelAllInvokes();
    const int64_t from = m_value;
    m_value = value;
    if (from == value) return Write(value);
    for (int step = 1; step <= STEPS; ++step) {
        // In long double, since the largest fortunes would overflow a product of whole numbers.
        const int64_t shown =
            step == STEPS ? value : from + int64_t(static_cast<long double>(value - from) * step / STEPS);
        // From 100 to 200, step 3 shows 130 at delay + 0.15 s.
        Invoke(delay + DURATION * float(step) / STEPS, [this, shown] { Write(shown); });
    }
}

void CountingAmount::Write(int64_t shown) {
    Owner().Get<Label>().SetText(Format::GetMoney(shown));
}

} // namespace Quorvel::Casino::Poker
