#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel {
class Image;
}

namespace Quorvel::Casino {

class SecretDeals;

/// One deal of the list, taken once while its offer runs.
class SecretDealsItem : public Component {
public:
    Ref<Object> m_rewardChips, m_rewardPlus, m_rewardDiamonds, m_rewardEmoji, m_rewardWheel, m_rewardPlus2,
        m_rewardTicket, m_rewardRoyalWheel, m_rewardRoyalTicket, m_rewardPiggyBank, m_rewardDiamondVIPcard,
        m_rewardPlus3, m_rewardTokens;
    Ref<Label> m_rewardChipsValue, m_rewardDiamondsValue, m_rewardWheelsValue, m_rewardTicketsValue,
        m_rewardRoyalWheelsValue, m_rewardRoyalTicketsValue, m_rewardTokensValue;
    WIRED(Image, m_rewardContent);
    /// A large picture of the chips or diamonds, for a deal with nothing else to show.
    Ref<Image> m_showcase;
    WIRED(Object, m_rewardChipIcon);
    WIRED(Object, m_rewardDiamondIcon);
    WIRED(FacedButton, m_btn);
    WIRED(Label, m_btnText);
    WIRED(Label, m_available);

    void Init(int id, int type, SecretDeals& deals);
    void ClaimReady();
    void ClaimCanceled() { Set(); }
    void Set();
    void SetBtnActive(bool active);
    int GetAvailableRewards() const { return m_availableRewards; }
    int Id() const { return m_id; }

private:
    void Start() override;
    void Claim();
    void AfterClaim() { Set(); }
    void SetAvailableText();

    int m_id = 0;
    int m_type = -1;
    Ref<SecretDeals> m_secretDeals;
    int m_availableRewards = 0;
};

} // namespace Quorvel::Casino
