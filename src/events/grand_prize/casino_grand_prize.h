/*
 * Declares the panel's scene references and the little state it keeps between checks. The arrays
 * sized by TOTAL_PRIZES run in parallel, so one index picks a prize's button, limit, name, reward
 * and icon alike. The point totals here are copies for display, while the player record holds the
 * real ones.
 */
#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel::Casino {

/// The grand prize's panel: loyalty points climb a ladder of three chip prizes over 30 days.
class CasinoGrandPrize : public EventPanel {
public:
    static constexpr int TOTAL_PRIZES = 3;

    std::array<Ref<Button>, TOTAL_PRIZES> m_btnClaim;
    WIRED(Button, m_btnClaimLoyaltyPoints);
    // All of these show the same amount, for instance 5X.
    std::vector<Ref<Label>> m_btnClaimLoyaltyPointsValue;
    /// Grows upwards with the points.
    WIRED(Object, m_progress);
    WIRED(Object, m_loyaltyPointsMain);
    /// Low and high places of the points badge.
    std::array<Ref<Object>, 2> m_loyaltyPointsMainPos;
    WIRED(Label, m_loyaltyPointsValue);
    std::array<Ref<Label>, TOTAL_PRIZES> m_loyaltyPointsLimit;
    std::array<Ref<Object>, TOTAL_PRIZES> m_prize;
    std::array<Ref<Object>, TOTAL_PRIZES> m_prizeBubbleActive;
    std::array<Ref<Label>, TOTAL_PRIZES> m_prizeName;
    std::array<Ref<Label>, TOTAL_PRIZES> m_prizeReward;
    std::array<Ref<Object>, TOTAL_PRIZES> m_prizeRewardIcon;

    CasinoGrandPrize() : EventPanel(TopBar::TopBarItem::CasinoGrandPrize) {}

    void Init() override;
    void Show() override;
    void Hide() override;
    void Claim(int id);
    void ClaimLoyaltyPoints();
    /// Tokens from elsewhere: the secret deals.
    void AddLoyaltyPoints(int value);
    void ActivateBtnClaimLoyaltyPoints(bool active);

private:
    void Start() override;
    void Update() override;
    void Check() override { CheckCasinoGrandPrize(); }
    void OnCountdownEnded() override;

    void CheckCasinoGrandPrize();
    void Set();
    void SetBtnClaim();
    void SetNotification();
    void SetProgress();
    void SetLoyaltyPoints(float duration);
    Routine SetLoyaltyPointsCoroutine(float duration);
    void UpdateLoyaltyPointsPos();
    void Add(std::int64_t value);
    // Only the buttons are left to do, since Add has already updated the badge and the bar.
    void AfterAddLoyaltyPoints() { SetBtnClaim(); }
    void AfterClaim();
    void ResetAll();

    // Also true when no points are on offer.
    bool m_claimedLoyaltyPoints = false;
    std::int64_t m_collectedLoyaltyPoints = 0;
    // Where the last count ended or is heading, and so where the next one starts.
    std::int64_t m_oldCollectedLoyaltyPoints = 0;
    // Replaced by the amount from the rules at each completed check.
    int m_loyaltyPointsToClaim = 5;
    bool m_changedLoyaltyPointsFlag = false;
};

} // namespace Quorvel::Casino
