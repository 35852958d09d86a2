#include "core/defs/games_defs.h"
#include "core/services/challenge_hooks.h"
#include "engine/base/console.h"

#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "kit/progress_bar.h"
#include "slots/slots_controller.h"
#include <fmt/format.h>

// The wins of a spin: found by the rules, shown one by one, then paid.
namespace Quorvel::Casino {

using namespace Slots;

namespace {

struct StreakStep {
    float bar;
    float lifetime;
};
constexpr std::array<StreakStep, 5> STREAK{{{1, 1}, {1.67f, 2}, {2.44f, 3}, {3.22f, 4}, {4, 5}}};

} // namespace

void SlotsController::SetWinValue(std::int64_t value, bool immediate) {
    CountLabel(*m_winValue, m_win, value, immediate ? 0 : m_winAnimSpeed, !immediate && value > m_win);
    m_win = value;
}

void SlotsController::ResetWinValue(bool immediate) {
    CountLabel(*m_winValue, m_win, 0, immediate ? 0 : 1);
    m_win = 0;
}

void SlotsController::SetWinStreak(int value) {
    if (value == m_winStreak) return;
    if (value >= 0 && value < std::ssize(STREAK))
        RestartRoutine(&SlotsController::WinStreakProgressBarCoroutine, m_winStreakBar, STREAK[value].bar);
    m_winStreak = value;
}

Routine SlotsController::WinStreakProgressBarCoroutine(float start, float end) {
    const auto step = std::ranges::find(STREAK, end, &StreakStep::bar);
    if (step != STREAK.end()) m_winStreakParticles->SetStartLifetime(step->lifetime);
    m_winStreakParticles->SetSimulationSpeed(4);
    m_winStreakParticles->Play();
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        m_winStreakBar = SmoothStep(start, end, std::min(1.f, t));
        m_winStreakSlider->SetShare((m_winStreakBar - 1) / 3);
        co_await NextFrame();
    }
    m_winStreakBar = end;
    m_winStreakSlider->SetShare((end - 1) / 3);
    m_winStreakParticles->SetSimulationSpeed(1);
    m_winStreakParticles->Stop();
}

Routine SlotsController::CheckWinsCoroutine() {
    // 1. The rules settle the spin from the symbols that landed; what follows only shows it, and is checked against it.
    const std::int64_t startingWin = m_win;
    Grid grid{};
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        for (int row = 0; row < ROW_COUNT; ++row) grid[reel][row] = m_matrix[reel][row]->Data()->Value();
    const std::vector<SlotWin> wins = FindWins(*m_slotData, grid, m_bet, m_jackpot);
    const SpinResult expected = Settle(*m_slotData, wins, m_winStreak, m_freeBets);

    // 2. Each win in turn. A jackpot leaves the jackpot counter as it is shown, not before.
    for (const SlotWin& win : wins) {
        if (win.Type == SlotWinType::Jackpot) SetJackpotValue(m_jackpot - win.Win, false, 1);
        co_await PresentWinCoroutine(win);
    }
    if (m_win - startingWin != expected.win)
        Console::Error("SLOTS> the shown win {} differs from the rules' {}", m_win - startingWin, expected.win);

    // 3. Book the spin and tell the challenges; a win of ten bets or more is celebrated.
    SetTotalValue(Money::Add(m_total, m_win), false);
    Settled();
    Console::Line("SLOTS> spin settled: win {}, total {}, free bets {}", m_win, m_total, m_freeBets);
    if (m_win >= 1) {
        ChallengeHooks::WinInGame(GamesDefs::ID_GAME_SLOTS, m_win);
        ChallengeHooks::WinInSlots(m_machineId, m_win);
        const bool big = m_win >= 10 * m_bet;
        PlaySound(big ? "slots/big_win" : "slots/coins");
        if (big) m_celebration->Play();
    } else if (m_bet >= 1) {
        ChallengeHooks::LoseInGame(GamesDefs::ID_GAME_SLOTS, m_bet);
    }
    // 4. A spin that won nothing breaks the streak.
    if (m_win == startingWin) {
        SetWinStreak(0);
        co_return;
    }
    // The whole win is read before it counts away.
    const std::string shown = Utilities::FormatMoney(m_win);
    for (float held = 0; held < 1.5f && m_winValue->Text() != shown; held += Time::Delta()) co_await NextFrame();
    co_await Seconds(0.4f);
    ResetWinValue(false);
    co_await Seconds(1);
    // 5. A winning spin lengthens the streak, and the spin that completes it makes the next line win count double.
    if (m_winStreak < MAX_WIN_STREAK) {
        SetWinStreak(m_winStreak + 1);
        ChallengeHooks::GetWinStreakInSlots(m_machineId);
        if (m_winStreak == MAX_WIN_STREAK) {
            ChallengeHooks::GetDoublePrizeInSlots(m_machineId);
            PlaySound("slots/double_prize");
        }
    }
}

