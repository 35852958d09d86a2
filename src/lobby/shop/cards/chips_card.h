#pragma once

#include "lobby/shop/cards/pack_card.h"
#include "lobby/shop/widgets/clock_wait.h"

namespace Quorvel::Casino {

class CountdownView;

/// A pack of chips or, as card 0, the ladder of advert rewards. The game shows no adverts, so that pays nothing.
class ChipsCard : public PackCard {
public:
    struct AdRewardItem {
        Ref<Object> selector;
        Ref<Object> content;
    };

    /// Where the flight starts.
    Ref<Object> m_iconChip;
    // Card 0 only
    Ref<Object> m_btnAdContent;
    Ref<Object> m_btnAdInactive;
    Ref<Object> m_adRewards;
    Ref<Object> m_adRewardsBgGradient;
    std::vector<AdRewardItem> m_adRewardItems;
    Ref<CountdownView> m_nextClaimInfo;

    explicit ChipsCard(int id) : PackCard(id, id != 0) {}

    void Init();
    /// Starts the wait for the next advert.
    void SetNextClaimCountdown(int days, int hours, int minutes, int seconds);

private:
    void Update() override;
    bool Buy() override;
    void Pay() override;

    void OnCountdownEnded();
    void Set(float seconds);

    ShopUi::ClockWait m_clockWait;
};

} // namespace Quorvel::Casino
