/*
 * Leads the player through one hand by fading in an overlay and pointing at one control at a time:
 * a chip, the deal button, then double down. Each step waits for the table to call in, shows its
 * pointer after a short delay, and hides it again once the player acts. The active flag gates the
 * calls that may also come in ordinary play, and Finish ends the sequence from whatever step it
 * has reached.
 */
#include "blackjack/table/tutorial.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/analytics.h"
#include "blackjack/table/blackjack_controller.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr float OVERLAY_ALPHA = 0.7f;
// The steps also wait this long after ShowOverlay, so the pointer appears only when the fade has
// ended.
constexpr float OVERLAY_TIME = 0.25f;

} // namespace

void TutorialBlackjack::SetActive(bool value) {
    active = value;
    bottomBar->DisableChipManipulation = value;
    bottomBar->SetDisableScroll(value);
}

void TutorialBlackjack::StartTutorial() {
    RestartRoutine(&TutorialBlackjack::StartCoroutine);
}

Routine TutorialBlackjack::StartCoroutine() {
    const std::int64_t money = Record().money;
    // The chip must be one the player can pay for. With chipValue at 5'000 and 1'200 in money it
    // drops to 1'000; below 1'000 the loop keeps the last listed value that the money covers.
    if (money < chipValue) {
        if (money >= 1'000)
            chipValue = 1'000;
        else
            for (const std::int64_t value : CHIP_VALUES)
                if (value <= money) chipValue = value;
    }
    AnalyticsBlackjack::TutorialStart();
    overlay->Owner().SetActive(true);
    overlay->SetAlpha(0);
    arrow->SetActive(false);
    BlackjackController::Self->cardHandler->PlaceAtBeginning(tutorialCards);
    SetActive(true);
    betStepDone = false;
    co_await Seconds(tutorialStepDelay);
    Console::Line("TUTORIAL> chipValue: {}", chipValue);
    ShowOverlay();
    co_await Seconds(OVERLAY_TIME);
    bottomBar->ScrollToCenter(chipValue);
}

void TutorialBlackjack::ShowOverlay() {
    overlay->Owner().SetActive(true);
    Tweens::Kill(*overlay);
    TweenAlpha(*overlay, OVERLAY_ALPHA, OVERLAY_TIME).SetEase(Ease::Linear);
    overlay->SetBlocksInput(true);
}

void TutorialBlackjack::HideOverlay(bool off) {
    // A fade still running would pull against this one, and a pending switch-off could hide an
    // overlay shown again.
    Tweens::Kill(*overlay);
    Image& image = *overlay;
    TweenAlpha(image, 0, OVERLAY_TIME).SetEase(Ease::Linear).OnComplete(image, [&image, off] {
        if (off) image.Owner().SetActive(false);
    });
}

void TutorialBlackjack::PointAt(Object& target, Vec2 glowSize) {
    glow->Owner().SetParent(*front);
    glow->Owner().SetWorldPosition(target.WorldPosition());
    glow->Owner().SetSize(glowSize).SetActive(true).SetAsFirstSibling();
    arrow->SetParent(*front);
    arrow->SetWorldPosition(target.WorldPosition());
    // The offset starts from the target's middle: a glow 215 high puts the arrow 107.5 + 70 =
    // 177.5 units away.
    arrow->SetAnchoredY(arrow->AnchoredPosition().y + glowSize.y / 2 + 70).SetActive(true).SetAsLastSibling();
    Tweens::Kill(*arrow);
    TweenAnchoredMoveY(*arrow, arrow->AnchoredPosition().y + 24, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void TutorialBlackjack::Lift(Object& target) {
    // Puts back what was lifted before. Lifting the same button twice would otherwise record front
    // as its home.
    Lower();
    lifted = target;
    liftedParent = *target.Parent();
    liftedIndex = target.SiblingIndex();
    target.SetParent(*front);
    target.SetAsFirstSibling();
}

void TutorialBlackjack::Lower() {
    if (!lifted || !liftedParent) return;
    lifted->SetParent(*liftedParent);
    // The index counts among the siblings of the old parent, so it is set only after the move
    // back.
    lifted->SetSiblingIndex(liftedIndex);
    lifted = {};
}

void TutorialBlackjack::ChipBarScrolled(ChipBlackjack& chip) {
    if (!active) return;
    Console::Line("ChipBarScrolled");
    bottomBar->DisableChipManipulation = false;
    bottomBar->UpdateButtons(false);
    PointAt(chip.Owner(), {BAR_CHIP_SIDE * 1.6f, BAR_CHIP_SIDE * 1.6f});
}

void TutorialBlackjack::ChipPressed(ChipBlackjack& chip) {
    Console::Line("ChipPressed");
    bottomBar->DisableChipManipulation = true;
    arrow->SetActive(false);
    glow->Owner().SetActive(false);
    HideOverlay(false);
    bottomBar->PlaceChip(chip, true);
}

void TutorialBlackjack::BetChanged(float delay) {
    // The exchange lets only the first bet change of a run through; StartCoroutine arms it again.
    if (!active || std::exchange(betStepDone, true)) return;
    StartRoutine(BetChangedCoroutine(delay));
}

Routine TutorialBlackjack::BetChangedCoroutine(float delay) {
    Console::Line("BetChanged");
    co_await Seconds(delay + tutorialStepDelay);
    ShowOverlay();
    co_await Seconds(OVERLAY_TIME);
    Object& deal = bottomBar->buttonPlayerReady->Owner();
    Lift(deal);
    PointAt(deal, {435, 212.5f});
}

void TutorialBlackjack::PlayerReady() {
    Console::Line("PlayerReady");
    Lower();
    arrow->SetActive(false);
    glow->Owner().SetActive(false);
    HideOverlay(false);
    bottomBar->PlayerReady(true);
}

void TutorialBlackjack::DealDone() {
    if (!active) return;
    RestartRoutine(&TutorialBlackjack::DealDoneCoroutine);
}

Routine TutorialBlackjack::DealDoneCoroutine() {
    Console::Line("DealDone");
    Object& button = bottomBar->buttonDoubleDown->Owner();
    Lift(button);
    co_await Seconds(tutorialStepDelay);
    ShowOverlay();
    co_await Seconds(OVERLAY_TIME);
    PointAt(button, {378.5f, 215});
}

void TutorialBlackjack::DoubleDown() {
    Console::Line("DoubleDown");
    Finish();
    AnalyticsBlackjack::TutorialComplete();
}

void TutorialBlackjack::Finish() {
    // Stopped first, so a step still waiting out its delay cannot bring the overlay and the
    // pointer back afterwards.
    StopAllRoutines();
    Lower();
    HideOverlay(true);
    SetActive(false);
    arrow->SetActive(false);
    glow->Owner().SetActive(false);
    bottomBar->UpdateButtons(false);
}

} // namespace Quorvel::Casino::Blackjack
