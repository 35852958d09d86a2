/*
 * Turns a sprite or a plain colour into quads for the painter. Image::Draw works out the colour,
 * has the texture prepared, and splits the picture into one or more cells by the fit. CellPainter
 * then draws each cell less what the fill hides. The fill is measured against the whole picture,
 * so it runs on across tiles and slices. The patch must be prepared before the first cell is
 * drawn.
 */
#include "engine/ui/image.h"

#include "engine/render/nine_slice.h"

namespace Quorvel {
namespace {

using Fill = Image::Fill;

/// Draws the cells of an image, less whatever its fill hides.
struct CellPainter {
    const DrawContext& context;
    // The area that the fill is measured against: the object's rectangle, or with Contain the
    // picture's own area inside it.
    Rect whole;
    Fill fill;
    float amount;
    Color color;
    Blend blend;
    Patch patch;

    void Draw(const Rect& cell, const Rect& uv) const {
        // An empty cell must stop here, as CornerAt divides by the cell's size.
        if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) return;
        if (amount >= 1)
            context.painter.DrawPatch(patch, QuadOf(context.toWorld, cell, uv, color), blend);
        else if (fill == Fill::Clockwise || fill == Fill::CounterClockwise)
            DrawSwept(cell, uv);
        else
            DrawCropped(cell, uv);
    }

private:
    Vertex CornerAt(Vec2 point, const Rect& cell, const Rect& uv) const {
        return {context.toWorld.Point(point), uv.min + (point - cell.min) / cell.Size() * uv.Size(), color};
    }

    void DrawCropped(const Rect& cell, const Rect& uv) const {
        const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
        // With `whole` from 0 to 100 and an amount of 0.4, FromLeft ends at 40: a cell from 0 to
        // 30 stays whole, one from 30 to 70 is cut at 40, and one from 70 to 100 shows nothing.
        const float length = whole.Size()[axis] * amount;
        Rect shown = cell;
        if (fill == Fill::FromLeft || fill == Fill::FromBottom)
            shown.max[axis] = std::min(cell.max[axis], whole.min[axis] + length);
        else
            shown.min[axis] = std::max(cell.min[axis], whole.max[axis] - length);
        if (shown.max[axis] <= shown.min[axis]) return;
        const Rect shownUv{CornerAt(shown.min, cell, uv).uv, CornerAt(shown.max, cell, uv).uv};
        context.painter.DrawPatch(patch, QuadOf(context.toWorld, shown, shownUv, color), blend);
    }

    /// Each half turn of the sweep is convex: the cell cut by two lines through the centre.
    void DrawSwept(const Rect& cell, const Rect& uv) const {
        const float turn = fill == Fill::Clockwise ? -1 : 1;
        // Clockwise, the first pass takes the right half and the second the left. At 0.75 the
        // right half is drawn whole, and the left is cut down to its lower part.
        for (const float begin : {0.f, 0.5f}) {
            if (amount <= begin) return;
            std::vector<Vec2> outline{cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
            // The first cut is the upright line through the centre, the second the moving edge of
            // the sweep. Multiplying by the size fits that edge to the rectangle's proportions, so
            // a clockwise amount of 0.125 points at the top right corner however wide the
            // rectangle is.
            outline = LeftOf(outline, Vec2{0, begin == 0 ? turn : -turn});
            if (amount < begin + 0.5f)
                outline = LeftOf(outline, Direction(90 + turn * amount * 360) * whole.Size() * -turn);
            // A fan of triangles from the first corner, each passed as a quad with its last corner
            // twice. Fewer than three corners draw nothing.
            for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
                const Vertex last = CornerAt(outline[i + 1], cell, uv);
                context.painter.DrawPatch(
                    patch, {CornerAt(outline[0], cell, uv), CornerAt(outline[i], cell, uv), last, last}, blend);
            }
        }
    }

