/*
 * Runs the grand prize panel: it gathers loyalty points, moves the bar and the number with them,
 * and pays the prizes they unlock. The progress lives in the player record and changes through the
 * rules' functions, after which the buttons, badge and bar are drawn from it again. Init puts the
 * panel in a resting state, and CheckCasinoGrandPrize fills in the real one once the network clock
 * is there. A claim locks the panel through m_interactionsDisabled, and only the delayed
 * AfterClaim or ResetAll unlocks it, so a claim that locks must schedule one of them.
 */
#include "events/grand_prize/casino_grand_prize.h"

#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/rules/grand_prize.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {
namespace {
using namespace EventRules;
using Defs = GrandPrizeDefs;
// Seconds from a claim to its AfterClaim or ResetAll; no other claim is taken in between.
constexpr float AFTER_CLAIM = 2.75f;
/// The names of `PRIZE_NAME`, in the player's language.
constexpr std::array<const char*, CasinoGrandPrize::TOTAL_PRIZES> PRIZE_NAME_KEYS{
    "grand_prize_minor", "grand_prize_major", "grand_prize_grand"};
} // namespace

void CasinoGrandPrize::Start() {
    EventPanel::Start();
    // The id is captured by value, because the handlers run after the loop's variable is gone.
    for (int id = 0; id < TOTAL_PRIZES; ++id) m_btnClaim[id]->onClick.Connect(*this, [this, id] { Claim(id); });
    m_btnClaimLoyaltyPoints->onClick.Connect(*this, &CasinoGrandPrize::ClaimLoyaltyPoints);
    m_topBar->onTokensAdded.Connect(*this, &CasinoGrandPrize::AddLoyaltyPoints);
}

// Everything is shown as if no event ran, since the check at the end returns early without a
// network clock and this state then stays on screen. Zeroing the old total as well makes the first
// count start from 0.
void CasinoGrandPrize::Init() {
    for (int i = 0; i < TOTAL_PRIZES; ++i) {
        m_loyaltyPointsLimit[i]->SetText(Format::GetMoney(Defs::LOYALTY_POINTS_LIMITS[i]));
        m_prize[i]->SetAlpha(1);
        m_prizeReward[i]->SetText(Format::GetMoney(Defs::PRIZE_REWARD[i]));
        m_prizeName[i]->SetKey(PRIZE_NAME_KEYS[i]);
        m_prizeBubbleActive[i]->SetAlpha(0).SetActive(false);
        m_btnClaim[i]->Owner().SetActive(false);
        SetClaimable(*m_btnClaim[i], false);
    }
    for (const Ref<Label>& label : m_btnClaimLoyaltyPointsValue)
        label->SetText(std::to_string(Defs::BTN_CLAIM_LOYALTY_POINTS_VALUE[0]) + "X");
    m_claimedLoyaltyPoints = The::Data().casinoGrandPrizeClaimedLoyaltyPoints;
    ActivateBtnClaimLoyaltyPoints(false);
    m_active = false;
    m_countdown.Stop();
    m_collectedLoyaltyPoints = m_oldCollectedLoyaltyPoints = 0;
    m_progress->SetHeight(0);
    m_loyaltyPointsValue->SetText(Format::GetMoney(0));
    CheckCasinoGrandPrize();
}

void CasinoGrandPrize::CheckCasinoGrandPrize() {
    if (!WaitForClock()) return;
    PlayerData& data = The::Data();
    const GrandPrizeState state = CheckGrandPrize(data, NetworkTools::nowTicks);
    m_active = state.active;
    m_countdown.Set(state.countdown);
    m_loyaltyPointsToClaim = state.pointsToClaim;
    for (const Ref<Label>& label : m_btnClaimLoyaltyPointsValue)
        label->SetText(std::to_string(state.pointsToClaim) + "X");
    // Points that are not on offer are treated as claimed, so the badge and ClaimLoyaltyPoints
    // both pass over them.
    m_claimedLoyaltyPoints = !state.pointsAvailable;
    // This has to come before Set, because the badge counts the points button by whether it is
    // interactable.
    ActivateBtnClaimLoyaltyPoints(state.pointsAvailable && m_active);
    m_collectedLoyaltyPoints = GrandPrizePoints(data);
    The::SaveData();
    Set();
}

void CasinoGrandPrize::Update() {
    RunCountdown(false);
    RunClockPoll();
    UpdateLoyaltyPointsPos();
}

