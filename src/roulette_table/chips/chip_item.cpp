/*
 * Draws a chip and moves it between the hand, a pile and the balance or bank. A flight stores a
 * path, and a tween walks a share from 0 to 1 along it, so the stored path and share can place the
 * chip again after a layout change. A chip that goes through Leave first remembers its pile spot,
 * and its next departing flight starts there.
 */
#include "roulette_table/chips/chip_item.h"

#include "core/defs/chips.h"
#include "engine/scene/screen.h"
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

void ChipItem::FlyIn(FlightEnd from, FlightEnd to, float startScale, float duration) {
    Owner().SetWorldPosition(from()).SetScale(startScale).SetAlpha(0.5f);
    TweenScale(Owner(), GetScale(), duration);
    TweenAlpha(Owner(), 1, duration / 4);
    // The ends are moved into the path here, so from() has to be called before this, as the first
    // line does to place the chip.
    Fly([from = std::move(from), to = std::move(to)](float share) { return Lerp(from(), to(), share); }, duration)
        .SetEase(Ease::OutCubic);
}

void ChipItem::FadeIn() {
    TweenAlpha(Owner().SetAlpha(0), 1, DURATION_CHANGE_CHIPS);
}

void ChipItem::FadeOut() {
    TweenAlpha(Owner(), 0, DURATION_CHANGE_CHIPS);
    DestroyAfter(DURATION_CHANGE_CHIPS);
}

void ChipItem::FlyBack(FlightEnd to) {
    // The chip may still be flying in, and those older tweens would compete with the new ones for
    // position, scale and alpha.
    Tweens::Kill(Owner());
    Owner().SetAlpha(1);
    TweenScale(Owner(), SCALE_CHIP_MAX, DURATION_ERASE_CHIP);
    Fly([from = Here(), to = std::move(to)](float share) { return Lerp(from(), to(), share); }, DURATION_ERASE_CHIP)
        .SetEase(Ease::InCubic);
    // The fade waits 0.1 seconds and lasts 0.2 - 0.1 - 0.05 = 0.05, so the chip is invisible for
    // the last 0.05 seconds before its destruction.
    TweenAlpha(Owner(), 0, DURATION_ERASE_CHIP - DURATION_ERASE_CHIP_FADE_DELAY - DURATION_ERASE_CHIP_FADE_END)
        .SetDelay(DURATION_ERASE_CHIP_FADE_DELAY);
    DestroyAfter(DURATION_ERASE_CHIP);
}

void ChipItem::FlyAway(FlightEnd to, float duration) {
    Tweens::Kill(Owner());
    TweenScale(Owner(), SCALE_CHIP_ARRIVED, duration - 0.05f);
    // Across at the usual pace and down ever faster, so that the chip arcs.
    Fly(
        [from = Here(), to = std::move(to)](float u) {
            // Each axis eases by itself, which is why the tween stays linear. At u = 0.5, OutQuad
            // gives 0.75 and InCubic 0.125: three quarters of the way across, an eighth of the way
            // down.
            const Vec2 start = from(), end = to();
            return Vec2{Lerp(start.x, end.x, Evaluate(Ease::OutQuad, u)),
                        Lerp(start.y, end.y, Evaluate(Ease::InCubic, u))};
        },
        duration)
        .SetEase(Ease::Linear);
    DestroyAfter(duration);
}

void ChipItem::Awake() {
    // At rest, the chip lies in its pile, which keeps its place; on its way, the path finds its ends again.
    Screen::LayOut(*this, [this] {
        if (m_flight.IsPlaying()) Owner().SetWorldPosition(m_path(m_share));
    });
}

Tween ChipItem::Fly(std::function<Vec2(float)> path, float duration) {
    // Path and share are set before the tween starts, since its callback calls the path.
    m_path = std::move(path);
    m_share = 0;
    m_flight = TweenValue(Owner(), 0, 1, duration, [this](float share) {
        m_share = share;
        Owner().SetWorldPosition(m_path(share));
    });
    return m_flight;
}

void ChipItem::Leave(Object& layer) {
    // Taken before the change of parent, while the parent is still the pile's holder and the local
    // position is measured in it.
    m_left = PointOf(*Owner().Parent(), Owner().LocalPosition());
    Owner().SetParent(layer);
}

FlightEnd ChipItem::Here() const {
    if (m_left) return *m_left;
    return PointOf(*Owner().Parent(), Owner().LocalPosition());
}

void ChipItem::DestroyAfter(float seconds) {
    Invoke(seconds, [this] { Owner().Destroy(); });
}

} // namespace Quorvel::Casino::RouletteTable
