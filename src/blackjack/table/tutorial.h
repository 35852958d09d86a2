#pragma once

#include "blackjack/table/bars/bottom_bar.h"

namespace Quorvel::Casino::Blackjack {

/// The first hand, played step by step: a chip, the deal, the double down.
class TutorialBlackjack : public Component {
public:
    static inline TutorialBlackjack* Self = nullptr;
    WIRED(Image, overlay);
    WIRED(Object, front); // Over the overlay: what the player is asked to press.
    WIRED(Object, arrow);
    WIRED(Image, glow);
    WIRED(BottomBarBlackjack, bottomBar);
    std::int64_t chipValue = 1'000;
    std::vector<int> tutorialCards{6, 5, 5, 10, 10, 10};
    float tutorialStepDelay = 0.4f;

    bool Active() const { return active; }
    void SetActive(bool value);
    /// From the dialog's Yes.
    void StartTutorial();
    void ChipBarScrolled(ChipBlackjack& chip);
    void ChipPressed(ChipBlackjack& chip);
    void BetChanged(float delay);
    void PlayerReady();
    void DealDone();
    void DoubleDown();
    /// The tutorial stops at the double down's step when the hand cannot double.
    void Finish();

private:
    void Awake() override { Self = this; }
    void OnDestroy() override {
        if (Self == this) Self = nullptr;
    }
    Routine StartCoroutine();
    Routine BetChangedCoroutine(float delay);
    Routine DealDoneCoroutine();
    void PointAt(Object& target, Vec2 glowSize);
    void Lift(Object& target);
    void Lower();
    void HideOverlay(bool off);
    void ShowOverlay();

    bool active = false;
    bool betStepDone = false;
    Ref<Object> lifted;
    Ref<Object> liftedParent;
    int liftedIndex = 0;
};

} // namespace Quorvel::Casino::Blackjack
