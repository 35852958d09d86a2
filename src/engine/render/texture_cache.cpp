#include "engine/render/texture_cache.h"

#include "engine/render/sprite_data.h"

#include <algorithm>
#include <utility>

namespace Quorvel {
namespace {

constexpr int SHRINK_LEVELS = 5;
/// Plain filtering blends 2 by 2 texels, so it begins to skip some near twice as many texels as pixels.
constexpr float MOST_TEXELS_PER_PIXEL = 1.75f;

constexpr int LARGEST_PACKED_AREA = 640 * 640;
constexpr std::size_t SINGLES_BUDGET = 40 << 20;
constexpr std::size_t DECODED_BUDGET = 8 << 20;
constexpr int FRAMES_SINGLES_LAST = 3600;
constexpr int FRAMES_PACKED_LAST = 120;
constexpr int FRAMES_DECODED_LAST = 60;
/// Decoded ahead and not yet drawn: the pictures of a screen or two.
constexpr std::size_t AHEAD_BUDGET = 32 << 20;
/// Smaller pictures decode in well under a millisecond.
constexpr float SMALLEST_AHEAD_AREA = 96 * 96;
/// The pixels that a frame may decode or shrink itself, well under a millisecond of work: a few icons. Past that, a
/// picture that is not at hand is left out of the frame until the other thread has made it, which takes a frame or
/// two; an opening panel's first frames are mostly faded or moving anyway. Each picture also costs its reading.
constexpr float FRAME_WORK_AREA = 48 * 1024;
constexpr float WORK_AREA_OF_A_PICTURE = 64 * 64;
/// Padding a decoded picture and handing it to the GPU take about a quarter of the work of decoding it. A frame hands
/// over at least one picture, so that a large one is never kept waiting.
constexpr float UPLOAD_SHARE = 0.25f;
/// One that the other thread cannot make is made by the frame in the end, which reports it.
constexpr int FRAMES_WAITING_MOST = 30;
constexpr int FRAMES_BETWEEN_TIDYING = 60;

int ShrinkLevel(Vec2 texels, Vec2 screenPixels) {
    int level = 0;
    Vec2 limit = screenPixels * MOST_TEXELS_PER_PIXEL;
    for (; level + 1 < SHRINK_LEVELS && texels.x > limit.x && texels.y > limit.y; ++level) limit *= 2.f;
    return level;
}

std::uint64_t KeyOf(const SpriteData& sprite, int level) {
    return sprite.id * SHRINK_LEVELS + level;
}

bool SuitsAtlas(const Bitmap& bitmap) {
    return bitmap.width * bitmap.height <= LARGEST_PACKED_AREA &&
           std::max(bitmap.width, bitmap.height) <= AtlasPage::HEIGHT - 2;
}

Patch PatchAt(Platform::TextureId texture, Vec2 textureSize, Vec2 topLeft, Vec2 extent) {
    return {texture, (topLeft + Vec2{0, extent.y}) / textureSize, Vec2{extent.x, -extent.y} / textureSize};
}

} // namespace

TextureCache::TextureCache(Platform::Gpu& gpu)
    : m_gpu(gpu), m_white{Bitmap(3, 3, 255), {1, 1}}, m_clear{Bitmap(3, 3, 0), {1, 1}}, m_ahead(AHEAD_BUDGET) {
    m_pages.push_back(std::make_unique<AtlasPage>(gpu));
}

Patch TextureCache::White() {
    return Use(m_white);
}

Patch TextureCache::Find(SpriteData& sprite, Vec2 screenPixels) {
    // 1. A picture drawn into while the game runs keeps a texture of its own. One that cannot be decoded draws nothing.
    if (sprite.revision != 0) return FindChanging(sprite);
    if (sprite.pixelSize.x == 0 && !Decode(sprite)) return Use(m_clear);
    // 2. The size that suits the screen, in halvings, may be in the cache already.
    const int level = ShrinkLevel(sprite.pixelSize, screenPixels);
    if (const std::optional<Patch> found = Cached(sprite, level)) return *found;

    // 3. If not, a size made on the other thread is taken, or the nearest size at hand stands in while it is made.
    // A picture that grows or shrinks meets a new size every few frames. Its new size is made on the other thread,
    // and until then the nearest one that is at hand stands in, unless the frame waits for its pictures.
    const bool baked = sprite.pixels.bytes.empty();
    std::optional<Bitmap> made = baked ? m_ahead.Take(sprite, level, false) : std::nullopt;
    if (!made && baked && level > 0 && !m_waits) {
        for (int distance = 1; distance < SHRINK_LEVELS; ++distance)
            for (const int other : {level - distance, level + distance})
                // A level past the last would be another sprite's key.
                if (const std::optional<Patch> standIn =
                        other >= 0 && other < SHRINK_LEVELS ? Cached(sprite, other) : std::nullopt) {
                    m_ahead.Ask(sprite.shared_from_this(), level);
                    ++m_standIns;
                    return *standIn;
                }
    }

    // 4. Otherwise the work is done here, within the frame's share of work: a picture that would pass it waits, clear,
    //    for a later frame, though never for long. The frame's first upload always goes through, so that a picture
    //    larger than the share is still shown at once. A frame that waits for its pictures does all the work here.
    const Bitmap* pixels = made ? &*made : Decode(sprite);
    if (pixels && !made && baked && level > 0 && !MayWorkHere(sprite, float(pixels->width * pixels->height) / 2))
        pixels = nullptr;
    if (!pixels) {
        if (level > 0) m_ahead.Ask(sprite.shared_from_this(), level);
        return Use(m_clear);
    }
    if (baked && !made && level == 0) {
        const float upload = float(pixels->width * pixels->height) * UPLOAD_SHARE;
        if (m_frameWork == 0)
            m_frameWork = upload + WORK_AREA_OF_A_PICTURE;
        else if (!MayWorkHere(sprite, upload))
            return Use(m_clear);
    }
    // 5. Halve it to its size, and put it in the atlas, or in a texture of its own if it will not fit there. It waited
    //    once for all the steps of its making, as a decoded copy that other pictures push out would otherwise start
    //    its wait again each time, and a busy other thread would keep it out for good.
    m_waitingSince.erase(sprite.id);
    Bitmap shrunk;
    for (int step = 0; step < level && !made; ++step) pixels = &(shrunk = Halved(*pixels));
    const Vec2 extent = sprite.pixelSize / float(1 << level);
    const std::uint64_t key = KeyOf(sprite, level);
    if (!SuitsAtlas(*pixels)) return AddSingle(key, *pixels, extent);
    return Use(m_sprites[key] = {Padded(*pixels), extent});
}

std::optional<Patch> TextureCache::Cached(const SpriteData& sprite, int level) {
    const std::uint64_t key = KeyOf(sprite, level);
    if (const auto found = m_sprites.find(key); found != m_sprites.end()) return Use(found->second);
    if (const auto found = m_singles.find(key); found != m_singles.end()) {
        found->second.lastDrawn = m_frame;
        return found->second.patch;
    }
    return {};
}

TextureCache::PlacedGlyph TextureCache::Find(const GlyphKey& glyph) {
    Packed& packed = m_glyphs[glyph.Hash()];
    if (packed.padded.bytes.empty()) {
        const GlyphPicture picture = Rasterise(glyph);
        packed = {Padded(picture.pixels), {picture.pixels.width, picture.pixels.height}, picture.box};
    }
    return {Use(packed), packed.box};
}

Patch TextureCache::FindChanging(const SpriteData& sprite) {
    const std::uint64_t key = KeyOf(sprite, 0);
    if (!m_singles.contains(key))
        AddSingle(key, sprite.pixels, sprite.pixelSize);
    else if (m_singles[key].revision != sprite.revision)
        m_gpu.Upload(m_singles[key].patch.texture, 0, 0, sprite.pixels);
    Single& single = m_singles[key];
    single.revision = sprite.revision;
    single.lastDrawn = m_frame;
    single.patch.opaque = false;
    return single.patch;
}

Patch TextureCache::AddSingle(std::uint64_t key, const Bitmap& pixels, Vec2 extent) {
    Patch patch =
        PatchAt(m_gpu.CreateTexture({pixels.width, pixels.height}), {pixels.width, pixels.height}, {0, 0}, extent);
    patch.opaque = IsOpaque(pixels);
    m_gpu.Upload(patch.texture, 0, 0, pixels);
    m_singles[key] = {patch, pixels.bytes.size(), 0, m_frame};
    return patch;
}

Patch TextureCache::Use(Packed& packed) {
    packed.lastDrawn = m_frame;
    if (packed.page == m_page) return packed.patch;

    auto place = m_pages.back()->Add(packed.padded);
    if (!place) {
        TurnPage();
        place = m_pages.back()->Add(packed.padded);
    }
    packed.page = m_page;
    packed.patch = PatchAt(m_pages.back()->Texture(), {AtlasPage::WIDTH, AtlasPage::HEIGHT},
                           {place.value().x + 1, place.value().y + 1}, packed.extent);
    return packed.patch;
}

void TextureCache::TurnPage() {
    const auto isStale = [this](const auto& entry) {
        const std::int64_t idle = m_frame - entry.second.lastDrawn;
        return idle > (entry.second.page == m_page ? FRAMES_PACKED_LAST : 1);
    };
    std::erase_if(m_sprites, isStale);
    std::erase_if(m_glyphs, isStale);
    m_pages.push_back(std::make_unique<AtlasPage>(m_gpu));
    ++m_page;
}

bool TextureCache::MayWorkHere(const SpriteData& sprite, float area) {
    area += WORK_AREA_OF_A_PICTURE;
    const auto since = m_waitingSince.try_emplace(sprite.id, m_frame).first;
    if (!m_waits && m_frameWork + area > FRAME_WORK_AREA && m_frame - since->second < FRAMES_WAITING_MOST) {
        ++m_standIns;
        return false;
    }
    m_frameWork += area;
    return true;
}

const Bitmap* TextureCache::Decode(SpriteData& sprite) {
    // 1. Pixels at hand: a picture drawn in memory, or one decoded lately.
    if (!sprite.pixels.bytes.empty()) return &sprite.pixels;
    std::size_t held = 0;
    for (const Decoded& decoded : m_decoded) {
        if (decoded.sprite == sprite.id) return &decoded.pixels;
        held += decoded.pixels.bytes.size();
    }

    // 2. Decoded on the other thread, or here if the frame has room for the work; otherwise the other thread is asked.
    std::optional<Bitmap> ahead = m_ahead.Take(sprite, 0, false);
    if (!ahead) {
        const Vec2 size = sprite.pixelSize.x > 0 ? sprite.pixelSize : sprite.size;
        if (!MayWorkHere(sprite, size.x * size.y)) {
            m_ahead.Ask(sprite.shared_from_this(), 0, true);
            return nullptr;
        }
        ahead = m_ahead.Take(sprite, 0, true);
    }
    // 3. The oldest decoded pictures make room within the budget for the new one.
    for (; held > DECODED_BUDGET; m_decoded.erase(m_decoded.begin())) held -= m_decoded.front().pixels.bytes.size();
    const Bitmap& pixels = m_decoded.emplace_back(sprite.id, ahead ? std::move(*ahead) : sprite.Load(), m_frame).pixels;
    sprite.pixelSize = {pixels.width, pixels.height};
    return &pixels;
}

void TextureCache::EvictSingles() {
    std::size_t held = 0;
    for (const auto& [key, single] : m_singles) held += single.bytes;
    while (!m_singles.empty()) {
        const auto oldest = std::ranges::min_element(m_singles, {}, [](auto& entry) { return entry.second.lastDrawn; });
        const std::int64_t idle = m_frame - oldest->second.lastDrawn;
        if (idle <= (held > SINGLES_BUDGET ? 0 : FRAMES_SINGLES_LAST)) return;
        held -= oldest->second.bytes;
        m_gpu.DeleteTexture(oldest->second.patch.texture);
        m_singles.erase(oldest);
    }
}

bool TextureCache::IsCached(const SpriteData& sprite) const {
    for (int level = 0; level < SHRINK_LEVELS; ++level)
        if (m_sprites.contains(KeyOf(sprite, level)) || m_singles.contains(KeyOf(sprite, level))) return true;
    return std::ranges::any_of(m_decoded, [&sprite](const Decoded& decoded) { return decoded.sprite == sprite.id; });
}

void TextureCache::EndFrame() {
    for (std::shared_ptr<SpriteData>& sprite : SpriteData::TakeNewlyHeld())
        if (sprite->size.x * sprite->size.y >= SMALLEST_AHEAD_AREA && !IsCached(*sprite))
            m_ahead.Ask(std::move(sprite), 0);
    if (m_frame % FRAMES_BETWEEN_TIDYING == 0) m_ahead.Tidy();
    m_pages.erase(m_pages.begin(), m_pages.end() - 1);
    EvictSingles();
    std::erase_if(m_decoded, [this](const Decoded& decoded) { return m_frame - decoded.frame > FRAMES_DECODED_LAST; });
    m_lastStandIns = std::exchange(m_standIns, 0);
    m_frameWork = 0;
    std::erase_if(m_waitingSince,
                  [this](const auto& waiting) { return m_frame - waiting.second > FRAMES_WAITING_MOST; });
    ++m_frame;
}

} // namespace Quorvel