void CasinoGrandPrize::OnCountdownEnded() {
    // The record is saved only if it still said active, so a repeated end writes nothing.
    if (std::exchange(The::Data().casinoGrandPrizeActive, false)) The::SaveData();
    ActivateBtnClaimLoyaltyPoints(false);
    Set();
}

// The badge jumps between two fixed heights: with the bar at 560 it still sits at place 0, above
// that at place 1. It runs every frame so that it switches while the bar's tween is passing the
// mark, and it leaves x alone.
void CasinoGrandPrize::UpdateLoyaltyPointsPos() {
    if (!IsOpen()) return;
    const Object& anchor = *m_loyaltyPointsMainPos[m_progress->Size().y > 560 ? 1 : 0];
    Vec2 at = m_loyaltyPointsMain->WorldPosition();
    at.y = anchor.WorldPosition().y;
    m_loyaltyPointsMain->SetWorldPosition(at);
}

void CasinoGrandPrize::Show() {
    EventPanel::Show();
    // Always: points may have come in while the panel was shut, or before a restart.
    m_changedLoyaltyPointsFlag = false;
    // SetProgress draws only while the panel is open, so shutting it within this half second
    // starts no animation.
    Invoke(0.5f, &CasinoGrandPrize::SetProgress);
}

void CasinoGrandPrize::Hide() {
    EventPanel::Hide();
}

void CasinoGrandPrize::ActivateBtnClaimLoyaltyPoints(bool active) {
    SetClaimable(*m_btnClaimLoyaltyPoints, active);
}

void CasinoGrandPrize::Set() {
    SetBtnClaim();
    SetNotification();
    SetProgress();
}

void CasinoGrandPrize::SetBtnClaim() {
    const PlayerData& data = The::Data();
    // Without an active event this is empty and equals no index, so every prize takes the hiding
    // branch below. Otherwise at most one prize has its button up.
    const std::optional<int> shown = m_active ? ShownPrize(data) : std::nullopt;
    for (int j = 0; j < TOTAL_PRIZES; ++j) {
        Button& button = *m_btnClaim[j];
        Object& owner = button.Owner();
        Object& bubble = *m_prizeBubbleActive[j];
        if (shown == j && !m_interactionsDisabled) {
            owner.SetActive(true);
            TweenAlpha(owner, 1, 0.25f);
            SetClaimable(button, true);
            m_prize[j]->SetAlpha(1);
            bubble.SetActive(true);
            TweenAlpha(bubble, 1, 0.25f);
        } else {
            // The owner is switched off only when its fade ends, since doing it at once would cut
            // the fade short.
            TweenAlpha(owner, 0, 0.25f).OnComplete(owner, [&owner] { owner.SetActive(false); });
            SetClaimable(button, false);
            TweenAlpha(*m_prize[j], data.casinoGrandPrizeClaimed[j] ? 0.5f : 1, 0.25f);
            TweenAlpha(bubble, 0, 0.25f).OnComplete(bubble, [&bubble] { bubble.SetActive(false); });
        }
    }
}

// The free points count as one more item beside the prizes: with two claimable prizes and the
// points button up, the badge gets 3.
void CasinoGrandPrize::SetNotification() {
    int count = m_active ? ClaimablePrizes(The::Data()) : 0;
    if (!m_claimedLoyaltyPoints && m_btnClaimLoyaltyPoints->IsInteractable()) ++count;
    SetBadge(count);
}

// The total is refreshed even while the panel is shut, but the old total is not, so the next
// opening counts on from the number last shown. With 20 on screen and 15 points gained while shut,
// it counts from 20 to 35.
void CasinoGrandPrize::SetProgress() {
    m_collectedLoyaltyPoints = GrandPrizePoints(The::Data());
    if (!IsOpen()) return;
    TweenHeight(*m_progress, GrandPrizeProgressHeight(m_collectedLoyaltyPoints), 0.25f);
    SetLoyaltyPoints(0.25f);
}

void CasinoGrandPrize::SetLoyaltyPoints(float duration) {
    if (duration <= 0) {
        m_loyaltyPointsValue->SetText(Format::GetMoney(m_collectedLoyaltyPoints));
        m_oldCollectedLoyaltyPoints = m_collectedLoyaltyPoints;
        return;
    }
    RestartRoutine(&CasinoGrandPrize::SetLoyaltyPointsCoroutine, duration);
}

