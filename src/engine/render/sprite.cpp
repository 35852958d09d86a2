/*
 * Hands out sprites that share their data, either found by name in a catalogue read once from the
 * shipped index, or made from pixels at run time. A baked sprite knows its size and borders from
 * the index, while its picture is read from a PNG file when asked for. One made at run time keeps
 * its pixels in its data. Each successful lookup by name also notes the data in a locked set,
 * which `SpriteData::TakeNewlyHeld` empties.
 */
#include "engine/render/sprite.h"

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/render/sprite_data.h"

#include <map>
#include <mutex>
#include <sstream>
#include <unordered_set>

namespace Quorvel {
namespace {

constexpr int LARGEST_BAKED_SIDE = 8192;

using Catalogue = std::map<std::string, std::shared_ptr<SpriteData>, std::less<>>;

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    std::istringstream index(Device::ReadShipped("art/index.txt").value_or(""));
    for (;;) {
        auto data = std::make_shared<SpriteData>();
        Slice& borders = data->borders;
        index >> data->name >> data->size.x >> data->size.y;
        // An entry is stored only once all its fields are read, so a missing index gives an empty
        // catalogue, and a malformed entry ends the reading there. Of two entries with one name,
        // the later wins.
        if (!(index >> borders.left >> borders.top >> borders.right >> borders.bottom)) return catalogue;
        catalogue[data->name] = data;
    }
}

const Catalogue& BakedSprites() {
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

/// The baked pictures handed out since the texture cache last asked, so that it can decode them ahead.
struct NewlyHeld {
    std::mutex mutex;
    // A set, so a picture looked up many times between two calls of `TakeNewlyHeld` is listed
    // once.
    std::unordered_set<std::shared_ptr<SpriteData>> sprites;
};

NewlyHeld& Held() {
    static NewlyHeld held;
    return held;
}

std::optional<Bitmap> ReadStraight(const std::string& name) {
    if (const auto file = Device::ReadShipped("art/" + name + ".png"))
        return Platform::DecodePng(*file, LARGEST_BAKED_SIDE);
    return {};
}

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

SpriteData::SpriteData() : id(NextId()) {}

Sprite SpriteData::Make(Bitmap premultiplied, Slice borders) {
    Sprite sprite;
    sprite.m_data = std::make_shared<SpriteData>();
    // With no index entry to give another size, one pixel counts as one unit of art.
    sprite.m_data->size = sprite.m_data->pixelSize = {premultiplied.width, premultiplied.height};
    sprite.m_data->borders = borders;
    sprite.m_data->pixels = std::move(premultiplied);
    return sprite;
}

std::vector<std::shared_ptr<SpriteData>> SpriteData::TakeNewlyHeld() {
    const std::scoped_lock lock(Held().mutex);
    std::vector<std::shared_ptr<SpriteData>> sprites(Held().sprites.begin(), Held().sprites.end());
    Held().sprites.clear();
    return sprites;
}

// Fails without a message, unlike `ReadBaked`, so a caller working ahead can leave the report to
// the draw.
std::optional<Bitmap> SpriteData::DecodeBaked() const {
    std::optional<Bitmap> straight = ReadStraight(name);
    return straight ? std::optional(Premultiplied(std::move(*straight))) : std::nullopt;
}

Bitmap SpriteData::ReadBaked() const {
    if (std::optional<Bitmap> bitmap = ReadStraight(name)) return std::move(*bitmap);
    Console::Error("The picture of sprite \"{}\" cannot be read", name);
    // A bitmap of one pixel stands in, so `Load` has something to return.
    return {1, 1};
}

Bitmap SpriteData::Load() const {
    // Empty `pixels` mean a baked picture, which is read and decoded anew on each call. Pixels
    // kept here are already premultiplied and must not be multiplied again.
    return pixels.bytes.empty() ? Premultiplied(ReadBaked()) : pixels;
}

Sprite::Sprite(std::string_view name) {
    if (const auto found = BakedSprites().find(name); found != BakedSprites().end()) {
        m_data = found->second;
        const std::scoped_lock lock(Held().mutex);
        Held().sprites.insert(m_data);
    } else
        Console::Error("Missing sprite \"{}\"", name);
}

bool Sprite::Exists(std::string_view name) {
    return BakedSprites().contains(name);
}

Sprite Sprite::FromPng(std::string_view bytes, int maxSide) {
    auto bitmap = Platform::DecodePng(bytes, maxSide);
    // Bytes that cannot be decoded give an empty sprite.
    return bitmap ? SpriteData::Make(Premultiplied(std::move(*bitmap))) : Sprite();
}

const std::string& Sprite::Name() const {
    // Static, so the reference returned for an empty sprite outlives the call.
    static const std::string none;
    return m_data ? m_data->name : none;
}

Vec2 Sprite::Size() const {
    return m_data ? m_data->size : Vec2{0, 0};
}

Slice Sprite::Borders() const {
    return m_data ? m_data->borders : Slice{};
}

} // namespace Quorvel
