#include "roulette/tutorial/tutorial_script.h"

#include "engine/scene/screen.h"
#include "roulette/fades.h"
#include "roulette/records.h"
#include "roulette/rules/tutorial_step.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float DURATION_BEFORE_GUIDE = 2.5f;
constexpr float DURATION_SHADOW_FADE = 0.1f;

} // namespace

void TutorialScript::Start() {
    // A change of the screen's shape moves the real controls at once, and their copies with them: a tap may come
    // before the next frame.
    Screen::LayOut(*this, &TutorialScript::Follow);
    shadow->SetActive(false);
    ShowStep(Record().tutorialStep);
    StartRoutine(BeginCoroutine());
}

Routine TutorialScript::BeginCoroutine() {
    co_await Seconds(DURATION_BEFORE_GUIDE);
    // With no dearer chip to pick from, the tutorial's own is selected already.
    const bool hasChoice = Total() >= Chips::CHIP_VALUE[Chips::CHIP_TUTORIAL_ID + 1];
    Record().tutorialStep = hasChoice ? TutorialStep::PICK_CHIP : TutorialStep::PLACE_CHIP;
}

void TutorialScript::LateUpdate() {
    if (Record().tutorialStep != m_shownStep) ShowStep(Record().tutorialStep);
    Follow();
}

void TutorialScript::Follow() {
    btnChipNew->SetWorldPosition(btnChip->WorldPosition());
    chipPicture->SetScale(btnChip->Scale());
    btnSpinNew->SetWorldPosition(btnSpin->WorldPosition());
}

void TutorialScript::ShowStep(int step) {
    using namespace TutorialStep;
    m_shownStep = step;
    FadeActive(*shadow, step > WAITING && step < SPINNING, DURATION_SHADOW_FADE);
    spaceholderForChips->SetActive(step < SPINNING);
    btnChipNew->SetActive(step == PICK_CHIP || step == CHIP_PICKED);
    chipHint->SetActive(step == PICK_CHIP);
    positionRed->SetActive(step == PLACE_CHIP);
    btnSpinNew->SetActive(step == SPIN);
}

} // namespace Quorvel::Casino::Roulette
