#pragma once

#include "engine/animation/pose.h"
#include "engine/base/signal.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <vector>

namespace Quorvel {

struct SkeletonAnimation;
struct SkeletonData;

/// Sprites on moving bones, from "assets/skeletons/<name>.json" (see docs/animation.md).
///
/// It is drawn around the centre of its object, tinted and faded by its `Graphic` colour, and lets the pointer
/// through. An unknown skeleton, animation, skin or slot is an error.
///
///     auto& hands = parent.AddChild("Hands").Add<Skeleton>("poker/hands");
///     hands.PlayThenLoop("shuffle", "idle");
class Skeleton : public Graphic {
public:
    /// It begins by looping `animation`, if one is named.
    explicit Skeleton(std::string_view name = {}, std::string_view animation = {});

    /// Becomes another skeleton, at rest, with no skin and its own sprites. An empty name shows nothing.
    void Load(std::string_view name);
    /// The length of an animation at speed 1, for callers that have no instance.
    static float Length(std::string_view skeleton, std::string_view animation);

    /// Always from the beginning. Unless it loops, it holds its last frame. An empty name gives the rest pose.
    void Play(std::string_view animation, bool loop = false);
    void PlayThenLoop(std::string_view animation, std::string_view following);
    /// The animation that is playing or holding its last frame; empty at rest.
    const std::string& CurrentAnimation() const;
    bool IsPlaying() const { return m_playing; }
    /// Ends when the current animation next reaches its end, or is replaced.
    Wait Completed() const;
    bool HasAnimation(std::string_view animation) const;
    /// In seconds at speed 1; 0 for an empty name.
    float Length(std::string_view animation) const;
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = std::max(speed, 0.f); }
    /// Jumps within the current animation, raising nothing.
    void Seek(float seconds);

    /// "default" and the empty name are the slots' own sprites, unless the file has such a skin.
    void SetSkin(std::string_view skin);
    const std::string& Skin() const { return m_skin; }
    /// Shows this sprite in the slot, over whatever skin and animation say. An empty sprite hides the slot.
    void SetSlotSprite(std::string_view slot, Sprite sprite);
    Sprite SlotSprite(std::string_view slot) const;
    /// Where a bone or a slot is now, in the object's own space.
    Vec2 BonePosition(std::string_view bone) const;

    void Draw(const DrawContext& context) override;

    /// With the animation's name, each time it reaches its end.
    Signal<const std::string&> onComplete;
    /// With the name of each keyed event that is passed.
    Signal<const std::string&> onEvent;

private:
    void Update() override;

    /// False if a listener has played something else.
    bool RaiseEventsUpTo(float time);
    void CurrentPose(std::vector<BonePose>& pose) const;
    Affine Placement(const Rect& rect, float artScale) const;

    const SkeletonData* m_data = nullptr;
    std::string m_skin;
    std::vector<BonePose> m_rest;
    std::vector<std::optional<Sprite>> m_slotSprites;

    const SkeletonAnimation* m_animation = nullptr;
    std::string m_following;
    float m_time = 0;
    float m_speed = 1;
    std::size_t m_nextEvent = 0;
    /// Counts plays and completions.
    int m_turn = 0;
    bool m_loop = false;
    bool m_playing = false;

    // The pose that the current animation took over from, and for how much longer it shows through.
    std::vector<BonePose> m_previousPose;
    float m_mixLeft = 0;
};

} // namespace Quorvel
