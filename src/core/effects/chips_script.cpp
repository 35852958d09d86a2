/*
 * Credits chips first and lets the label catch up afterwards, so an animation cut short costs the
 * player nothing. Both public entries settle the wallet and ask for a save, then count from the
 * amount last shown to the stored total.
 */
#include "core/effects/chips_script.h"

#include "core/services/the.h"
#include "core/util/format.h"

namespace Quorvel::Casino {
namespace {

constexpr float STEP_DELAY = 0.05f;

} // namespace

void ChipsScript::Start() {
    // A credit that came before Start has already put its opening balance on the label, and its
    // count goes on from there.
    if (m_shown < 0) Show(The::Data().total);
}

void ChipsScript::ReceiveChips(std::int64_t value) {
    Credit(value);
    StartRoutine(ReceiveChipsAnimation(value));
}

void ChipsScript::UpdateBalance(std::int64_t value) {
    Credit(value);
    RestartRoutine(&ChipsScript::UpdateBalanceAnimation);
}

void ChipsScript::Credit(std::int64_t value) {
    Wallet wallet = The::Wallet();
    // Shown before settling, so the count has the old balance to start from.
    if (m_shown < 0) Show(wallet.Chips());
    if (value == 0) return;
    wallet.Settle(Currency::Chips, value, m_reason);
    The::SaveData();
}

Routine ChipsScript::ReceiveChipsAnimation(std::int64_t value) {
    co_await Seconds(0.1f);
    if (textResultValue) StartRoutine(ResultChipsRecounterAnimation(value));
    if (resultIconChip) scriptCoins->SetStartPos(*resultIconChip);
    scriptCoins->StartAnimation(bool(resultIconChip));
    co_await Seconds(scriptCoins->GetAnimationDuration());
    RestartRoutine(&ChipsScript::UpdateBalanceAnimation);
}

Routine ChipsScript::ResultChipsRecounterAnimation(std::int64_t value) {
    constexpr int STEPS = 10;
    for (int step = 1; step <= STEPS; ++step) {
        textResultValue->SetText(Format::GetMoney(value - value / STEPS * step));
        co_await Seconds(STEP_DELAY);
    }
    // Integer division can leave a rest: 1'005 falls by 100 ten times and stops at 5.
    textResultValue->SetText("0");
}

Routine ChipsScript::UpdateBalanceAnimation() {
    const std::int64_t target = The::Data().total;
    // A quarter of the gap, fixed at the start: a gap of 10 takes five steps of 2.
    const std::int64_t step = std::max<std::int64_t>(1, std::abs(target - m_shown) / 4);
    while (m_shown != target) {
        Show(m_shown + std::clamp(target - m_shown, -step, step));
        co_await Seconds(STEP_DELAY);
    }
}

void ChipsScript::Show(std::int64_t amount) {
    m_shown = amount;
    textTotalValue->SetText(Format::GetMoney(amount));
}

} // namespace Quorvel::Casino
