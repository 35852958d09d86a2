/*
 * Turns the JSON text of a skeleton into data that is kept until the program ends, so plain
 * pointers to it can be held. `Find` answers from what is kept or passes a shipped file to
 * `Define`, which lets a `Reader` fill a fresh object and keeps it only if nothing threw. The
 * reader takes bones and slots first, then links them, then reads skins and animations, as the
 * later parts name things from the earlier ones. A fault is thrown, by `Refuse` or by the JSON
 * library, and ends as one console error and a null result.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/base/console.h"
#include "engine/device/device.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Quorvel {
namespace {

using Json = nlohmann::ordered_json;
using Property = SkeletonTrack::Property;

// clang-format off
const std::map<std::string_view, Property> PROPERTIES{
    {"x", Property::X}, {"y", Property::Y}, {"rotation", Property::Rotation},
    {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
    {"alpha", Property::Alpha}, {"color", Property::Color}, {"sprite", Property::Sprite},
};
// "Step" is a known word without a curve, which makes the value jump at its key. A word that is
// not listed at all is refused by `LookUp`.
const std::map<std::string_view, std::optional<Ease>> EASES{
    {"Step", std::nullopt}, {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
};
// clang-format on

[[noreturn]] void Refuse(std::string_view fault, std::string_view word) {
    throw std::runtime_error(fmt::format("{} \"{}\"", fault, word));
}

// Gives a copy, so `ReadAnimation` can change what it gets for "like" and leave the earlier
// animation as it was.
template <class Table>
auto LookUp(const Table& table, const std::string& word, std::string_view fault) {
    if (!table.contains(word)) Refuse(fault, word);
    return table.at(word);
}

// The reads with defaults would pass over a misspelt field in silence; this makes it an error.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> fields) {
    for (const auto& [field, value] : object.items())
        if (std::ranges::find(fields, field) == fields.end()) Refuse("unknown field", field);
}

/// "a b, c" gives {{a, b}, {c}}.
std::vector<std::vector<std::string>> Phrases(const std::string& text) {
    std::vector<std::vector<std::string>> phrases;
    std::istringstream list(text);
    for (std::string phrase; std::getline(list, phrase, ',');) {
        std::istringstream words(phrase);
        phrases.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
        // Callers take the first word of a phrase without checking, which holds because an empty
        // phrase is refused here. Empty text gives no phrases at all.
        if (phrases.back().empty()) Refuse("a stray comma in", text);
    }
    return phrases;
}

float ReadNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The string ends in a null character, so anything else at `end` is a leftover: "1.5s" stops
    // at the "s" and is refused instead of passing as 1.5.
    if (error != std::errc() || *end) Refuse("not a number:", word);
    return value;
}

Color ReadColor(const std::string& word) {
    const auto color = Color::Parse(word);
    if (!color) Refuse("not a colour:", word);
    return *color;
}

std::optional<Vec2> ReadPair(const Json& object, const char* field) {
    if (!object.contains(field)) return std::nullopt;
    const Json& value = object[field];
    // One number serves both axes, so a scale of 2 is (2, 2). An array that is too short throws
    // from `at`.
    return value.is_number() ? Vec2(value.get<float>()) : Vec2(value.at(0).get<float>(), value.at(1).get<float>());
}

class Reader {
public:
    Reader(const Json& file, SkeletonData& data) : m_file(file), m_data(data) {}

    void Read() {
        AllowOnly(m_file, {"size", "mix", "bones", "slots", "skins", "animations"});
        m_data.size = ReadPair(m_file, "size");
        m_data.mix = m_file.value("mix", 0.f);
        // Bones take the lower indexes and slots follow in file order, which `ordered_json`
        // preserves and on which the drawing order depends.
        for (const char* section : {"bones", "slots"})
            for (const auto& [name, bone] : Section(section).items()) ReadBone(name, bone);
        LinkBones();
        for (const auto& [name, skin] : Section("skins").items()) ReadSkin(name, skin);
        for (const auto& [name, animation] : Section("animations").items()) ReadAnimation(name, animation);
    }

private:
    const Json& Section(const char* name) const {
        // An absent section reads as an empty object, so its loop in `Read` does not run. It is
        // static because a reference to it is returned.
        static const Json empty = Json::object();
        return m_file.contains(name) ? m_file[name] : empty;
    }

    int Bone(const std::string& name) const {
        if (m_data.BoneIndex(name) < 0) Refuse("no bone or slot is named", name);
        return m_data.BoneIndex(name);
    }

    // One name gives one shared sprite, owned by the skeleton. Rest poses, skins and keys keep the
    // pointer, so entries must stay in place while the map grows. "-" is an empty sprite, not a
    // null pointer.
    const Sprite* ReadSprite(const std::string& name) {
        if (name != "-" && !Sprite::Exists(name)) Refuse("no sprite is named", name);
        return &m_data.sprites.try_emplace(name, name == "-" ? Sprite() : Sprite(name)).first->second;
    }

    void ReadBone(const std::string& name, const Json& json) {
        AllowOnly(json, {"parent", "at", "rotation", "scale", "alpha", "sprite", "size", "pivot", "color", "additive",
                         "reach"});
        // Tracks, skins and links name a bone or a slot without saying which, so both share one
        // set of names.
        if (m_data.BoneIndex(name) >= 0) Refuse("a bone and a slot share the name", name);
        const BonePose rest{.position = ReadPair(json, "at").value_or(Vec2(0)),
                            .scale = ReadPair(json, "scale").value_or(Vec2(1)),
                            .rotation = json.value("rotation", 0.f),
                            .alpha = json.value("alpha", 1.f),
                            .color = ReadColor(json.value("color", "#fff")),
                            .sprite = ReadSprite(json.value("sprite", "-"))};
        m_data.bones.push_back({name, -1, rest, ReadPair(json, "size"), ReadPair(json, "pivot").value_or(Vec2(0.5f)),
                                json.value("additive", false)});
        // These lists run parallel to `bones`, so each bone must add one entry to both, even an
        // empty one.
        m_parentNames.push_back(json.value("parent", ""));
        m_reachNames.push_back(json.value("reach", ""));
    }

    void LinkBones() {
        auto& bones = m_data.bones;
        // Links wait until every name is known, so a parent may stand later in the file than its
        // child.
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (!m_parentNames[i].empty()) bones[i].parent = Bone(m_parentNames[i]);
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (!m_reachNames[i].empty()) bones[i].reach = Bone(m_reachNames[i]);
        std::vector<std::size_t> depths(bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // A chain without a circle has fewer steps than there are bones, so a count above that
            // number proves a circle. Without the check this loop would never end.
            for (int above = bones[i].parent; above >= 0; above = bones[above].parent)
                if (++depths[i] > bones.size()) Refuse("a circle of parents above", bones[i].name);
            m_data.parentsFirst.push_back(int(i));
        }
        // A parent's depth is one less than its child's, so sorting by depth puts it first: root,
        // arm and hand have depths 0, 1 and 2. Bones of equal depth come in no particular order.
        std::ranges::sort(m_data.parentsFirst, {}, [&depths](int bone) { return depths[bone]; });
    }

    void ReadSkin(const std::string& name, const Json& json) {
        auto& entries = m_data.skins[name];
        for (const auto& [slots, value] : json.items()) {
            const auto word = value.get<std::string>();
            // One entry can dress several slots: "left, right" with "#f00" tints both. A null
            // sprite marks an entry that carries only a colour.
            for (const auto& slot : Phrases(slots))
                if (word.starts_with('#'))
                    entries.push_back({Bone(slot[0]), nullptr, ReadColor(word)});
                else
                    entries.push_back({Bone(slot[0]), ReadSprite(word)});
        }
    }

    std::vector<SkeletonTrack::Key> ReadKeys(Property property, const std::string& text, const std::string& ease) {
        std::vector<SkeletonTrack::Key> keys;
        for (const auto& words : Phrases(text)) {
            if (words.size() < 2 || words.size() > 3) Refuse("a key is a time, a value and perhaps a curve in", text);
            SkeletonTrack::Key key{ReadNumber(words[0]),
                                   LookUp(EASES, words.size() > 2 ? words[2] : ease, "unknown curve")};
            // The first key is compared with 0, so negative times are refused. Equal times pass,
            // and the later of the two keys wins from that moment on. `Apply` needs this order for
            // its binary search.
            if (key.time < (keys.empty() ? 0 : keys.back().time)) Refuse("time runs backwards in", text);
            if (property == Property::Sprite)
                key.sprite = ReadSprite(words[1]);
            else if (property == Property::Color)
                key.color = ReadColor(words[1]);
            else
                key.number = ReadNumber(words[1]);
            keys.push_back(key);
        }
        // `ReadTracks` takes the last key for the length, so there has to be one.
        if (keys.empty()) Refuse("a track without keys:", text);
        return keys;
    }

    void ReadTracks(const std::string& target, const std::string& text, const std::string& ease,
                    SkeletonAnimation& animation) {
        // The last dot divides bones from property: "left, right.alpha" gives the same keys to two
        // bones.
        const std::size_t dot = target.rfind('.');
        const Property property = LookUp(PROPERTIES, target.substr(dot + 1), "unknown property");
        const auto keys = ReadKeys(property, text, ease);
        for (const auto& words : Phrases(target.substr(0, dot))) {
            const int bone = Bone(words[0]);
            // A bone has at most one track for each property, so a new track replaces the one
            // copied by "like" instead of adding to it.
            std::erase_if(animation.tracks,
                          [&](const auto& old) { return old.bone == bone && old.property == property; });
            animation.tracks.push_back({bone, property, keys});
        }
        animation.length = std::max(animation.length, keys.back().time);
    }

    void ReadEvents(const std::string& text, SkeletonAnimation& animation) {
        for (const auto& words : Phrases(text)) {
            if (words.size() != 2) Refuse("an event is a time and a name in", text);
            animation.events.push_back({ReadNumber(words[0]), words[1]});
            animation.length = std::max(animation.length, animation.events.back().time);
        }
        // Events may be written in any order. Those at the same time keep the order of the file.
        std::ranges::stable_sort(animation.events, {}, &SkeletonAnimation::Event::time);
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        SkeletonAnimation animation;
        // Only animations that stand earlier in the file are found. The new one is stored at the
        // very end, so it cannot be like itself.
        if (json.contains("like")) animation = LookUp(m_data.animations, json["like"], "no earlier animation is named");
        animation.name = name;
        // Copied events are dropped as a whole if the animation lists its own; otherwise they
        // stay.
        if (json.contains("events")) animation.events.clear();
        for (const auto& [field, value] : json.items()) {
            if (field == "events")
                ReadEvents(value, animation);
            else if (field != "like" && field != "length" && field != "ease")
                ReadTracks(field, value, json.value("ease", "InOutSine"), animation);
        }
        // Without "length" the latest key or event decides, and a copied length counts too: with
        // 1.2 copied and new keys that end at 0.8, it stays 1.2. An explicit "length" may be
        // shorter or longer.
        animation.length = json.value("length", animation.length);
        m_data.animations[name] = std::move(animation);
    }

    const Json& m_file;
    SkeletonData& m_data;
    std::vector<std::string> m_parentNames;
    std::vector<std::string> m_reachNames;
};

// Each skeleton has its own allocation, so its address holds while the map grows.
StringMap<std::unique_ptr<SkeletonData>>& Loaded() {
    static StringMap<std::unique_ptr<SkeletonData>> skeletons;
    return skeletons;
}

} // namespace

// Failures are not remembered: asking again for a missing or faulty skeleton tries again and
// reports again.
const SkeletonData* SkeletonData::Find(std::string_view name) {
    if (const auto known = Loaded().find(name); known != Loaded().end()) return known->second.get();
    if (const auto json = Device::ReadShipped(fmt::format("skeletons/{}.json", name))) return Define(name, *json);
    Console::Error("No skeleton is named \"{}\"", name);
    return nullptr;
}

const SkeletonData* SkeletonData::Define(std::string_view name, std::string_view json) {
    auto data = std::make_unique<SkeletonData>();
    data->name = name;
    try {
        // The parsed tree is a temporary that lives until the end of this statement, and the
        // reader only refers to it. What goes into `data` must therefore be copied.
        Reader(Json::parse(json), *data).Read();
    } catch (const std::exception& fault) {
        Console::Error("The skeleton \"{}\": {}", name, fault.what());
        return nullptr;
    }
    // If the name is taken, the new data is discarded and the kept skeleton is returned, so
    // pointers given out earlier stay valid.
    return Loaded().try_emplace(std::string(name), std::move(data)).first->second.get();
}

int SkeletonData::BoneIndex(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

} // namespace Quorvel
