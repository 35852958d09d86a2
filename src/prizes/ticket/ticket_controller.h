#pragma once

#include "engine/base/math.h"
#include "prizes/shared/prize_screen.h"

#include <array>
#include <string_view>

namespace Quorvel {
class Particles;
}

namespace Quorvel::Casino {
class FacedButton;
}

namespace Quorvel::Casino::Prizes {

class Ticket;
class TicketResultDialogScript;

/// The screen of the two scratch tickets. It lets one ticket at a time be scratched, hands its result to the dialog,
/// spends the ticket with the prize, and swaps in a new one.
class TicketController : public PrizeScreen {
public:
    static constexpr float ALPHA_TEXT_INACTIVE = 0.4f;
    static constexpr float DURATION_SHOW_INFO_TEXT = 0.5f;
    static constexpr float DURATION_HIDE_INFO_TEXT = 0.15f;
    static constexpr float BTN_SPIN_PUNCH_SCALE = 0.05f;
    /// Of the auto-scratch's zigzag, in the ticket's units, and the seconds of each stroke.
    int autoscratchOffset = 220;
    float autoscratchSpeed = 0.12f;

    std::array<Ref<Ticket>, 2> tickets;
    std::array<Ref<FacedButton>, 2> buttonsAutoscratch;
    std::array<Ref<FacedButton>, 2> buttonsPurchase;
    WIRED(FacedButton, buttonWatchAd);
    std::array<Ref<Label>, 2> buttonsPurchaseText;
    std::array<Ref<CountBadge>, 2> spinBtnIconNotification;
    std::array<Ref<Particles>, 2> particles;
    /// Stops the buttons while a result is shown.
    WIRED(Object, overlay);
    WIRED(Object, shadow);
    WIRED(TicketResultDialogScript, dialog);
    // The lucky ticket's countdown: hours, minutes, seconds
    WIRED(Object, nextFreeScratch);
    std::array<Ref<Label>, 3> nextFreeScratchCountdown;
    WIRED(Object, watchAdText);

    FreeTurns::Feature GetFeature() const override { return FreeTurns::Feature::Tickets; }
    void AutoScratch(int id);
    void PurchaseTicket(int id);
    void OnPurchaseCompletedTicket(std::string_view productId);
    void SetJackpot(int id, int jackpotUpgrade) override;
    void ShowResultAnimation(std::int64_t price, bool jackpot);
    void UpdateButtons(bool showInfoTexts);
    Ticket* ActiveTicket() const { return m_activeTicket.Get(); }
    void SetActiveTicket(Ticket* ticket);
    /// Shows the screen afresh: the controls are laid out again and the opening runs once more.
    void ShowTickets();
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool IsAutoscratch() const { return m_autoScratch; }
    /// A grant of `count` tickets of kind `id`, or with 0 only the refresh of its controls.
    void UpdateTicketCount(int id, int count, bool resetAds);
    void ShowMenuOverlay(bool shown);
    void PlaySoundClick();
    void PlaySoundTicketScratchSolo();
    float GetCanvasWidth() const;

    void OnPrizeSettled() override;
    void OnResultClosed() override;

private:
    void Start() override;
    void Update() override;
    void OnScreenLoaded() override;
    /// The tickets and their buttons shrink away while the screen slides out.
    void OnScreenClosed() override;

    void ScratchabilityCheck();
    void RefreshBadge(int id, bool afterAutoscratch = false);
    void SwapDone(int id);
    void SetButtonContents(float alpha);
    void ShowInfo(Object& object, bool shown);
    void ShowTicketInfoTexts();
    /// The watch-ad text, then the countdown panel, each a moment after the lucky ticket's buttons change.
    Routine TicketInfoTexts();
    void SetNextFreeTicketLuckyTime();
    void CountdownStep();
    void ConnectionStep();
    void ResetCountdownLabels();
    Routine AutoScratchPath(int id, std::vector<Vec2> path);
    Routine PunchBtn(int id);
    Routine PurchaseCooldown(int id);
    /// The prices, once the store can tell them.
    Routine SetPriceLabels();
    Routine PlayParticles(int id);
    Routine ShadowAnimation(bool shown);
    Routine OpeningAnimation();
    /// The countdown panel pops out and in again for the state of the connection, and the buttons dim offline.
    Routine OfflineDisplay();

    Ref<Ticket> m_activeTicket;
    bool m_interactable = true;
    bool m_autoScratch = false;
    bool m_enabledUpdate = false;
    bool m_enabledUpdateButtons = true;
    bool m_disabledTicketScratchSolo = false;
    bool m_editCountdownTime = false;
    bool m_enabledAutomaticCountdown = true;
    bool m_showNoInternetConnection = false;
    float m_timeBasicCounter = 0;
    float m_internetConnectionDelayCounter = 1;
    RoutineHandle m_shadowRoutine;
};

} // namespace Quorvel::Casino::Prizes
