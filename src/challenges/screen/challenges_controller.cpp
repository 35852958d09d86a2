/*
 * Shows the week's challenges from the player's record and carries out claims and changes on it.
 * Init blanks the screen, then Update polls until the network time is ready and CheckChallenges
 * finds a running week. A claim or change goes through the ChallengeWeek rules and is saved first,
 * then animated, so the labels may lag behind the record for a while. While a claim's follow-up is
 * due, changes raised by ChallengesHelper are not drawn; AfterClaim redraws all slots. The claim
 * and the change dialog share m_changingChallengeId.
 */
#include "challenges/screen/challenges_controller.h"

#include "challenges/screen/challenge_item.h"
#include "challenges/week/challenges_helper.h"
#include "core/audio/sound.h"
#include "core/effects/effect_manager.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/dialog.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/shop_controller.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

using namespace ChallengesDefs;

void ChallengesController::OnScreenLoaded() {
    ShowTotals();
}

void ChallengesController::OnScreenReloaded() {
    ShowTotals();
}

// Claims and changes may have altered the totals and the open challenges, so the lobby's labels
// and the shop's notifications are refreshed before the record is saved. The lobby may have no
// shop, hence the check.
void ChallengesController::OnScreenClosed() {
    LobbyController& lobby = *m_lobbyController;
    lobby.ShowTotals();
    if (ShopController* shop = lobby.Owner().Find<ShopController>()) shop->SetChallengesNotifications();
    lobby.SetCasinoSettings();
    The::SaveData();
}

