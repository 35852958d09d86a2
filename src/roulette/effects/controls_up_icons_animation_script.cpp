/*
 * Runs one shine at a time in a single endless routine, which asks ChooseNextItem for the next
 * item and for the wait before it. m_currentItemType keeps the place between turns; a reset sets
 * it to None, and StartAnimation turns that into the shop.
 */
#include "roulette/effects/controls_up_icons_animation_script.h"

#include "core/services/the.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/visibility_watcher.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float DURATION_REFLECTION = 1;
constexpr float DURATION_PAUSE_BETWEEN_ITEMS = 0.01f;
constexpr float DURATION_PAUSE = 1;

} // namespace

void ControlsUpIconsAnimationScript::Start() {
    ResetAnimation();
    WatchVisibility(Owner(), *this, &ControlsUpIconsAnimationScript::ResetAnimation);
}

void ControlsUpIconsAnimationScript::Update() {
    if (m_animate) return;
    m_animate = true;
    Console::Line("StartAnimation");
    RestartRoutine(&ControlsUpIconsAnimationScript::StartAnimation);
}

void ControlsUpIconsAnimationScript::ResetAnimation() {
    StopRoutine(&ControlsUpIconsAnimationScript::StartAnimation);
    for (const Item& item : items) item.reflection.Reset();
    m_currentItemType = ItemType::None;
    m_animate = false;
}

bool ControlsUpIconsAnimationScript::TakesPart(std::size_t item) const {
    const bool emptyBank = ItemType(item + 1) == ItemType::PiggyBank && The::Data().piggyBankBalance < 1;
    return items[item].button->IsActiveSelf() && !emptyBank;
}

float ControlsUpIconsAnimationScript::ChooseNextItem() {
    // Types count from 1, as None is 0, while indexes count from 0: PiggyBank is type 3 at index
    // 2. The type must not be None here, or the subtraction would wrap; StartAnimation sees to
    // that before it calls.
    const std::size_t current = std::size_t(m_currentItemType) - 1;
    for (std::size_t item = current + 1; item < items.size(); ++item) {
        if (!TakesPart(item)) continue;
        m_currentItemType = ItemType(item + 1);
        return DURATION_PAUSE_BETWEEN_ITEMS;
    }
    // Nothing further along takes part, so the search wraps to the items before the current one.
    for (std::size_t item = 0; item < current; ++item) {
        if (!TakesPart(item)) continue;
        m_currentItemType = ItemType(item + 1);
        break;
    }
    // The longer pause marks a new round. If no other item takes part, the type stays as it is and
    // the same item shines again.
    return DURATION_PAUSE;
}

Routine ControlsUpIconsAnimationScript::StartAnimation() {
    for (;;) {
        if (m_currentItemType == ItemType::None) m_currentItemType = ItemType::Shop;
        const Shine& shine = items[std::size_t(m_currentItemType) - 1].reflection;
        shine.Reset();
        shine.overlay->SetActive(true);
        co_await Seconds(0.01f);
        TweenLocalMove(*shine.image, shine.end, DURATION_REFLECTION);
        co_await Seconds(DURATION_REFLECTION);
        shine.Reset();
        co_await Seconds(ChooseNextItem());
    }
}

} // namespace Quorvel::Casino::Roulette
