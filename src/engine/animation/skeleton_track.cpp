/*
 * Works out a track's value at a moment and folds it into a pose: offsets add, scales multiply,
 * and alpha, colour and sprite replace.
 */
#include "engine/animation/skeleton_data.h"

namespace Quorvel {

void SkeletonTrack::Apply(float time, BonePose& pose) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before its first key, a track comes from the rest pose.
    const bool isFactor = property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY;
    // Neutral values, so a track that has not reached its first key starts from the unchanged
    // pose.
    const float restNumber = property == Property::Alpha ? pose.alpha : isFactor ? 1 : 0;
    const Key from = next == keys.begin() ? Key{0, {}, restNumber, pose.color, pose.sprite} : next[-1];
    const bool moving = next != keys.end() && next->ease;
    const Key& to = moving ? *next : from;
    // `next` is strictly later than `time`, so keys that share a time cause no division by zero.
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25.
    const float u = moving ? Evaluate(*to.ease, (time - from.time) / (to.time - from.time)) : 0;
    const float number = Lerp(from.number, to.number, u);

    switch (property) {
    case Property::X: pose.position.x += number; break;
    case Property::Y: pose.position.y += number; break;
    case Property::Rotation: pose.rotation += number; break;
    case Property::Scale: pose.scale *= number; break;
    case Property::ScaleX: pose.scale.x *= number; break;
    case Property::ScaleY: pose.scale.y *= number; break;
    case Property::Alpha: pose.alpha = Clamp01(number); break;
    case Property::Color: pose.color = Lerp(from.color, to.color, Clamp01(u)); break;
    case Property::Sprite: pose.sprite = from.sprite; break;
    }
}

} // namespace Quorvel
