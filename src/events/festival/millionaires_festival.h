#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel {
class Particles;
}

namespace Quorvel::Casino {

/// The festival's panel: gift packs that open as the chips won in the games fill the bar.
class MillionairesFestival : public EventPanel {
public:
    static constexpr int MAX_PACKS = 5;

    WIRED(Label, m_vol);
    std::array<Ref<Object>, MAX_PACKS> m_gift;
    std::array<Ref<Label>, MAX_PACKS> m_limit;
    /// Also where a gift's rewards fly from.
    std::array<Ref<Object>, MAX_PACKS> m_giftEffects;
    WIRED(Object, m_progressBar);
    WIRED(Object, m_progress);
    WIRED(Object, m_info);
    WIRED(Object, m_info2);
    WIRED(Button, m_btnClaim);
    /// The points gathered so far.
    Ref<Label> m_points;
    Ref<Particles> m_particles;
    // The choice of a Vol. IV pack: its rewards, or its chips
    WIRED(Object, m_dialogOptions);
    /// Covers the whole screen behind the choice; it fades with the dialog's growing and shrinking.
    WIRED(Object, m_dialogOptionsShade);
    /// The piggy bank's name, where its count stands when a count is shown.
    Ref<Object> m_dialogOptionsPiggyBankCaption;
    Ref<Object> m_dialogOptionsDiamondVIPcard, m_dialogOptionsDiamonds, m_dialogOptionsRoyalWheel,
        m_dialogOptionsRoyalTicket, m_dialogOptionsPiggyBank;
    Ref<Label> m_dialogOptionsDiamondsValue, m_dialogOptionsRoyalWheelValue, m_dialogOptionsRoyalTicketValue,
        m_dialogOptionsPiggyBankValue, m_dialogOptionsChipsValue;
    std::array<Ref<Button>, 2> m_btnDialogOptions;

    MillionairesFestival() : EventPanel(TopBar::TopBarItem::MillionairesFestival) {}

    void Init() override;
    void Show() override;
    /// The first pack that can be claimed.
    void Claim() { TryClaim(); }
    void AddChipsToMillionairesFestivalTotal(std::int64_t value);
    void CheckMillionairesFestival();

private:
    void Start() override;
    void Update() override;
    void Check() override { CheckMillionairesFestival(); }
    void OnCountdownEnded() override;

    bool TryClaim();
    void SetVolume();
    void Set(bool claimPending);
    void SetBtnClaim();
    void SetNotification();
    void SetGifts();
    void SetGiftEffects();
    void SetProgress();
    void ClaimRewards(int gift);
    void OpenOptions(int gift);
    void SelectedOption(int selectedId, int gift);
    Routine SelectedOptionCoroutine(int selectedId, int gift);
    void CompleteClaim(int gift);
    void AfterClaim();
    void AfterAddPoints();

    int m_volume = -1;
    bool m_choicePending = false;
};

} // namespace Quorvel::Casino
