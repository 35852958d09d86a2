#include "roulette/effects/controls_animation_script.h"

#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {
namespace {

constexpr float DURATION_REFLECTION_BTN_SPIN = 2;
constexpr float DURATION_DELAY_BTN_SPIN = 2;
constexpr float DURATION_ANIMATION_CHIP_SELECTOR = 1;
constexpr float DURATION_REFLECTION = 1;
constexpr float DURATION_PAUSE_BETWEEN_ITEMS = 0.01f;
constexpr float DURATION_PAUSE = 1;

} // namespace

void ControlsAnimationScript::Start() {
    StartRoutine(AnimationCoroutine());
}

Routine ControlsAnimationScript::AnimationCoroutine() {
    const float top = chipSelectorIcon->LocalPosition().y + chipSelectorIcon->Size().y / 2;
    for (;;) {
        for (const Roulette::Shine& shine : reflectionsBtnSpin) shine.Sweep(DURATION_REFLECTION_BTN_SPIN);
        TweenLocalMoveY(*chipSelectorIcon, top, DURATION_ANIMATION_CHIP_SELECTOR).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(DURATION_REFLECTION_BTN_SPIN + DURATION_DELAY_BTN_SPIN);
    }
}

void ControlsUpIconsAnimationScript::OnEnable() {
    for (const Item& item : items) item.reflection.Reset();
    RestartRoutine(&ControlsUpIconsAnimationScript::StartAnimation);
}

bool ControlsUpIconsAnimationScript::TakesPart(std::size_t item) const {
    const bool emptyBank = ItemType(item) == ItemType::PiggyBank && The::Data().piggyBankBalance < 1;
    return items[item].button->IsActiveSelf() && !emptyBank;
}

Routine ControlsUpIconsAnimationScript::StartAnimation() {
    for (;;) {
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (!TakesPart(item)) continue;
            items[item].reflection.Sweep(DURATION_REFLECTION);
            co_await Seconds(DURATION_REFLECTION + DURATION_PAUSE_BETWEEN_ITEMS);
        }
        co_await Seconds(DURATION_PAUSE);
    }
}

} // namespace Quorvel::Casino