void ChallengesController::ShowTotals() {
    m_total->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void ChallengesController::Start() {
    m_btnChangeChallenge->onClick.Connect(*this, &ChallengesController::ChangeChallenge);
    if (m_dialogChange->closeButton)
        m_dialogChange->closeButton->onClick.Connect(*this, &ChallengesController::HideDialogChange);
    // The shade gets a button of its own, so a press outside the panel closes the dialog as well.
    m_dialogChange->shade->Owner().Add<Button>().onClick.Connect(*this, &ChallengesController::HideDialogChange);
    if (ChallengesHelper* helper = ChallengesHelper::Current())
        helper->onChanged.Connect(*this, &ChallengesController::OnWeekChanged);
    // Init leaves the screen blank and waiting; the first real drawing comes from Update.
    Init();
}

void ChallengesController::Init() {
    m_countdown.Stop();
    m_countdownValue->SetText(GetTime(0));
    for (const Ref<ChallengeItem>& item : m_challengeItems) {
        item->Owner().SetAlpha(0.5f);
        item->SetRewardAlpha(0);
        item->Set("", "", false, false);
    }
    m_btnChangeChallenge->Owner().SetAlpha(0.5f);
    m_giftIcon->Owner().SetActive(false);
    m_giftValue->SetText("");
    m_claimedValue->SetText("");
    m_waitingForInternetConnection = true;
    // With no delay left, the first Update already tries the network instead of waiting a second.
    m_internetConnectionDelayCounter = 0;
}

void ChallengesController::Update() {
    if (const auto tick = m_countdown.Advance(); tick != GameCountdown::Tick::Nothing) {
        m_countdownValue->SetText(GetTime(m_countdown.Left()));
        if (tick == GameCountdown::Tick::Ended) EndOfWeek();
    }
    UpdateInternetConnection();
}

/// The week is ended by the lobby's keeper of the week alone; the screen waits until the next one runs.
void ChallengesController::EndOfWeek() {
    m_countdown.Stop();
    m_countdownValue->SetText(GetTime(0));
    SetItemsAlpha(0.5f);
    HideDialogChange();
    // A follow-up still due is dropped, since it would show a result of the week that has ended.
    // No reward is lost by this: the claim was written and saved when the button was pressed.
    CancelInvoke(&ChallengesController::AfterClaim);
    m_claimPending = false;
    m_waitingForInternetConnection = true;
    // A short pause before the first look for the next week; after that UpdateInternetConnection
    // looks once a second.
    m_internetConnectionDelayCounter = 0.25f;
}

// The delay is set back to one second before the network test, so a failed try is also repeated a
// second later. The waiting flag is left alone here: CheckChallenges clears it once the countdown
// runs, and until then the polling goes on.
void ChallengesController::UpdateInternetConnection() {
    if (!m_waitingForInternetConnection) return;
    m_internetConnectionDelayCounter -= Time::Delta();
    if (m_internetConnectionDelayCounter > 0) return;
    m_internetConnectionDelayCounter = 1;
    if (!NetworkTools::IsReady()) return;
    CheckChallenges();
}

void ChallengesController::CheckChallenges() {
    const PlayerData& data = The::Data();
    if (!NetworkTools::IsReady()) {
        m_waitingForInternetConnection = true;
        return;
    }
    const std::int64_t left = ChallengeWeek::WeekEnd(data) - NetworkTools::nowTicks;
    // At the exact end of the week left is 0, which counts as over: the countdown stops and the
    // screen keeps polling until the record holds a week with time left.
    if (data.challengeActive && left > 0)
        m_countdown.SetEnd(ChallengeWeek::WeekEnd(data));
    else
        m_countdown.Stop();
    m_countdownValue->SetText(GetTime(m_countdown.Left()));
    // Until a week runs, look again.
    m_waitingForInternetConnection = !m_countdown.IsRunning();
    SetItemsAlpha(data.challengeActive ? 1 : 0.5f);
    Set();
}

void ChallengesController::OnWeekChanged() {
    // A redraw now would put the new challenge into the slot before the claim has been shown. The
    // slots catch up in AfterClaim, which draws them from the record.
    if (m_claimPending) return;
    if (!The::Data().challengeActive) return EndOfWeek();
    // When the screen is already waiting and the network is not ready, nothing is done, as the
    // polling will get to CheckChallenges by itself.
    if (!m_waitingForInternetConnection || NetworkTools::IsReady()) CheckChallenges();
}

void ChallengesController::SetItemsAlpha(float alpha) {
    for (const Ref<ChallengeItem>& item : m_challengeItems) {
        TweenAlpha(item->Owner(), alpha, 0.25f);
        // The rewards are either fully shown or gone: at 0.5 the item is dimmed, but its reward
        // fades to 0.
        item->SetRewardAlpha(alpha >= 1 ? 1 : 0);
    }
}

void ChallengesController::Set(int itemId) {
    // 1. An empty slot, or any slot while no week runs, shows nothing.
    const PlayerData& data = The::Data();
    ChallengeItem& item = *m_challengeItems[std::size_t(itemId)];
    const std::size_t s = std::size_t(itemId);
    const ChallengesDefs::Challenge* challenge =
        data.challengeActive ? ChallengeWeek::SlotChallenge(data, itemId) : nullptr;
    if (!challenge) {
        item.Set("", "", false, false);
        return;
    }
    // 2. The reward, the task, the price of a change and where it is played.
    const int difficulty = data.challengeItemDifficulty[s];
    // This call comes before SetLocation, which decides whether the picture is shown.
    item.Set(std::string(REWARD_CHIPS_STRING[std::size_t(difficulty)]), ChallengeWeek::SlotDefinition(data, itemId),
             data.challengeItemActive[s], data.challengeItemClaimed[s]);
    item.SetPrice(CHANGE_CHALLENGE_DIAMONDS[std::size_t(difficulty)]);
    item.SetLocation(challenge->location);
    // 3. The progress counts either times or an amount, such as chips won; a challenge that is done shows full.
    const bool byValue = challenge->count <= 1 && data.challengeItemDefinedValue[s] > 0;
    const std::int64_t done = byValue ? data.challengeItemValue[s] : data.challengeItemCounter[s];
    const std::int64_t needed = byValue ? data.challengeItemDefinedValue[s] : challenge->count;
    // The complete flag outweighs the counters, and an open challenge is capped at what it needs,
    // so the share does not pass 1.
    const std::int64_t shown = data.challengeItemActive[s] ? needed : std::min(done, needed);
    item.SetProgress(needed > 0 ? float(double(shown) / double(needed)) : 0,
                     byValue ? Utilities::FormatMoney(shown) + " / " + Utilities::FormatMoney(needed)
                             : fmt::format("{} / {}", shown, needed));
}

void ChallengesController::Set() {
    for (int id = 0; id < TOTAL_CHALLENGES; ++id) Set(id);
    const PlayerData& data = The::Data();
    const int group = data.challengesPlayerGroup;
    // The group indexes the reward tables, so one outside them hides the gift instead of reading
    // past the end. For a known group chips take precedence; diamonds are shown when its chips are
    // 0.
    const bool known = group >= 0 && group < int(COMPLETED_ALL_CHALLENGES_REWARD_CHIPS.size());
    const std::int64_t chips = known ? COMPLETED_ALL_CHALLENGES_REWARD_CHIPS[std::size_t(group)] : 0;
    const std::int64_t diamonds = known ? COMPLETED_ALL_CHALLENGES_REWARD_DIAMONDS[std::size_t(group)] : 0;
    m_giftValue->SetText(known ? Utilities::FormatMoney(chips > 0 ? chips : diamonds) : "");
    m_giftIcon->SetSprite(chips > 0 || !known ? "item/coin" : "item/diamond");
    m_giftIcon->Owner().SetActive(known);
    m_claimedValue->SetText(
        fmt::format("{} / {}", data.challengeActive ? data.challengesClaimedCounter : 0, TOTAL_WEEKLY_CHALLENGES));
}

void ChallengesController::LogSlot(int id) {
    const PlayerData& data = The::Data();
    Console::Line("> id: {}, difficulty: {}, type: {}", data.challengeItemId[std::size_t(id)],
                  data.challengeItemDifficulty[std::size_t(id)], ChallengeWeek::GetChallengeType(data, id));
}

std::string ChallengesController::GetTime(double seconds) {
    return CountdownTexts::GetTimeString(seconds, true, false);
}

void ChallengesController::OnBtnClaimClick(int id) {
    // 1. The rules take the claim, and the record is saved with it at once; presses are held off meanwhile.
    PlayerData& data = The::Data();
    if (m_claimDisabled || !ChallengeWeek::CanClaim(data, id)) return;
    StartRoutine(SetClaimDisabled());

    // The total is read before the rules change it. With 10000 before, 500 for the claim and 2000
    // for the list, the first animation runs to 10500 and CompletedList carries on to 12500.
    const std::int64_t total = data.total;
    m_pendingClaim = ChallengeWeek::ClaimChallenge(data, id, NetworkTools::nowTicks, Random::Stream("challenges"));
    m_pendingTotal = Money::Add(total, m_pendingClaim.chips);
    // Unlike the chips, the diamonds are read after the claim, so they already include a list
    // reward; CompletedList subtracts it to find where to start counting.
    m_pendingDiamonds = data.diamonds;
    The::SaveData();
    Console::Line("CHALLENGE> claim> id: {}, chips: {}", id, m_pendingClaim.chips);
    if (m_pendingClaim.outcome == ChallengeWeek::ClaimOutcome::Refilled) LogSlot(id);

    // 2. Then it is shown: the item turns claimed and the chips fly to the total, which counts up to the saved one. The
    //    follow-up, a new challenge in the slot or the list's reward, comes after.
    ChallengeItem& item = *m_challengeItems[std::size_t(id)];
    // The item is marked directly rather than through Set(id), because the record may already hold
    // the next challenge for this slot.
    item.Set(true, true);
    Sound::Play(*this, "challenges/claim");
    std::int64_t shown = total;
    The::EffectManager().PlayChipsAnimation(shown, m_total, m_pendingTotal, item.GetIconChip(), *m_totalIcon);
    // AfterClaim needs this slot number 2.5 seconds from now. OnBtnChangeClick, which writes the
    // same field, is held off by the claim lock until then.
    m_changingChallengeId = id;
    m_claimPending = true;
    Invoke(CLAIM_FOLLOW_UP_SECONDS, &ChallengesController::AfterClaim);
}

// The lock lasts 2.75 seconds against 2.5 for the follow-up, so another claim cannot overwrite
// m_pendingClaim before AfterClaim has read it.
Routine ChallengesController::SetClaimDisabled() {
    m_claimDisabled = true;
    co_await Seconds(CLAIM_LOCK_SECONDS);
    m_claimDisabled = false;
}

/// The claim has already been written with its follow-up; here it is shown.
void ChallengesController::AfterClaim() {
    m_claimPending = false;
    switch (m_pendingClaim.outcome) {
    case ChallengeWeek::ClaimOutcome::Refilled:
        Sound::Play(*this, "challenges/new");
        Set(m_changingChallengeId);
        TweenPunchScale(m_challengeItems[std::size_t(m_changingChallengeId)]->Owner(), {0.06f, 0.06f}, 0.4f);
        break;
    case ChallengeWeek::ClaimOutcome::CompletedList: CompletedList(); break;
    case ChallengeWeek::ClaimOutcome::StaysClaimed: break;
    }
    // Redraws the slots, the gift and the claimed counter, including changes that OnWeekChanged
    // passed over in the meantime.
    Set();
}

void ChallengesController::CompletedList() {
    const ChallengeWeek::Claim& claim = m_pendingClaim;
    if (claim.listChips > 0) {
        std::int64_t shown = m_pendingTotal;
        The::EffectManager().PlayChipsAnimation(shown, m_total, Money::Add(m_pendingTotal, claim.listChips), *m_gift,
                                                *m_totalIcon);
    }
    if (claim.listDiamonds > 0) {
        // If the record holds 120 diamonds after a list reward of 20, the label counts from 100 to
        // 120.
        std::int64_t shown = Money::Subtract(m_pendingDiamonds, claim.listDiamonds);
        The::EffectManager().PlayDiamondsAnimation(shown, m_diamonds, m_pendingDiamonds, *m_gift, *m_totalDiamondsIcon);
    }
    Sound::Play(*this, "challenges/list");
    TweenPunchScale(*m_gift, {0.3f, 0.3f}, 0.6f);
    Console::Line("CompletedList> chips: {}, diamonds: {}", claim.listChips, claim.listDiamonds);
}

void ChallengesController::OnBtnTestClick(int id) {
    PlayerData& data = The::Data();
    if (!data.challengeActive || !ChallengeWeek::SlotChallenge(data, id) || data.challengeItemActive[std::size_t(id)])
        return;
    // Just the flag is set and the counters stay as they are; Set still shows full progress,
    // because it goes by the flag.
    data.challengeItemActive[std::size_t(id)] = true;
    The::SaveData();
    Set();
}

void ChallengesController::OnBtnChangeClick(int id) {
    if (m_claimDisabled || m_dialogOpen || !ChallengeWeek::CanChange(The::Data(), id)) return;
    Sound::Play(*this, "ui/click");
    m_changingChallengeId = id;
    ShowDialogChange();
}

void ChallengesController::ShowDialogChange() {
    const PlayerData& data = The::Data();
    const int price = ChallengeWeek::ChangePrice(data, m_changingChallengeId);
    m_dialogOpen = true;
    // Too few diamonds dim the button but do not keep the dialog shut; ChangeChallenge does the
    // refusing.
    m_btnChangeChallenge->Owner().SetAlpha(data.diamonds < price ? 0.5f : 1);
    for (const Ref<Label>& label : m_dialogChangeValue) label->SetText(std::to_string(price));

    Object& dialog = m_dialogChange->Owner();
    Object& panel = *m_dialogChange->panel;
    // A closing may still be running. Its fade would end by deactivating the dialog just opened,
    // so the old tweens go first.
    Tweens::Kill(dialog);
    Tweens::Kill(panel);
    dialog.SetActive(true).SetAlpha(0);
    TweenAlpha(dialog, 1, 0.25f).SetEase(Ease::OutBack);
    panel.SetScale(0).SetWorldPosition(m_challengeItems[std::size_t(m_changingChallengeId)]->GetBtnChangePos());
    panel.SetBlocksInput(true);
    TweenScale(panel, 1, 0.25f).SetEase(Ease::OutBack);
    // The slot number is copied, so the panel keeps to its own button even if
    // m_changingChallengeId changes during the move.
    const auto button = [this, item = m_changingChallengeId] {
        return m_challengeItems[std::size_t(item)]->GetBtnChangePos();
    };
    TweenWorldMoveBetween(panel, button, [] { return Vec2{0, 0}; }, 0.25f).SetEase(Ease::OutBack);
}

void ChallengesController::HideDialogChange() {
    // Closing twice, or with no dialog open as EndOfWeek may do, has no effect. The flag drops
    // before the panel has shrunk, which is what stops a late confirm in ChangeChallenge.
    if (!std::exchange(m_dialogOpen, false)) return;
    Object& dialog = m_dialogChange->Owner();
    Object& panel = *m_dialogChange->panel;
    panel.SetBlocksInput(false);
    TweenScale(panel, 0, 0.1f);
    const auto button = [this, item = m_changingChallengeId] {
        return m_challengeItems[std::size_t(item)]->GetBtnChangePos();
    };
    TweenWorldMoveBetween(panel, PlaceNow(panel), button, 0.1f);
    TweenAlpha(dialog, 0, 0.1f).OnComplete(*this, [&dialog] { dialog.SetActive(false); });
}

void ChallengesController::ChangeChallenge() {
    PlayerData& data = The::Data();
    const int id = m_changingChallengeId;
    // The price is read before the change, since the replacement may have another difficulty and
    // so another price; SpendDiamonds below must report what was paid.
    const int price = ChallengeWeek::ChangePrice(data, id);
    // One confirm for each opening, and none while the dialog shrinks away.
    if (!m_dialogOpen || data.diamonds < price) return;
    const std::int64_t before = data.diamonds;
    if (!ChallengeWeek::ChangeChallenge(data, id, NetworkTools::nowTicks, Random::Stream("challenges"))) return;
    The::SaveData();
    LogSlot(id);
    Sound::Play(*this, "challenges/change");
    The::EffectManager().AnimatedValueUpdate(m_diamonds, before, data.diamonds, 0.25f);
    HideDialogChange();
    TweenPunchScale(m_challengeItems[std::size_t(id)]->Owner(), {0.06f, 0.06f}, 0.4f);
    ChallengeHooks::SpendDiamonds(price);
    // Drawn last, so the slot shows the record as it stands after the spending has been reported.
    Set(id);
}

} // namespace Quorvel::Casino
