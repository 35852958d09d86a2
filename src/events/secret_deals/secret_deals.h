#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel {
class Image;
class ScrollView;
class Scrollbar;
} // namespace Quorvel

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

/// The secret deals' panel: the deals of the festive offer that runs, in a list that scrolls sideways.
class SecretDeals : public EventPanel {
public:
    /// Builds one item under the list's content.
    std::function<Object&(Object&)> m_itemPrefab;
    WIRED(Object, m_itemsContent);
    WIRED(Object, m_navigation);
    WIRED(ScrollView, m_contentScrollRect);
    WIRED(Scrollbar, m_navigationScrollbar);
    /// [0] with no offer, then one for each festive offer.
    std::array<Sprite, 12> m_sprBg;
    WIRED(Image, m_bg);
    Sprite m_imageToken = "events/token";
    Sprite m_emojiSprite = "events/emoji";
    /// Empty while no offer runs.
    Ref<Object> m_emptyNote;

    SecretDeals() : EventPanel(TopBar::TopBarItem::SecretDeals) {}

    void Init() override;
    void Hide() override;
    void PressedClaimReward(int id);
    /// -1 stands for the item of the last press.
    void ClaimReady(int id);
    void ClaimCanceled(int id);
    /// By the product's index in its type's list.
    void PurchaseCompleted(int productId);
    void PurchasedFailed(int productId);
    int GetItemId(int productId) const;
    void ClaimReward(int id, Vec2 posIconChip, Vec2 posIconDiamond, Vec2 posContent);
    Sprite GetEmojiSprite() const;
    bool IsItemInteractable(int id) const;
    const std::vector<Ref<SecretDealsItem>>& Items() const { return m_itemsScript; }

private:
    void Start() override;
    void Update() override;
    void Check() override { CheckSecretDeals(); }
    void OnCountdownEnded() override;

    void CheckSecretDeals();
    void InitItems();
    void SetItems() { RestartRoutine(&SecretDeals::SetItemsCoroutine); }
    Routine SetItemsCoroutine();
    void SetBg();
    void Set();
    void SetNotification();
    void SetListLocked(bool locked);
    void AfterClaim();
    void UpdateNavigation();
    void UpdateItemsScale();

    std::vector<Ref<Object>> m_items;
    std::vector<Ref<SecretDealsItem>> m_itemsScript;
    float m_navigationValue = 0;
    int m_selectedItemId = -1;
};

} // namespace Quorvel::Casino