Routine CasinoGrandPrize::SetLoyaltyPointsCoroutine(float duration) {
    constexpr float STEP = 0.1f;
    const std::int64_t from = m_oldCollectedLoyaltyPoints, target = m_collectedLoyaltyPoints;
    // Stored before the first wait, so a count started during this one begins at this target and
    // not at the number on screen.
    m_oldCollectedLoyaltyPoints = target;
    const std::int64_t n = std::int64_t(duration / STEP) + 1;
    std::int64_t step = (target - from) / n;
    // Integer division gives 0 for small changes, such as 2 / 3, and the count would stand still;
    // it then moves by 1 in the right direction.
    if (target > from && step <= 0) step = 1;
    if (step >= 0 && target < from) step = -1;
    // The loop outlasts the nominal duration to leave room for the rounded-down step: 0.25 starts
    // this at 0.65, which makes eight passes.
    float remaining = duration + 0.5f - STEP;
    std::int64_t shown = from;
    for (;;) {
        if (shown != target) {
            shown = step > 0 ? std::min(shown + step, target) : std::max(shown + step, target);
            m_loyaltyPointsValue->SetText(Format::GetMoney(shown));
        }
        co_await Seconds(STEP);
        if (remaining <= 0) break;
        remaining -= STEP;
    }
    m_loyaltyPointsValue->SetText(Format::GetMoney(target));
}

void CasinoGrandPrize::ClaimLoyaltyPoints() {
    if (m_claimedLoyaltyPoints || !m_btnClaimLoyaltyPoints->IsInteractable() || m_interactionsDisabled) return;
    // Both flags are set before Add, whose save then stores the claim together with the points,
    // and whose badge update no longer counts them.
    m_claimedLoyaltyPoints = The::Data().casinoGrandPrizeClaimedLoyaltyPoints = true;
    ActivateBtnClaimLoyaltyPoints(false);
    PlaySound("events/points");
    Add(m_loyaltyPointsToClaim);
}

void CasinoGrandPrize::AddLoyaltyPoints(int value) {
    Console::Line("AddLoyaltyPoints> value: {}", value);
    m_changedLoyaltyPointsFlag = true;
    Add(value);
}

// The common way in for claimed points and for tokens. The total is read back from the record, not
// summed here, and the prize buttons follow 0.25 seconds later, when the bar's tween has run its
// course.
void CasinoGrandPrize::Add(std::int64_t value) {
    AddGrandPrizePoints(The::Data(), value);
    The::SaveData();
    m_collectedLoyaltyPoints = GrandPrizePoints(The::Data());
    ChallengeHooks::GetTokensInCasinoGrandPrize(value);
    SetNotification();
    SetProgress();
    Invoke(0.25f, &CasinoGrandPrize::AfterAddLoyaltyPoints);
}

void CasinoGrandPrize::Claim(int id) {
    PlayerData& data = The::Data();
    if (!m_active || m_interactionsDisabled || !IsPrizeClaimable(data, id)) return;
    // A prize without chips skips the payment but is still marked as claimed.
    if (Defs::PRIZE_REWARD[id] > 0)
        m_shopController->AddChipsToTotal(Defs::PRIZE_REWARD[id], "grand prize", *m_prizeRewardIcon[id]);
    PlaySound("events/prize");
    m_interactionsDisabled = true;
    const bool reset = MarkPrizeClaimed(data, id);
    The::SaveData();
    for (const Ref<Button>& button : m_btnClaim) button->SetInteractable(false);
    SetClaimable(*m_btnClaim[id], false);
    SetNotification();
    // The rules tell whether this claim makes the ladder start over; the choice only decides what
    // happens when the lock ends.
    if (reset)
        Invoke(AFTER_CLAIM, &CasinoGrandPrize::ResetAll);
    else
        Invoke(AFTER_CLAIM, &CasinoGrandPrize::AfterClaim);
    ChallengeHooks::ClaimInCasinoGrandPrize(id);
}

void CasinoGrandPrize::AfterClaim() {
    m_interactionsDisabled = false;
    Set();
}

// Set comes after the ladder's reset and the unlocking, as it reads both. If the total has fallen,
// the number counts down to it.
void CasinoGrandPrize::ResetAll() {
    ResetLadder(The::Data());
    The::SaveData();
    m_collectedLoyaltyPoints = 0;
    m_interactionsDisabled = false;
    Set();
}

} // namespace Quorvel::Casino