Routine SlotsController::PresentWinCoroutine(SlotWin win) {
    // 1. Dim every cell outside the win, so that the eye goes to those inside it.
    const auto inWin = [&win](int reel, int row) { return std::ranges::count(win.Elements, Cell{reel, row}) > 0; };
    std::vector<Ref<ReelElement>> faded;
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        for (int row = 0; row < ROW_COUNT; ++row)
            if (!inWin(reel, row)) {
                m_matrix[reel][row]->FadeOut();
                faded.push_back(m_matrix[reel][row]);
            }

    // 2. The fanfare: a jackpot or a bonus also gets the celebration.
    if (win.Type != SlotWinType::Regular) m_celebration->Play();
    PlaySound(win.Type == SlotWinType::Jackpot ? "slots/jackpot"
              : win.Type == SlotWinType::Bonus ? "slots/bonus"
                                               : "slots/line_win");
    // 3. Each winning symbol gleams and gives its place to an animated double, stretched to last the machine's win
    //    time. A symbol with no animation of its own still stays hidden until step 5.
    std::vector<Ref<Skeleton>> views;
    for (Cell cell : win.Elements) {
        ReelElement& element = *m_matrix[cell.x][cell.y];
        element.LightSweep();
        Object& view = Instantiate(element.Owner(), m_cardAnimationTemplate);
        element.HideInstant();
        Skeleton& skeleton = view.Get<Skeleton>();
        const std::string asset = GetCardAnimation(*element.Data());
        const std::string animation =
            fmt::format("{}_{}_animation", m_slotData->m_prefix, ValueName(element.Data()->Value()));
        if (asset.empty()) continue;
        skeleton.Load(asset);
        skeleton.SetSlotSprite("symbol", element.m_image->GetSprite());
        if (!skeleton.HasAnimation(animation)) continue;
        const float length = skeleton.Length(animation);
        skeleton.SetSpeed(length / m_animationTime);
        skeleton.Play(animation);
        views.push_back(skeleton);
    }

    // 4. A line win draws its payline across the reels, then books the line; the last spin of a streak pays double.
    if (win.Type == SlotWinType::Regular) {
        Object& drawing = *m_paylineDrawings.at(win.Payline);
        drawing.SetActive(true);
        m_paylineIndicator->SetAlpha(1);
        for (float t = 0; t <= m_paylineDrawTime;) {
            t += Time::Delta();
            const float share = t / m_paylineDrawTime;
            m_paylineIndicator->SetAnchoredPosition({SmoothStep(m_paylineMaskX, 0, share), 0});
            m_paylineMask->SetAnchoredPosition({SmoothStep(m_paylineIndicatorX, 0, share), 0});
            co_await NextFrame();
        }
        const bool doubled = m_winStreak == MAX_WIN_STREAK;
        Console::Line("SLOTS> payline {} pays {}{}", win.Payline + 1, win.Win, doubled ? ", doubled" : "");
        SetWinValue(Money::Add(m_win, doubled ? Money::Multiply(win.Win, 2) : win.Win), false);
    }

    // 5. Once every double has played out, the real symbols come back.
    for (const Ref<Skeleton>& view : views) co_await Until([view] { return !view || !view->IsPlaying(); });
    for (Cell cell : win.Elements) {
        ReelElement& element = *m_matrix[cell.x][cell.y];
        for (Object* child : element.Owner().Children())
            if (child->Find<Skeleton>()) child->Destroy();
        element.ShowInstant();
    }

    // 6. What the win brings. A line was booked in step 4, so only its drawing is put away here.
    switch (win.Type) {
    case SlotWinType::Jackpot:
        SetWinValue(Money::Add(m_win, win.Win), false);
        if (win.Win >= 1) ChallengeHooks::WinJackpotInSlots(m_machineId);
        break;
    case SlotWinType::Bonus: m_freeBets = m_slotData->BonusReward(int(win.Elements.size())); break;
    case SlotWinType::Regular:
        m_paylineIndicator->SetAlpha(0);
        for (const Ref<Object>& drawing : m_paylineDrawings) drawing->SetActive(false);
        break;
    }

    // 7. Light the reels again. A bonus ends an auto-spin run, so that the free spins are not spent unseen.
    for (const Ref<ReelElement>& cell : faded) cell->FadeIn();
    co_await Seconds(0.25f);
    if (win.Type == SlotWinType::Bonus && m_isAutoSpin) m_autoSpinShouldStop = true;
}

} // namespace Quorvel::Casino
