#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel {
class Image;
class ScrollView;
class Scrollbar;
} // namespace Quorvel

namespace Quorvel::Casino {

class SecretDealsItem;
class SecretDeals;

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
    void ClaimReward(int id, const Object& iconChip, const Object& iconDiamond, const Object& content);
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
