#pragma once

#include "engine/render/bitmaps.h"
#include "platform/gpu.h"

#include <memory>
#include <optional>

namespace Quorvel {

/// One texture that small pictures are packed into as they come.
class AtlasPage {
public:
    static constexpr int WIDTH = 4096;
    static constexpr int HEIGHT = 3072;

    struct Place {
        int x;
        int y;
    };

    explicit AtlasPage(Platform::Gpu& gpu);
    ~AtlasPage();

    Platform::TextureId Texture() const { return m_texture; }
    /// Gives none when there is no room left for it.
    std::optional<Place> Add(const Bitmap& bitmap);

private:
    struct Packer;
    Platform::Gpu& m_gpu;
    Platform::TextureId m_texture;
    std::unique_ptr<Packer> m_packer;
};

} // namespace Quorvel
