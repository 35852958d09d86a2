#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/signal.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "lobby/shop/rules/happy_reel.h"
#include "lobby/shop/rules/shop_offers.h"

namespace Quorvel::Casino {

/// Shows the happy slot's reel: winds it up, rolls it and lands it.
class HappySlotScript : public Component {
public:
    /// From the bottom up at equal distances, the middle one in the window.
    std::array<Ref<Image>, ShopRules::HappyReel::TOTAL_ITEMS> items;
    ShopOffers::ByReward<Sprite> sprRewards;
    WIRED(AudioSource, soundHappySlot);
    /// With the id of the reward in the window.
    Signal<int> onLanded;

    void StartHappySlot() { StartRoutine(&HappySlotScript::SpinCoroutine); }

private:
    static constexpr float DURATION_START = 0.25f;
    static constexpr float DELAY_AFTER_START = 0.1f;
    static constexpr float DURATION_END_1 = 0.125f;
    static constexpr float DURATION_END_2 = 0.4f;

    void Start() override;
    void OnDisable() override { soundHappySlot->Stop(); }

    Routine SpinCoroutine();
    void ShowReel();
    void Slide(float up, float seconds, Ease ease);

    std::optional<ShopRules::HappyReel> m_reel;
    float itemsSpaceY = 0;
};

} // namespace Quorvel::Casino
