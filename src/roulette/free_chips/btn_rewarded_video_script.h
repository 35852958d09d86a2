#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Particles;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The bubble that offers a few chips for watching an advert. The game has no adverts, so nothing shows it.
class BtnRewardedVideoScript : public Component {
public:
    static constexpr std::int64_t REWARDED_VIDEO_VALUE = 300;

    BtnRewardedVideoScript();

    WIRED(RouletteController, game);
    WIRED(Object, btnRewardedVideo);
    WIRED(Object, btnRewardedVideoContent);
    /// The clock that shows that the offer has been taken.
    WIRED(Object, btnRewardedVideoTime);
    WIRED(Particles, particles);
    /// They fly from the bubble to the balance.
    std::vector<Ref<Object>> chipFromPurchase;

    bool IsOfferAvailable() const { return m_offerAvailable; }
    void ShowRewardedVideoBtnTable();
    void HideRewardedVideoBtnTable(bool forced);
    /// Grants the reward.
    void RewardedVideoResultCompleteTable();
    void RewardedVideoResultIncompleteTable() { m_offerAvailable = true; }

private:
    void Awake() override;
    void Update() override;

    bool IsTableFree() const;
    void HideTime(float seconds);
    void FlyChip(std::size_t index);
    Routine ShowRewardedVideoBtnAnimation();
    Routine RewardCoroutine();

    bool m_offerAvailable = true;
    float m_shownScale = 1; // For the screen's shape.
    bool m_timeShown = false;
    bool m_afterStart = true;
};

} // namespace Quorvel::Casino::Roulette
