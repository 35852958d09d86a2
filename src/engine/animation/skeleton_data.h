#pragma once

#include "engine/animation/pose.h"
#include "engine/base/string_map.h"
#include "engine/tween/ease.h"

#include <optional>
#include <vector>

namespace Quorvel {

/// The keys of one property of one bone.
struct SkeletonTrack {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Color, Sprite };
    struct Key {
        float time = 0;
        /// The curve that leads to this key; with none the value jumps.
        std::optional<Ease> ease;
        float number = 0;
        Color color;
        const Sprite* sprite = nullptr;
    };

    int bone = 0;
    Property property = Property::X;
    std::vector<Key> keys;

    /// Changes a pose that is at rest in this property.
    void Apply(float time, BonePose& pose) const;
};

struct SkeletonAnimation {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    std::vector<SkeletonTrack> tracks;
    std::vector<Event> events;
};

/// The content of a skeleton file.
struct SkeletonData {
    /// A slot is a bone that shows a sprite. Slots are listed in the order in which they are drawn.
    struct Bone {
        std::string name;
        int parent = -1;
        BonePose rest;
        std::optional<Vec2> size;
        Vec2 pivot{0.5f, 0.5f};
        bool additive = false;
        int reach = -1; // A slot that stretches from its own place to this bone's, as a sleeve to a shoulder.
    };
    struct SkinEntry {
        int bone = 0;
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
    };

    /// Read once and kept. A missing or faulty file is an error and gives none.
    static const SkeletonData* Find(std::string_view name);
    /// Makes a skeleton of that name from JSON text instead of a file. A name that is taken keeps its skeleton.
    static const SkeletonData* Define(std::string_view name, std::string_view json);

    /// -1 if there is none.
    int BoneIndex(std::string_view bone) const;

    std::string name;
    std::optional<Vec2> size;
    float mix = 0;
    std::vector<Bone> bones;
    /// Indexes into `bones`, every parent before its children.
    std::vector<int> parentsFirst;
    StringMap<std::vector<SkinEntry>> skins;
    StringMap<SkeletonAnimation> animations;
    StringMap<Sprite> sprites;
};

} // namespace Quorvel
