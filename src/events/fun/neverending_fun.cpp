#include "events/fun/neverending_fun.h"

#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/festival/millionaires_festival.h"
#include "events/rules/neverending_fun.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/shop_controller.h"

#include <tuple>

namespace Quorvel::Casino {
namespace {
using namespace EventRules;
} // namespace

void NeverendingFun::Start() {
    EventPanel::Start();
    m_btnClaim->onClick.Connect(*this, &NeverendingFun::Claim);
    m_topBar->onFestivalShown.Connect(*this, &NeverendingFun::StartWithMillionairesFestival);
}

void NeverendingFun::Init() {
    m_time->SetText("0:00:00");
    m_active = false;
    m_claimed = true;
    m_countdown.Stop();
    m_nextClaimCountdown.Stop();
    SetNextClaimCountdownValues(0);
    m_group = ClampGroup(The::Data().neverendingFunPlayerGroup);
    m_reward->SetText(Format::GetMoney(FunReward(m_group)));
    SetClaimable(*m_btnClaim, false);
    CheckNeverendingFun();
}

void NeverendingFun::StartWithMillionairesFestival() {
    // A cycle resumed before the festival's button showed could not show its own.
    if (!m_active || !m_topBar->IsNeverendingFunActive()) CheckNeverendingFun();
}

void NeverendingFun::CheckNeverendingFun() {
    // 1. Only against the network clock, and after the festival, which can start a cycle of its own.
    if (!WaitForClock()) return;
    if (m_festival) m_festival->CheckMillionairesFestival();
    PlayerData& data = The::Data();
    const std::int64_t now = NetworkTools::nowTicks;
    const auto saved = [&data] {
        return std::tuple{data.neverendingFunActive, data.neverendingFunFirstStartDate, data.neverendingFunStartDate,
                          data.neverendingFunNextCycleStartDate, data.neverendingFunPlayerGroup};
    };
    // 2. The rules move the cycle on; the record is saved only if they changed it.
    const auto before = saved();
    const FunState state = CheckFun(data, now, m_topBar->IsMillionairesFestivalActive());
    m_recheck.Set(60);
    m_group = state.group;
    // The group is told once as it is set up, and once when it has no cycle at all.
    const bool hidden = state.button == FunState::Button::Hide;
    if (state.started || (hidden && !m_toldHidden)) {
        m_toldHidden = hidden;
        std::vector<std::string> lines;
        GetNextPlayerGroup(data, now, &lines);
        for (const std::string& line : lines) Console::Line("{}", line);
        Console::Line("{}", DescribeGroup(m_group));
    }
    if (saved() != before) The::SaveData();
    // 3. The panel and the top bar's button show the state.
    m_active = state.active;
    m_claimed = state.claimed;
    m_countdown.Set(state.countdown);
    m_nextClaimCountdown.Set(state.nextClaim);
    m_reward->SetText(Format::GetMoney(FunReward(m_group)));
    m_time->SetText(CountdownTexts::GetTimeString(m_countdown.Left()));
    if (state.button == FunState::Button::Show) m_topBar->InitNeverendingFun(true, state.withFestival);
    if (state.button == FunState::Button::Hide) m_topBar->InitNeverendingFun(false, false);
    Set();
}

void NeverendingFun::Update() {
    // The check shows the button, so the poll goes on while it is hidden.
    RunClockPoll();
    if (!m_active && !m_waitingForInternetConnection && m_recheck.Left() <= 0) CheckNeverendingFun();
    if (!m_topBar->IsNeverendingFunActive()) return;
    RunCountdown(false);
    if (m_active && !m_disabledNextClaimCountdown && m_claimed) {
        const auto tick = m_nextClaimCountdown.Advance();
        if (tick != GameCountdown::Tick::Nothing) SetNextClaimCountdownValues(m_nextClaimCountdown.Left());
        if (tick == GameCountdown::Tick::Ended) {
            m_claimed = false;
            if (std::exchange(The::Data().neverendingFunClaimed, false)) The::SaveData();
            Set();
        }
    }
}

void NeverendingFun::OnCountdownEnded() {
    PlayerData& data = The::Data();
    if (data.neverendingFunActive) {
        EndFunCycle(data, NetworkTools::nowTicks);
        The::SaveData();
    }
    Set();
}

void NeverendingFun::Set() {
    if (!m_active) m_time->SetText("0:00:00");
    SetNextClaimCountdownValues(m_nextClaimCountdown.Left());
    SetBtnClaim();
    SetNotification();
}

void NeverendingFun::SetBtnClaim() {
    SetClaimable(*m_btnClaim, m_active && !m_claimed && !m_interactionsDisabled);
}

void NeverendingFun::SetNotification() {
    SetBadge(m_active && !m_claimed ? 1 : 0);
}

void NeverendingFun::SetNextClaimCountdownValues(double seconds) {
    seconds = std::max(seconds, 0.0);
    for (int part = 0; part < 4; ++part)
        m_countdownValues[part]->SetText(CountdownTexts::GetPartFromTimeString(seconds, part, part > 0));
}

void NeverendingFun::Claim() {
    if (!m_active || m_claimed || m_interactionsDisabled) return;
    PlayerData& data = The::Data();
    const std::int64_t reward = ClaimFun(data, NetworkTools::nowTicks);
    m_shopController->AddChipsToTotal(reward, "neverending fun", *m_rewardChipIcon);
    PlaySound("events/claim");
    m_disabledNextClaimCountdown = m_interactionsDisabled = m_claimed = true;
    The::SaveData();
    SetClaimable(*m_btnClaim, false);
    SetNotification();
    Invoke(FunDefs::AFTER_CLAIM_DELAY, &NeverendingFun::AfterClaim);
}

void NeverendingFun::AfterClaim() {
    // The wait starts now; the record holds its end for a restart.
    m_nextClaimCountdown.Set(FunDefs::GROUP_NEXT_REWARD_DELAY_IN_MINUTES[m_group] * 60.0);
    m_disabledNextClaimCountdown = m_interactionsDisabled = false;
    Set();
}

} // namespace Quorvel::Casino
