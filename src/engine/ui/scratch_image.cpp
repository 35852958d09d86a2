/*
 * Keeps a byte for each cell of a grid over the object, saying how much of the cover is left, and
 * draws the cover faded by it. Stamp lowers these bytes and widens the range of changed cells;
 * Draw then recomputes just that range in the shown sprite. ClearedShare reads the bytes alone, so
 * it is right before any drawing. The grid is made by the first Stamp or Draw that needs it and
 * keeps its size until Restore drops it.
 */
#include "engine/ui/scratch_image.h"

#include "engine/render/nine_slice.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_data.h"

namespace Quorvel {
namespace {

// The grid's limit in cells: an object of 2048 by 512 at an art scale of 1 gets 1024 by 256.
constexpr float LONGEST_SIDE = 1024;
/// The width of a stroke's soft edge, as a share of its radius.
constexpr float SOFTNESS = 0.25f;

/// The cells from the first pair up to, but not including, the second.
struct Cells {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    Cells With(const Cells& o) const {
        // Without this, the fresh {0, 0, 0, 0} would drag each union to the top left corner. Only
        // this side is checked, so `o` must not be empty.
        if (IsEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from, offset = point - from;
    const float lengthSquared = along.x * along.x + along.y * along.y;
    // A stroke of no length, a mere tap, has no direction to project on: t = 0 measures from its
    // one point and gives a round dot.
    const float t = lengthSquared > 0 ? Clamp01((offset.x * along.x + offset.y * along.y) / lengthSquared) : 0;
    return Length(offset - along * t);
}

// Blends the four pixels around a point. Pixel centres lie at halves, hence the 0.5: in a source 4
// wide, u = 0.5 gives x = 1.5, midway between pixels 1 and 2. v rises upwards while rows run down,
// so it is flipped.
void SampleSmoothly(const Bitmap& source, Vec2 uv, std::uint8_t* out) {
    const float x = std::clamp(uv.x * float(source.width) - 0.5f, 0.f, float(source.width - 1));
    const float y = std::clamp((1 - uv.y) * float(source.height) - 0.5f, 0.f, float(source.height - 1));
    const int left = int(x), right = std::min(left + 1, source.width - 1);
    const int top = int(y), bottom = std::min(top + 1, source.height - 1);
    for (int c = 0; c < 4; ++c) {
        const auto row = [&](int r) {
            return Lerp<float>(source.At(left, r)[c], source.At(right, r)[c], x - float(left));
        };
        out[c] = std::uint8_t(Lerp(row(top), row(bottom), y - float(top)) + 0.5f);
    }
}

} // namespace

/// How much of the cover is left, on a grid over the object's rectangle, top row first.
struct ScratchImage::Foil {
    int width;
    int height;
    // 255 is untouched, 0 is gone.
    std::vector<std::uint8_t> left;
    Cells changed; // Since `shown` was last brought up to date.
    Bitmap intact;
    Sprite shown;

    Foil(int w, int h) : width(w), height(h), left(std::size_t(w) * h, 255) {}

    Vec2 CenterOf(int x, int y, const Rect& rect) const {
        return rect.min + Vec2{(float(x) + 0.5f) / float(width), 1 - (float(y) + 0.5f) / float(height)} * rect.Size();
    }

    // Rounding keeps the cells whose centres lie in the part: of 100 columns, shares 0.204 to
    // 0.304 give 20 up to 30. The part's upper edge becomes the top row. A part outside the
    // rectangle, or one too thin to hold a centre, comes out empty.
    Cells Under(const Rect& part, const Rect& rect) const {
        const Vec2 low = (part.min - rect.min) / rect.Size(), high = (part.max - rect.min) / rect.Size();
        const auto line = [](float share, int count) { return int(std::lround(Clamp01(share) * float(count))); };
        return {line(low.x, width), line(1 - high.y, height), line(high.x, width), line(1 - low.y, height)};
    }

    void PaintIntact(const Sprite& cover, const Rect& rect, float artScale) {
        intact = Bitmap(width, height, 255);
        if (!cover) return;
        const Bitmap source = cover.Data()->Load();
        const NineSlice grid(cover, rect, artScale);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 point = CenterOf(x, y, rect);
                SampleSmoothly(source, {grid.UvAt(0, point.x), grid.UvAt(1, point.y)}, intact.At(x, y));
            }
        }
    }