    // Clips the outline to the left side of a line through the centre of `whole`, adding a corner
    // where an edge crosses it. At a crossing one depth is at least 0 and the other below 0, so
    // the divisor is never 0.
    std::vector<Vec2> LeftOf(const std::vector<Vec2>& outline, Vec2 direction) const {
        const auto depth = [&](Vec2 point) {
            point -= whole.Center();
            return direction.x * point.y - direction.y * point.x;
        };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
            if (depth(from) >= 0) kept.push_back(from);
            if ((depth(from) >= 0) != (depth(to) >= 0))
                kept.push_back(Lerp(from, to, depth(from) / (depth(from) - depth(to))));
        }
        return kept;
    }
};

Rect Around(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

void DrawTiles(const CellPainter& cells, Vec2 tile) {
    const Rect& rect = cells.whole;
    // The count may be a fraction. A width of 250 with tiles of 100 gives 2.5: two full columns,
    // then one with a share of 0.5 that shows the left half of the picture.
    const Vec2 count = rect.Size() / tile;
    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            const Vec2 index{column, row};
            const Vec2 share{std::min(count.x - column, 1.f), std::min(count.y - row, 1.f)};
            cells.Draw({rect.min + index * tile, rect.min + (index + share) * tile}, {{0, 0}, share});
        }
    }
}

void DrawSlices(const CellPainter& cells, const NineSlice& grid) {
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) cells.Draw(cell(grid.lines, x, y), cell(grid.uvs, x, y));
}

} // namespace

void Image::SetNativeSize() {
    if (m_sprite) Owner().SetSize(m_sprite.Size() * Owner().ArtScale());
}

void Image::Draw(const DrawContext& context) {
    // 1. Nothing to draw when the image is empty, unfilled, flattened, unseen or off the screen.
    Painter& painter = context.painter;
    const Vec2 size = context.rect.Size();
    const Color color = GetColor().WithAlpha(Alpha() * context.alpha);
    if (size.x <= 0 || size.y <= 0 || m_fillAmount <= 0 || context.toWorld.IsFlat()) return;
    if (!painter.Shows(context.toWorld.Bounds(context.rect), color.a)) return;

    // 2. The texture is asked for at the size it will cover on the screen, so that a small picture uses a small one.
    CellPainter cells{context, context.rect, m_fill, m_fillAmount, color, m_blend};
    const auto prepare = [&](Vec2 pictureSize) {
        cells.patch = painter.Prepare(m_sprite, pictureSize * painter.PixelScale(context.toWorld));
    };
    const Vec2 native = m_sprite.Size();
    const float artScale = context.artScale * m_borderScale;
    const Fit fit = m_sprite ? m_fit : Fit::Stretch;

    // 3. Draw by the fit: whole inside the rectangle, covering it, tiled at the art's scale, nine-sliced, or stretched.
    if (m_maskInverted) painter.SetMaskInverted(true);
    if (fit == Fit::Contain) {
        cells.whole = Around(context.rect.Center(), native * std::min(size.x / native.x, size.y / native.y));
        prepare(cells.whole.Size());
        cells.Draw(cells.whole, WHOLE_PICTURE);
    } else if (fit == Fit::Cover) {
        // A 100 by 100 sprite in a 200 by 100 rectangle gives a covering size of 200 by 200, so
        // the uv runs from 0.25 to 0.75 in height.
        const Vec2 covering = native * std::max(size.x / native.x, size.y / native.y);
        prepare(covering);
        cells.Draw(context.rect, Around({0.5f, 0.5f}, size / covering));
    } else if (fit == Fit::Tile && artScale > 0) {
        prepare(native * artScale);
        DrawTiles(cells, native * artScale);
    } else if (NineSlice::AppliesTo(m_sprite)) {
        const NineSlice grid(m_sprite, context.rect, artScale);
        prepare(native * grid.scale);
        DrawSlices(cells, grid);
    } else {
        prepare(size);
        cells.Draw(context.rect, WHOLE_PICTURE);
    }
    if (m_maskInverted) painter.SetMaskInverted(false);
}

} // namespace Quorvel
