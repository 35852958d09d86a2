#include "lobby/shop/happy_slot/happy_slot_script.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void HappySlotScript::Start() {
    itemsSpaceY = items[1]->Owner().LocalPosition().y - items[0]->Owner().LocalPosition().y;
    m_reel.emplace(itemsSpaceY, The::Data().happySlotRewardId, Random::Stream("lobby"));
    ShowReel();
}

Routine HappySlotScript::SpinCoroutine() {
    // 1. The reel winds up with a small lift, then rolls until the rules say where it stops.
    const float swing = itemsSpaceY / 3;
    m_reel->Start(The::Data().happySlotRewardId, Random::Stream("lobby"));
    Slide(swing, DURATION_START, Ease::OutQuad);
    co_await Seconds(DURATION_START + DELAY_AFTER_START);

    Sound::Play(*soundHappySlot);
    std::optional<int> selectedItemId;
    while (!selectedItemId) {
        co_await NextFrame();
        selectedItemId = m_reel->Roll(Time::Delta(), Random::Stream("lobby"));
        ShowReel();
    }
    // 2. It overshoots a little and settles on the prize, which is told only once it is in place.
    soundHappySlot->Stop();
    Sound::Play(*this, "shop/reel_stop");

    Slide(-swing, DURATION_END_1, Ease::OutQuad);
    co_await Seconds(DURATION_END_1);
    Slide(-m_reel->Items()[*selectedItemId].y, DURATION_END_2, Ease::OutSine);
    co_await Seconds(DURATION_END_2);
    onLanded.Raise(m_reel->Items()[*selectedItemId].id);
}

void HappySlotScript::ShowReel() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetSprite(sprRewards[m_reel->Items()[i].id]);
        items[i]->Owner().SetLocalY(m_reel->Items()[i].y);
    }
}

void HappySlotScript::Slide(float up, float seconds, Ease ease) {
    m_reel->Shift(up);
    for (std::size_t i = 0; i < items.size(); ++i)
        TweenLocalMoveY(items[i]->Owner(), m_reel->Items()[i].y, seconds).SetEase(ease);
}

} // namespace Quorvel::Casino
