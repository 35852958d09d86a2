#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quorvel {

struct SpriteData;

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture, cheap to copy. Its pixels are read only when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// The baked picture of "assets/art/<name>.svg". An unknown name is an error and gives an empty sprite.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// Decodes a downloaded PNG. Gives an empty sprite if it is damaged or larger than `maxSide` pixels.
    static Sprite FromPng(std::string_view bytes, int maxSide);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& Name() const;
    /// The native size, in units of a 1920-wide canvas.
    Vec2 Size() const;
    Slice Borders() const;
    SpriteData* Data() const { return m_data.get(); }

private:
    friend struct SpriteData;

    std::shared_ptr<SpriteData> m_data;
};

} // namespace Quorvel
