/*
 * Packs bitmaps one at a time into a single GPU texture, which lives as long as the page; space
 * once given is not taken back.
 */
#include "engine/render/atlas_page.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Quorvel {

// The context keeps pointers into itself and the nodes, so both stay at one address on the heap.
// One node per column lets widths be packed unrounded.
struct AtlasPage::Packer {
    stbrp_context context;
    std::array<stbrp_node, WIDTH> nodes;
};

AtlasPage::AtlasPage(Platform::Gpu& gpu)
    : m_gpu(gpu), m_texture(gpu.CreateTexture({WIDTH, HEIGHT})), m_packer(std::make_unique<Packer>()) {
    stbrp_init_target(&m_packer->context, WIDTH, HEIGHT, m_packer->nodes.data(), WIDTH);
}

AtlasPage::~AtlasPage() {
    m_gpu.DeleteTexture(m_texture);
}

std::optional<AtlasPage::Place> AtlasPage::Add(const Bitmap& bitmap) {
    stbrp_rect rect{};
    rect.w = bitmap.width;
    rect.h = bitmap.height;
    if (!stbrp_pack_rects(&m_packer->context, &rect, 1)) return {};
    m_gpu.Upload(m_texture, rect.x, rect.y, bitmap);
    return Place{rect.x, rect.y};
}

} // namespace Quorvel
