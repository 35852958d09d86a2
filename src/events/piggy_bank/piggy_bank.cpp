/*
 * Shows the chip balance held in the player's record and pays it out whole at one break. `Init`
 * fills the record, `Show` reads it again, and `Break` pays and empties it. `m_claimed` blocks a
 * second payout until `Init` runs again. `m_piggyBankValue` is the amount the label shows or is
 * counting towards.
 */
#include "events/piggy_bank/piggy_bank.h"

#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {

void PiggyBank::Start() {
    // The base `Start` runs `Init`, so the state is set before a click can reach `Break`.
    EventPanel::Start();
    m_btnBreak->onClick.Connect(*this, &PiggyBank::Break);
}

void PiggyBank::Init() {
    // The bank is full again at every start.
    PlayerData& data = The::Data();
    data.piggyBankBalance = START_BALANCE;
    The::SaveData();
    m_claimed = false;
    m_active = data.piggyBankBalance > 0;
    m_piggyBankValue = data.piggyBankBalance;
    m_reward->SetText(Format::GetMoney(m_piggyBankValue));
    Console::Line("piggy bank value: {}", m_piggyBankValue);
    SetLook();
    Check();
}

void PiggyBank::Show() {
    // The shop's bank may have been broken meanwhile: the panel shows and pays what the record holds.
    const std::int64_t balance = The::Data().piggyBankBalance;
    m_active = balance > 0 && !m_claimed;
    m_piggyBankValue = balance;
    m_reward->SetText(Format::GetMoney(balance));
    SetLook();
    EventPanel::Show();
}

void PiggyBank::SetLook() {
    SetClaimable(*m_btnBreak, m_active && !m_claimed);
    if (m_whole) m_whole->SetActive(!m_claimed);
    if (m_broken) m_broken->SetActive(m_claimed);
    if (m_info) m_info->SetKey(m_active && !m_claimed ? "piggy_info" : "piggy_empty");
}

void PiggyBank::Break() {
    PlayerData& data = The::Data();
    if (!m_active || m_claimed || data.piggyBankBalance <= 0) return;
    m_interactionsDisabled = true;
    // The payout reads the balance from the record, so it has to come before the record is set to
    // zero.
    m_shopController->AddChipsToTotal(data.piggyBankBalance, "piggy bank", *m_rewardChipIcon);
    PlaySound("shop/piggy_break");
    m_claimed = true;
    // `SetRewardText` takes its target from the record, so this zero must be written before that
    // call.
    data.piggyBankBalance = 0;
    The::SaveData();
    SetLook();
    if (m_broken) TweenPunchScale(*m_broken, {0.2f, 0.2f}, 0.4f);
    SetRewardText();
    m_interactionsDisabled = false;
    ChallengeHooks::BreakPiggyBank();
}

Routine PiggyBank::SetRewardTextCoroutine() {
    const std::int64_t target = The::Data().piggyBankBalance;
    if (m_piggyBankValue == target) co_return;
    const std::int64_t from = std::exchange(m_piggyBankValue, target);
    const bool down = target < from;
    // The step is signed: a rise gives a negative one, and subtracting it counts up. From
    // 1,000,000 to 0 it is 33,333, which leaves 10 after 30 steps; the last line then writes the
    // exact 0.
    std::int64_t step = (from - target) / 30;
    if (down && step == 0) step = 1;
    if (!down && step == 0) step = -1;
    std::int64_t shown = from;
    for (int i = 0; i < 30; ++i) {
        shown -= step;
        shown = down ? std::max(shown, target) : std::min(shown, target);
        m_reward->SetText(Format::GetMoney(shown));
        co_await Seconds(0.01f);
    }
    m_reward->SetText(Format::GetMoney(m_piggyBankValue));
}

} // namespace Quorvel::Casino
