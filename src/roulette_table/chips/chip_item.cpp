#include "roulette_table/chips/chip_item.h"

#include "core/defs/chips.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/chips.h"

namespace Quorvel::Casino::RouletteTable {

namespace {

constexpr float CHIP_SIZE = 208;
constexpr float SCALE_CHIP_ARRIVED = 0.3f;
constexpr float DURATION_CHANGE_CHIPS = 0.1f;
constexpr float DURATION_ERASE_CHIP = 0.2f;
constexpr float DURATION_ERASE_CHIP_FADE_DELAY = 0.1f;
constexpr float DURATION_ERASE_CHIP_FADE_END = 0.05f;

} // namespace

ChipItem& ChipItem::Spawn(Object& parent, int chipValueId) {
    Object& object = AddChip(parent, ChipName(chipValueId), chipValueId, CHIP_SIZE).Owner();
    ChipItem& chip = object.Add<ChipItem>(chipValueId);
    object.SetScale(chip.GetScale());
    return chip;
}

float ChipItem::GetScale() const {
    return m_chipValueId >= Chips::CHIP_100M_ID ? SCALE_CHIP_LARGE : SCALE_CHIP_NORMAL;
}

void ChipItem::FlyIn(Vec2 fromWorld, Vec2 toWorld, float startScale, float duration) {
    Owner().SetWorldPosition(fromWorld).SetScale(startScale).SetAlpha(0.5f);
    TweenScale(Owner(), GetScale(), duration);
    TweenAlpha(Owner(), 1, duration / 4);
    TweenWorldMove(Owner(), toWorld, duration).SetEase(Ease::OutCubic);
}

void ChipItem::FadeIn() {
    TweenAlpha(Owner().SetAlpha(0), 1, DURATION_CHANGE_CHIPS);
}

void ChipItem::FadeOut() {
    TweenAlpha(Owner(), 0, DURATION_CHANGE_CHIPS);
    DestroyAfter(DURATION_CHANGE_CHIPS);
}

void ChipItem::FlyBack(Vec2 toWorld) {
    Tweens::Kill(Owner());
    Owner().SetAlpha(1);
    TweenScale(Owner(), SCALE_CHIP_MAX, DURATION_ERASE_CHIP);
    TweenWorldMove(Owner(), toWorld, DURATION_ERASE_CHIP).SetEase(Ease::InCubic);
    TweenAlpha(Owner(), 0, DURATION_ERASE_CHIP - DURATION_ERASE_CHIP_FADE_DELAY - DURATION_ERASE_CHIP_FADE_END)
        .SetDelay(DURATION_ERASE_CHIP_FADE_DELAY);
    DestroyAfter(DURATION_ERASE_CHIP);
}

void ChipItem::FlyAway(Vec2 toWorld, float duration) {
    Tweens::Kill(Owner());
    TweenScale(Owner(), SCALE_CHIP_ARRIVED, duration - 0.05f);
    TweenWorldMoveX(Owner(), toWorld.x, duration);
    TweenWorldMoveY(Owner(), toWorld.y, duration).SetEase(Ease::InCubic);
    DestroyAfter(duration);
}

void ChipItem::DestroyAfter(float seconds) {
    Invoke(seconds, [this] { Owner().Destroy(); });
}

} // namespace Quorvel::Casino::RouletteTable
