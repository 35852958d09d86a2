#pragma once

#include "challenges/rules/challenge_week.h"
#include "core/widgets/game_countdown.h"
#include "lobby/lobby_screen_controller.h"

#include <array>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class ChallengeItem;
class Dialog;
class FacedButton;

/// The challenges screen: the week's three challenges, their claims and changes, and the time left in the week.
class ChallengesController : public LobbyScreenController {
public:
    static constexpr float CLAIM_LOCK_SECONDS = 2.75f;
    static constexpr float CLAIM_FOLLOW_UP_SECONDS = 2.5f;

    std::array<Ref<ChallengeItem>, ChallengesDefs::TOTAL_CHALLENGES> m_challengeItems;
    WIRED(Label, m_countdownValue);
    WIRED(Dialog, m_dialogChange);
    std::vector<Ref<Label>> m_dialogChangeValue;
    WIRED(FacedButton, m_btnChangeChallenge);
    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    WIRED(Object, m_totalIcon);
    WIRED(Object, m_totalDiamondsIcon);
    WIRED(Object, m_gift);
    WIRED(Label, m_giftValue);
    WIRED(Image, m_giftIcon);
    WIRED(Label, m_claimedValue);

    /// Until the week's end, in the game's time.
    GameCountdown m_countdown;
    int m_changingChallengeId = 0;
    bool m_claimDisabled = false;
    bool m_waitingForInternetConnection = false;
    float m_internetConnectionDelayCounter = 0;

    void Init();
    void OnBtnClaimClick(int id);
    void OnBtnChangeClick(int id);
    void ShowDialogChange();
    void HideDialogChange();
    void ChangeChallenge();
    /// For developers: completes an open challenge. The scene has no button for it.
    void OnBtnTestClick(int id);
    void Set(int itemId);
    void Set();
    static std::string GetTime(double seconds);
    void CheckChallenges();
    void UpdateInternetConnection();
    void AfterClaim();
    void CompletedList();

protected:
    void OnScreenLoaded() override;
    void OnScreenClosed() override;
    void OnScreenReloaded() override;

private:
    void Start() override;
    void Update() override;

    void ShowTotals();
    void SetItemsAlpha(float alpha);
    void OnWeekChanged();
    void EndOfWeek();
    /// Claims and changes wait until the claim's follow-up has been shown.
    Routine SetClaimDisabled();
    /// The console line of a slot just drawn.
    void LogSlot(int id);

    /// What a claim still has to show when its follow-up comes.
    ChallengeWeek::Claim m_pendingClaim;
    std::int64_t m_pendingTotal = 0;
    std::int64_t m_pendingDiamonds = 0;
    bool m_claimPending = false;
    /// The change dialog takes one confirm each time it opens.
    bool m_dialogOpen = false;
};

} // namespace Quorvel::Casino