    // Multiplies from `intact`, never from what is shown, so repeated updates do not fade a cell
    // twice: 200 with 128 left gives 100.
    void UpdateShown() {
        if (changed.IsEmpty()) return;
        SpriteData& data = *shown.Data();
        for (int y = changed.top; y < changed.bottom; ++y)
            for (int x = changed.left; x < changed.right; ++x)
                for (int c = 0; c < 4; ++c)
                    data.pixels.At(x, y)[c] = std::uint8_t(intact.At(x, y)[c] * left[y * width + x] / 255);
        ++data.revision;
        changed = {};
    }
};

ScratchImage::ScratchImage(Sprite cover) : Graphic(true), m_cover(std::move(cover)) {}

ScratchImage::~ScratchImage() = default;

ScratchImage::Foil& ScratchImage::GetFoil() {
    if (!m_foil) {
        Vec2 size = Owner().Size() / Owner().ArtScale();
        // Callers turn away an empty rectangle first, as this divides by the longer side.
        // Shrinking both sides by one factor keeps the proportions.
        size *= std::min(1.f, LONGEST_SIDE / std::max(size.x, size.y));
        m_foil = std::make_unique<Foil>(int(std::ceil(size.x)), int(std::ceil(size.y)));
        // The whole grid counts as changed, so that strokes made before the first drawing show in
        // it.
        m_foil->changed = {0, 0, m_foil->width, m_foil->height};
    }
    return *m_foil;
}

void ScratchImage::Stamp(Vec2 from, Vec2 to, float radius) {
    const Rect rect = Owner().LocalRect();
    if (radius <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    Foil& foil = GetFoil();
    // The soft edge straddles the radius. For a radius of 40 it is 10 wide: up to 35 from the
    // stroke all is gone, at 40 half is left, from 45 on nothing changes.
    const float edge = radius * SOFTNESS, reach = radius + edge / 2;
    const Cells cells = foil.Under({Vec2{std::min(from.x, to.x), std::min(from.y, to.y)} - reach,
                                    Vec2{std::max(from.x, to.x), std::max(from.y, to.y)} + reach},
                                   rect);
    if (cells.IsEmpty()) return;
    for (int y = cells.top; y < cells.bottom; ++y) {
        for (int x = cells.left; x < cells.right; ++x) {
            const float distance = DistanceToSegment(foil.CenterOf(x, y, rect), from, to);
            std::uint8_t& left = foil.left[y * foil.width + x];
            // The smaller value wins, so the soft edge of a later stroke cannot bring back what is
            // already rubbed out.
            left = std::min(left, std::uint8_t(SmoothStep(255, 0, (reach - distance) / edge)));
        }
    }
    foil.changed = foil.changed.With(cells);
}

void ScratchImage::Restore() {
    m_foil.reset();
}

float ScratchImage::ClearedShare(const Rect& local) const {
    const Rect rect = Owner().LocalRect();
    if (!m_foil || rect.Size().x <= 0 || rect.Size().y <= 0) return 0;
    const Cells cells = m_foil->Under(local, rect);
    if (cells.IsEmpty()) return 0;
    std::int64_t left = 0;
    for (int y = cells.top; y < cells.bottom; ++y)
        for (int x = cells.left; x < cells.right; ++x) left += m_foil->left[y * m_foil->width + x];
    // One minus the mean of the cells: bytes 255, 255, 0, 0 give 0.5. Starting the product with
    // 255.0 keeps it out of integer overflow.
    return float(1 - double(left) / (255.0 * (cells.right - cells.left) * (cells.bottom - cells.top)));
}

void ScratchImage::Draw(const DrawContext& context) {
    const Color color = GetColor().WithAlpha(Alpha() * context.alpha);
    if (context.rect.Size().x <= 0 || context.rect.Size().y <= 0) return;
    if (!context.painter.Shows(context.toWorld.Bounds(context.rect), color.a)) return;
    // An untouched plain cover is drawn directly and costs no grid; a nine-sliced one goes through
    // the foil from the start.
    if (!m_foil && !NineSlice::AppliesTo(m_cover))
        return context.painter.DrawSprite(m_cover, context.toWorld, context.rect, color);

    Foil& foil = GetFoil();
    if (!foil.shown) {
        // `intact` must be painted before UpdateShown, which reads it and writes into the sprite
        // made from it.
        foil.PaintIntact(m_cover, context.rect, context.artScale);
        foil.shown = SpriteData::Make(foil.intact);
    }
    foil.UpdateShown();
    context.painter.DrawSprite(foil.shown, context.toWorld, context.rect, color);
}

} // namespace Quorvel
