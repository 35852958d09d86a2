#pragma once

#include "engine/render/bitmaps.h"
#include "engine/render/sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quorvel {

/// What the copies of a sprite share. It holds nothing of a display's.
struct SpriteData : std::enable_shared_from_this<SpriteData> {
    SpriteData();

    /// A sprite of pixels made at run time.
    static Sprite Make(Bitmap premultiplied, Slice borders = {});

    /// The baked file, with straight alpha. An unreadable one is an error and gives one clear pixel.
    Bitmap ReadBaked() const;
    /// The premultiplied pixels, wherever they come from.
    Bitmap Load() const;
    /// The premultiplied pixels of a baked picture, or none if they cannot be read. It reports nothing, so that any
    /// thread may call it.
    std::optional<Bitmap> DecodeBaked() const;
    /// The baked pictures for which a sprite was made since the last call.
    static std::vector<std::shared_ptr<SpriteData>> TakeNewlyHeld();

    const std::uint64_t id; // Never used twice.
    std::string name;
    Vec2 size{0, 0};
    Slice borders;
    Vec2 pixelSize{0, 0}; // For a baked picture, unknown until it is first drawn.
    Bitmap pixels;        // Empty for a baked picture.
    // Raised by whoever changes `pixels`, as nothing else tells that they changed: without it the texture keeps the
    // old picture, and so does every frame drawn where it changed.
    int revision = 0;
};

} // namespace Quorvel
