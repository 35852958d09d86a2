/*
 * Keeps the week of challenges going while the lobby is up, whether or not the challenges screen
 * is open. It waits for the network time, starts or resumes a week in CheckChallenges, and clears
 * it when the countdown ends. Reports from ChallengeHooks advance the challenges. After a change
 * the record is saved before onChanged is raised, so listeners such as ChallengesController draw
 * what has been saved.
 */
#include "challenges/week/challenges_helper.h"

#include "challenges/rules/challenge_progress.h"
#include "challenges/rules/challenge_week.h"
#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {
namespace {

void LogDrawn(const PlayerData& data, int slot) {
    Console::Line("> id: {}, difficulty: {}, type: {}", data.challengeItemId[std::size_t(slot)],
                  data.challengeItemDifficulty[std::size_t(slot)], ChallengeWeek::GetChallengeType(data, slot));
}

} // namespace

// Null without a lobby, or when its object carries no helper, so callers have to check.
ChallengesHelper* ChallengesHelper::Current() {
    LobbyBase* lobby = The::GameManager().Lobby.Get();
    return lobby ? lobby->Owner().Find<ChallengesHelper>() : nullptr;
}

void ChallengesHelper::Start() {
    ChallengeHooks::Reported().Connect(*this, &ChallengesHelper::OnReport);
    m_waitingForInternetConnection = true;
    m_internetConnectionDelayCounter = 0;
}

void ChallengesHelper::Update() {
    if (m_countdown.IsRunning()) {
        if (m_countdown.Advance() == GameCountdown::Tick::Ended) {
            // The week is cleared before the signal, so the screen finds no active week and goes
            // blank. The next one starts a quarter of a second later, with a signal of its own.
            ChallengeWeek::ClearWeek(The::Data());
            The::SaveData();
            onChanged.Raise();
            Invoke(0.25f, &ChallengesHelper::CheckChallenges);
        }
    }
    UpdateInternetConnection();
}

void ChallengesHelper::UpdateInternetConnection() {
    if (!m_waitingForInternetConnection) return;
    m_internetConnectionDelayCounter -= Time::Delta();
    if (m_internetConnectionDelayCounter > 0) return;
    m_internetConnectionDelayCounter = 1;
    if (!NetworkTools::IsReady()) return;
    // Cleared before the call, because CheckChallenges sets the flag again if it finds the network
    // not ready.
    m_waitingForInternetConnection = false;
    CheckChallenges();
}

void ChallengesHelper::CheckChallenges() {
    if (!NetworkTools::IsReady()) {
        m_waitingForInternetConnection = true;
        return;
    }
    PlayerData& data = The::Data();
    const std::int64_t now = NetworkTools::nowTicks;
    // A week that is over, or ends this very moment, gives way to the next one at once.
    if (!data.challengeActive || now >= ChallengeWeek::WeekEnd(data)) {
        ChallengeWeek::StartWeek(data, now, Random::Stream("challenges"));
        for (int slot = 0; slot < ChallengesDefs::TOTAL_CHALLENGES; ++slot) LogDrawn(data, slot);
    }
    // A week saved with a challenge that nothing can advance gets another in its place.
    for (const int slot : ChallengeWeek::ReplaceUndrawn(data, now, Random::Stream("challenges"))) LogDrawn(data, slot);
    // The end is read after StartWeek, which may just have replaced the week.
    m_countdown.SetEnd(ChallengeWeek::WeekEnd(data));
    The::SaveData();
    SetChallengesNotifications();
    onChanged.Raise();
}

void ChallengesHelper::AddCompletedChallengePart(int id) {
    AfterChange(ChallengeWeek::AddCompletedChallengePart(The::Data(), id));
}

void ChallengesHelper::AddValueToChallenge(int id, std::int64_t value) {
    AfterChange(ChallengeWeek::AddValueToChallenge(The::Data(), id, value));
}

void ChallengesHelper::OnReport(const ChallengeHooks::Report& report) {
    PlayerData& data = The::Data();
    // Logged before Apply, so the line describes the record as the report found it.
    Console::Line("{}", ChallengeProgress::EntryLine(data, report));
    const ChallengeProgress::Advance advance = ChallengeProgress::Apply(data, report, NetworkTools::nowTicks);
    for (const std::string& line : advance.lines) Console::Line("{}", line);
    // A report that moves no slot causes neither a save nor a redraw. One that moves a slot
    // without completing it causes both, but leaves the shop's notifications alone.
    if (!advance.slots.empty()) AfterChange(advance.completed);
}

void ChallengesHelper::AfterChange(bool completed) {
    if (completed) SetChallengesNotifications();
    The::SaveData();
    onChanged.Raise();
}

void ChallengesHelper::SetChallengesNotifications() {
    if (ShopController* shop = Owner().Find<ShopController>()) shop->SetChallengesNotifications();
}

} // namespace Quorvel::Casino
