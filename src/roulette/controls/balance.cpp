/*
 * Lets the shown balance and bet count towards the records, step by step, with a pulse of the chip
 * icon. LateUpdate aims both counters anew each frame, so a change of the records needs no call
 * here; Jump skips the counting.
 */
#include "roulette/controls/balance.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/records.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float STEP_SECONDS = 0.05f;
constexpr float ICON_CHIP_SCALE_SIZE = 1.1f;
constexpr float ICON_CHIP_SCALE_DURATION = 0.05f;
constexpr float ICON_CHIP_REST = 0.2f;

std::int64_t FreeBalance() {
    return std::max<std::int64_t>(0, Total() - Record().bet);
}

} // namespace

void Balance::Jump() {
    m_heldBet.reset();
    m_balance.counter.Jump(FreeBalance());
    m_bet.counter.Jump(Record().bet);
    Show();
}

void Balance::ShowWin(std::int64_t bet) {
    // A bet already held is kept, so a repeated call does not replace it.
    if (!m_heldBet) m_heldBet = bet;
    m_balance.pulses = 2;
}

void Balance::PunchTotal() {
    for (Label* label : {totalValue.Get(), totalStrategies.Get()})
        if (label) TweenPunchScale(*label->Owner().Parent(), Vec2(0.05f), 1, 0);
}

void Balance::LateUpdate() {
    // Both calls are made before the test, so that one amount's step cannot hold up the other's.
    const bool balanceChanged = Follow(m_balance, FreeBalance(), *iconChipTotal);
    const bool betChanged = Follow(m_bet, m_heldBet.value_or(Record().bet), *iconChipBet);
    if (balanceChanged || betChanged) Show();
}

bool Balance::Follow(Amount& amount, std::int64_t target, Object& icon) {
    amount.counter.Aim(target);
    // The lock is tried only while counting, and spaces the steps by STEP_SECONDS.
    if (!amount.counter.IsCounting() || !amount.stepLock.TryHold(STEP_SECONDS)) return false;
    amount.counter.Step();
    AnimateIconChip(amount, icon);
    return true;
}

void Balance::AnimateIconChip(Amount& amount, Object& icon) {
    const int swings = 2 * amount.pulses;
    if (!amount.pulseLock.TryHold(float(swings) * ICON_CHIP_SCALE_DURATION + ICON_CHIP_REST)) return;
    amount.pulses = 1;
    TweenScale(icon.SetScale(1), ICON_CHIP_SCALE_SIZE, ICON_CHIP_SCALE_DURATION).SetLoops(swings, LoopType::Yoyo);
}

void Balance::Show() {
    totalValue->SetText(FormatRoulette::GetFormattedMoney(m_balance.counter.Shown()));
    betValue->SetText(FormatRoulette::GetFormattedMoney(m_bet.counter.Shown()));
    if (totalStrategies) totalStrategies->SetText(totalValue->Text());
}

} // namespace Quorvel::Casino::Roulette
