/*
 * Plays skeletal animations and draws them as sprites. Update moves the clock, raises events and
 * completions, and starts what follows; Draw asks CurrentPose for the bones' local poses, has
 * Place combine them with their parents, and paints slot by slot. Load, SetSkin and SetSlotSprite
 * decide what the pose starts from and which sprites are shown. Handlers may call back into the
 * skeleton, so m_turn changes with every Play and every completed round, and code that raises an
 * event compares it before going on.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/skeleton_data.h"
#include "engine/base/console.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace Quorvel {
namespace {

/// A bone's pose together with those of all its parents.
struct PlacedBone {
    Affine transform;
    float alpha = 1;
};

void Place(const SkeletonData& data, const std::vector<BonePose>& pose, const PlacedBone& root,
           std::vector<PlacedBone>& placed) {
    placed.resize(pose.size());
    // This order guarantees that a parent's entry in `placed` is ready before its children read
    // it.
    for (const int i : data.parentsFirst) {
        const PlacedBone& parent = data.bones[i].parent < 0 ? root : placed[data.bones[i].parent];
        placed[i] = {parent.transform * Affine::From(pose[i].position, pose[i].rotation, pose[i].scale),
                     parent.alpha * pose[i].alpha};
    }
    // A slot that reaches keeps its place and width, and turns and stretches its height to end on the other bone.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const SkeletonData::Bone& slot = data.bones[i];
        if (slot.reach < 0) continue;
        // Only the axes change, not the origin, so slots can reach for one another in any order,
        // and children keep the placement they got above.
        Affine& transform = placed[i].transform;
        const Vec2 span = placed[slot.reach].transform.origin - transform.origin;
        const float length = Length(span), height = slot.size ? slot.size->y : pose[i].sprite->Size().y;
        // Without a distance there is no direction to turn to, and without a height nothing to
        // stretch; the slot keeps its ordinary placement.
        if (length <= 0 || height <= 0) continue;
        transform.x = Vec2{span.y, -span.x} * (Length(transform.x) / length);
        // The part above the pivot has to span the distance: a height of 100 with its pivot at 0
        // and a bone 50 away gives a y axis of length 0.5.
        transform.y = span / ((1 - slot.pivot.y) * height);
    }
}

// The sprite is left as it is, since it cannot be blended.
void MixToward(BonePose& pose, const BonePose& other, float share) {
    pose.position = Lerp(pose.position, other.position, share);
    pose.scale = Lerp(pose.scale, other.scale, share);
    // Turns the short way round: from 350 to 10 degrees is +20, not -340.
    pose.rotation += std::remainder(other.rotation - pose.rotation, 360.f) * share;
    pose.alpha = Lerp(pose.alpha, other.alpha, share);
    pose.color = Lerp(pose.color, other.color, share);
}

void ReportUnknown(const SkeletonData* data, std::string_view kind, std::string_view name) {
    Console::Error("The skeleton \"{}\" has no {} \"{}\"", data ? data->name : "", kind, name);
}

int FindBone(const SkeletonData* data, std::string_view name) {
    const int index = data ? data->BoneIndex(name) : -1;
    if (index < 0) ReportUnknown(data, "bone or slot", name);
    return index;
}

const SkeletonAnimation* FindAnimationIn(const SkeletonData* data, std::string_view name) {
    // An empty name asks for no animation and is not an error.
    if (name.empty()) return nullptr;
    if (data && data->animations.contains(name)) return &data->animations.find(name)->second;
    ReportUnknown(data, "animation", name);
    return nullptr;
}

} // namespace

Skeleton::Skeleton(std::string_view name, std::string_view animation) : Graphic(false) {
    Load(name);
    Play(animation, true);
}

void Skeleton::Load(std::string_view name) {
    m_data = name.empty() ? nullptr : SkeletonData::Find(name);
    m_slotSprites.assign(m_data ? m_data->bones.size() : 0, std::nullopt);
    // It points into the previous skeleton's data, and Play would otherwise try to mix from it.
    m_animation = nullptr;
    SetSkin({});
    // Clears the rest of the playback state, and changes m_turn so that waits on the old animation
    // end.
    Play({});
}

float Skeleton::Length(std::string_view skeleton, std::string_view animation) {
    const SkeletonAnimation* found = FindAnimationIn(SkeletonData::Find(skeleton), animation);
    return found ? found->length : 0;
}

float Skeleton::Length(std::string_view animation) const {
    const SkeletonAnimation* found = FindAnimationIn(m_data, animation);
    return found ? found->length : 0;
}

bool Skeleton::HasAnimation(std::string_view animation) const {
    return m_data && m_data->animations.contains(animation);
}

void Skeleton::Play(std::string_view animation, bool loop) {
    const SkeletonAnimation* next = FindAnimationIn(m_data, animation);
    const bool mixes = m_animation && next && m_data->mix > 0;
    if (mixes) {
        std::vector<BonePose> pose;
        // Has to happen while the old animation, time and mix are still set. The pose goes to a
        // local vector first, because during an unfinished mix CurrentPose reads m_previousPose
        // itself.
        CurrentPose(pose);
        m_previousPose = std::move(pose);
    }
    m_mixLeft = mixes ? m_data->mix : 0;
    m_animation = next;
    m_following.clear();
    m_time = 0;
    m_nextEvent = 0;
    m_loop = loop;
    m_playing = next != nullptr;
    ++m_turn;
}

void Skeleton::PlayThenLoop(std::string_view animation, std::string_view following) {
    Play(animation);
    // Set after Play, which clears it.
    m_following = following;
}

const std::string& Skeleton::CurrentAnimation() const {
    static const std::string none;
    return m_animation ? m_animation->name : none;
}

Wait Skeleton::Completed() const {
    // A loop changes m_turn at the end of each round, so waiting on one ends with the current
    // round. The wait also ends when another animation is played or the skeleton is gone.
    return Until([self = Ref(*this), turn = m_turn] { return !self || !self->m_playing || self->m_turn != turn; });
}

void Skeleton::Seek(float seconds) {
    if (!m_animation) return;
    m_time = std::max(0.f, std::min(seconds, m_animation->length));
    // Skipped events are not raised, while one exactly at the new time still is: with events at
    // 0.2 and 0.5, seeking to 0.5 leaves the second as next. This counts on the events being
    // sorted by time.
    m_nextEvent = std::ranges::count_if(m_animation->events, [this](const auto& event) { return event.time < m_time; });
    m_mixLeft = 0;
}

void Skeleton::SetSkin(std::string_view skin) {
    const bool known = m_data && m_data->skins.contains(skin);
    // An unknown skin leaves the present one in place. An empty name or "default" is accepted even
    // if the data has no such skin, and gives the plain rest pose.
    if (!known && !skin.empty() && skin != "default") return ReportUnknown(m_data, "skin", skin);
    m_skin = skin;
    m_rest.clear();
    if (!m_data) return;
    for (const auto& bone : m_data->bones) m_rest.push_back(bone.rest);
    if (!known) return;
    // A skin replaces only what its entries name; other sprites and colours stay as in the rest
    // pose.
    for (const auto& entry : m_data->skins.find(skin)->second) {
        if (entry.sprite) m_rest[entry.bone].sprite = entry.sprite;
        if (entry.color) m_rest[entry.bone].color = *entry.color;
    }
}

void Skeleton::SetSlotSprite(std::string_view slot, Sprite sprite) {
    // The override wins over skin and animation until the next Load. An empty sprite is an
    // override too, and hides the slot.
    if (const int index = FindBone(m_data, slot); index >= 0) m_slotSprites[index] = std::move(sprite);
}

Sprite Skeleton::SlotSprite(std::string_view slot) const {
    const int index = FindBone(m_data, slot);
    if (index < 0) return {};
    std::vector<BonePose> pose;
    CurrentPose(pose);
    return m_slotSprites[index].value_or(*pose[index].sprite);
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const int index = FindBone(m_data, bone);
    if (index < 0) return {0, 0};
    std::vector<BonePose> pose;
    std::vector<PlacedBone> placed;
    CurrentPose(pose);
    // The root leaves out the world transform that Draw puts in front, so the result is in the
    // owner's local space.
    Place(*m_data, pose, {Placement(Owner().LocalRect(), Owner().ArtScale())}, placed);
    return placed[index].transform.origin;
}

void Skeleton::Draw(const DrawContext& context) {
    if (!m_data || Alpha() <= 0) return;
    // Kept between calls, so that drawing allocates nothing.
    static std::vector<BonePose> pose;
    static std::vector<PlacedBone> placed;
    CurrentPose(pose);
    Place(*m_data, pose, {context.toWorld * Placement(context.rect, context.artScale), context.alpha}, placed);
    // Later slots are painted over earlier ones, so the order of the bones in the data is the
    // drawing order.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Sprite& sprite = m_slotSprites[i] ? *m_slotSprites[i] : *pose[i].sprite;
        if (!sprite || placed[i].alpha <= 0) continue;
        const SkeletonData::Bone& slot = m_data->bones[i];
        const Vec2 size = slot.size.value_or(sprite.Size());
        context.painter.DrawSprite(sprite, placed[i].transform, {-slot.pivot * size, (1.f - slot.pivot) * size},
                                   pose[i].color * GetColor() * WHITE.WithAlpha(placed[i].alpha),
                                   slot.additive ? Blend::Additive : Blend::Normal);
    }
}

void Skeleton::Update() {
    const float step = Time::Delta() * m_speed;
    m_mixLeft = std::max(0.f, m_mixLeft - step);
    if (!m_playing) return;
    m_time += step;
    const SkeletonAnimation& animation = *m_animation;
    // One long frame can finish several rounds: with a loop of 0.2 s, a step of 0.5 s from the
    // start completes two and leaves 0.1 s on the clock.
    while (RaiseEventsUpTo(std::min(m_time, animation.length)) && m_time >= animation.length) {
        const int turn = ++m_turn;
        // An animation without length would complete for ever in this loop, so it ends after one
        // round even when looped.
        m_playing = m_loop && animation.length > 0;
        m_time = m_playing ? m_time - animation.length : animation.length;
        m_nextEvent = 0;
        onComplete.Raise(animation.name);
        if (turn == m_turn && !m_following.empty()) Play(std::string(m_following), true);
        // A different turn means that a handler or the line above has started something else, and
        // `animation` is no longer the one playing.
        if (turn != m_turn || !m_playing) return;
    }
}

bool Skeleton::RaiseEventsUpTo(float time) {
    const int turn = m_turn;
    const auto& events = m_animation->events;
    // The turn is checked first, because after a handler has called Play, m_nextEvent no longer
    // belongs to these events. The index moves on before the handler runs.
    while (turn == m_turn && m_nextEvent < events.size() && events[m_nextEvent].time <= time)
        onEvent.Raise(events[m_nextEvent++].name);
    return turn == m_turn;
}

void Skeleton::CurrentPose(std::vector<BonePose>& pose) const {
    // Starting from the rest pose gives bones without a track their resting place.
    pose = m_rest;
    if (!m_animation) return;
    for (const SkeletonTrack& track : m_animation->tracks) track.Apply(m_time, pose[track.bone]);
    if (m_mixLeft <= 0) return;
    // The share of the old pose, from 1 at the change down to 0: with a mix of 0.2 s and 0.1 s
    // left it is a half. A mix is only running when `mix` is above 0, so the division holds.
    const float share = SmoothStep(0, 1, m_mixLeft / m_data->mix);
    for (std::size_t i = 0; i < pose.size(); ++i) MixToward(pose[i], m_previousPose[i], share);
}

Affine Skeleton::Placement(const Rect& rect, float artScale) const {
    const Vec2 fit = m_data->size ? rect.Size() / *m_data->size : Vec2(0);
    // The smaller ratio fits the whole skeleton in: a size of 200 by 100 in a 100 by 100 rectangle
    // gives 0.5. Without a size, or in an empty rectangle, the art scale is used.
    const float scale = std::min(fit.x, fit.y);
    return Affine::From(rect.Center(), 0, Vec2(scale > 0 ? scale : artScale));
}

} // namespace Quorvel
