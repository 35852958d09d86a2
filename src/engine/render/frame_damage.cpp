#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Quorvel {
namespace {

using Platform::GpuVertex;
using Platform::Viewport;

/// Pixels from `x0, y0` up to but not including `x1, y1`.
struct Box {
    int x0, y0, x1, y1;

    long Area() const { return long(x1 - x0) * long(y1 - y0); }
    bool Touches(const Box& other) const {
        return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
    }
    Box With(const Box& other) const {
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
    }
};

/// The opaque middles that may hide a change: at least so many pixels, and only so many of the largest.
constexpr long SMALLEST_HIDING = 64 * 64;
constexpr std::size_t MOST_HIDING = 16;

/// Gathers the boxes of changed quads into a few rectangles, never fewer pixels than they cover.
class Boxes {
public:
    void Add(Box box) {
        for (Box& kept : m_boxes)
            if (kept.Touches(box) && Joins(kept, box)) {
                kept = kept.With(box);
                return;
            }
        if (m_boxes.size() < GATHERED) {
            m_boxes.push_back(box);
            return;
        }
        Box& nearest = *std::ranges::min_element(m_boxes, {}, [&](const Box& kept) { return Growth(kept, box); });
        nearest = nearest.With(box);
    }

    std::vector<Box> Merged(std::size_t most) {
        // Joining two boxes can make one touch a third.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t a = 0; a < m_boxes.size() && !joined; ++a)
                for (std::size_t b = a + 1; b < m_boxes.size() && !joined; ++b)
                    if (m_boxes[a].Touches(m_boxes[b]) && Joins(m_boxes[a], m_boxes[b])) {
                        m_boxes[a] = m_boxes[a].With(m_boxes[b]);
                        m_boxes.erase(m_boxes.begin() + std::ptrdiff_t(b));
                        joined = true;
                    }
        }
        while (m_boxes.size() > most) {
            std::size_t bestA = 0, bestB = 1;
            for (std::size_t a = 0; a < m_boxes.size(); ++a)
                for (std::size_t b = a + 1; b < m_boxes.size(); ++b)
                    if (Growth(m_boxes[a], m_boxes[b]) < Growth(m_boxes[bestA], m_boxes[bestB])) bestA = a, bestB = b;
            m_boxes[bestA] = m_boxes[bestA].With(m_boxes[bestB]);
            m_boxes.erase(m_boxes.begin() + std::ptrdiff_t(bestB));
        }
        return m_boxes;
    }

private:
    static constexpr std::size_t GATHERED = 32;

    static long Growth(const Box& a, const Box& b) { return a.With(b).Area() - a.Area() - b.Area(); }
    /// Touching boxes are joined unless that draws much that neither holds, as the edges of a frame would.
    static bool Joins(const Box& a, const Box& b) {
        constexpr long SLACK = 16 * 16;
        return Growth(a, b) <= std::max(SLACK, std::min(a.Area(), b.Area()) / 4);
    }

    std::vector<Box> m_boxes;
};

std::uint64_t HashOf(Platform::TextureId texture, Platform::Batch::Pass pass, int stencil, const GpuVertex* corners) {
    std::array<std::uint32_t, 4 * sizeof(GpuVertex) / 4> words;
    std::memcpy(words.data(), corners, sizeof(words));
    std::uint64_t hash = (std::uint64_t(texture) << 32 | std::uint32_t(stencil)) * 0x9e3779b97f4a7c15u + int(pass);
    for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001b3u;
    return hash ^ hash >> 29;
}

} // namespace

std::vector<Viewport> FrameDamage::Compare(Platform::PixelSize target, Viewport viewport,
                                           std::span<const GpuVertex> vertices,
                                           std::span<const Platform::Batch> batches,
                                           std::span<const Platform::TextureId> changedTextures,
                                           const DrawsNothing& drawsNothing, const OpaqueCore& opaqueCore) {
    std::vector<Quad> quads;
    quads.reserve(vertices.size() / 4);
    std::uint32_t first = 0;
    for (const Platform::Batch& batch : batches)
        for (int quad = 0; quad < batch.quads; ++quad, first += 4)
            quads.push_back({batch.texture, batch.pass, batch.stencil, first});

    const Viewport whole{0, 0, target.width, target.height};
    const bool sameView = viewport.x == m_viewport.x && viewport.y == m_viewport.y &&
                          viewport.width == m_viewport.width && viewport.height == m_viewport.height;
    const bool sameTarget = target.width == m_target.width && target.height == m_target.height;
    const bool known = std::exchange(m_known, true) && sameView && sameTarget;
    std::swap(m_quads, quads);
    std::vector<GpuVertex> before(vertices.begin(), vertices.end());
    std::swap(m_vertices, before);
    m_target = target;
    m_viewport = viewport;
    if (!known) return {whole};

    // From here `quads` and `before` are the last frame's, `m_quads` and `m_vertices` the new one's.
    std::vector<Platform::TextureId> changed(changedTextures.begin(), changedTextures.end());
    std::ranges::sort(changed);
    const auto isChanged = [&](const Quad& quad) { return std::ranges::binary_search(changed, quad.texture); };
    const auto same = [&](std::size_t old, std::size_t now) {
        const Quad& a = quads[old];
        const Quad& b = m_quads[now];
        return a.texture == b.texture && a.pass == b.pass && a.stencil == b.stencil && !isChanged(a) &&
               std::memcmp(&before[a.first], &m_vertices[b.first], 4 * sizeof(GpuVertex)) == 0;
    };

    // Most frames differ from the last in a few places of the middle, if at all.
    const std::size_t oldCount = quads.size(), newCount = m_quads.size();
    std::size_t head = 0, tail = 0;
    while (head < oldCount && head < newCount && same(head, head)) ++head;
    while (tail < oldCount - head && tail < newCount - head && same(oldCount - 1 - tail, newCount - 1 - tail)) ++tail;
    if (head + tail == oldCount && head + tail == newCount) return {};

    // A picture written since the last frame may have shown where the last frame's quads took from it.
    const auto leavesAll = [&](const Quad& quad, const std::vector<GpuVertex>& from) {
        if (!drawsNothing || (&from == &before && isChanged(quad))) return false;
        return drawsNothing({quad.texture, quad.pass, quad.stencil, 1}, &from[quad.first]);
    };
    // A change that an opaque middle drawn after it hides in its frame shows nowhere: were that quad the same in the
    // other frame, it hides the pixels there too, and were it not, its own change takes them in.
    // Only the largest are looked at, as a frame of many small opaque sprites would otherwise hold each change
    // against each of them.
    using Cores = std::vector<std::pair<std::size_t, Box>>;
    const auto coresOf = [&](const std::vector<Quad>& list, const std::vector<GpuVertex>& from, std::size_t start) {
        Cores cores;
        if (!opaqueCore) return cores;
        for (std::size_t i = start; i < list.size(); ++i) {
            const Platform::PixelBox core =
                opaqueCore({list[i].texture, list[i].pass, list[i].stencil, 1}, &from[list[i].first]);
            if (core.Area() >= SMALLEST_HIDING) cores.emplace_back(i, Box{core.x0, core.y0, core.x1, core.y1});
        }
        if (cores.size() > MOST_HIDING) {
            std::ranges::nth_element(cores, cores.begin() + MOST_HIDING, std::greater{},
                                     [](const auto& entry) { return entry.second.Area(); });
            cores.resize(MOST_HIDING);
        }
        return cores;
    };
    const Cores oldCores = coresOf(quads, before, head), newCores = coresOf(m_quads, m_vertices, head);
    Boxes boxes;
    const auto addQuad = [&](std::size_t index, bool isOld) {
        const Quad& quad = isOld ? quads[index] : m_quads[index];
        const std::vector<GpuVertex>& from = isOld ? before : m_vertices;
        if (leavesAll(quad, from)) return;
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (int corner = 0; corner < 4; ++corner) {
            const GpuVertex& vertex = from[quad.first + corner];
            left = std::min(left, vertex.x), right = std::max(right, vertex.x);
            bottom = std::min(bottom, vertex.y), top = std::max(top, vertex.y);
        }
        // A pixel counts where its centre is covered, so a pixel of margin holds every one the quad can touch.
        const auto toPixel = [](float share, int start, int length) {
            return float(start) + (share + 1) * 0.5f * float(length);
        };
        const int x0 = int(std::floor(toPixel(left, viewport.x, viewport.width))) - 1;
        const int x1 = int(std::ceil(toPixel(right, viewport.x, viewport.width))) + 1;
        const int y0 = int(std::floor(toPixel(bottom, viewport.y, viewport.height))) - 1;
        const int y1 = int(std::ceil(toPixel(top, viewport.y, viewport.height))) + 1;
        Box box{std::max(x0, 0), std::max(y0, 0), std::min(x1, target.width), std::min(y1, target.height)};
        // A mask's shape may show through what is drawn after it with the mask, also over an opaque middle.
        const bool masks =
            quad.pass == Platform::Batch::Pass::RaiseStencil || quad.pass == Platform::Batch::Pass::LowerStencil;
        for (const auto& [above, core] : isOld ? oldCores : newCores) {
            if (above <= index || masks) continue;
            // Hidden whole, or on one side of it.
            if (core.x0 <= box.x0 && core.x1 >= box.x1) {
                if (core.y0 <= box.y0)
                    box.y0 = std::max(box.y0, core.y1);
                else if (core.y1 >= box.y1)
                    box.y1 = std::min(box.y1, core.y0);
            } else if (core.y0 <= box.y0 && core.y1 >= box.y1) {
                if (core.x0 <= box.x0)
                    box.x0 = std::max(box.x0, core.x1);
                else if (core.x1 >= box.x1)
                    box.x1 = std::min(box.x1, core.x0);
            }
            if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
        }
        if (box.x0 < box.x1 && box.y0 < box.y1) boxes.Add(box);
    };

    // Pairs each quad in the middle of the one frame with the next equal one of the other, in order.
    using Entry = std::pair<std::uint64_t, std::size_t>;
    const auto index = [](const std::vector<Quad>& list, const std::vector<GpuVertex>& from, std::size_t start,
                          std::size_t end) {
        std::vector<Entry> entries;
        entries.reserve(end - start);
        for (std::size_t i = start; i < end; ++i)
            entries.emplace_back(HashOf(list[i].texture, list[i].pass, list[i].stencil, &from[list[i].first]), i);
        std::ranges::sort(entries);
        return entries;
    };
    const std::vector<Entry> oldIndex = index(quads, before, head, oldCount - tail);
    const std::vector<Entry> newIndex = index(m_quads, m_vertices, head, newCount - tail);
    const auto next = [](const std::vector<Entry>& entries, std::uint64_t hash, std::size_t from) {
        const auto found = std::ranges::lower_bound(entries, Entry{hash, from});
        return found != entries.end() && found->first == hash ? found->second : SIZE_MAX;
    };
    const auto hashOf = [](const Quad& quad, const std::vector<GpuVertex>& from) {
        return HashOf(quad.texture, quad.pass, quad.stencil, &from[quad.first]);
    };

    std::size_t old = head, now = head;
    const std::size_t oldEnd = oldCount - tail, newEnd = newCount - tail;
    while (old < oldEnd && now < newEnd) {
        if (same(old, now)) {
            ++old, ++now;
            continue;
        }
        std::size_t oldMatch =
            isChanged(m_quads[now]) ? SIZE_MAX : next(oldIndex, hashOf(m_quads[now], m_vertices), old);
        if (oldMatch != SIZE_MAX && !same(oldMatch, now)) oldMatch = SIZE_MAX;
        std::size_t newMatch = isChanged(quads[old]) ? SIZE_MAX : next(newIndex, hashOf(quads[old], before), now);
        if (newMatch != SIZE_MAX && !same(old, newMatch)) newMatch = SIZE_MAX;
        if (oldMatch == SIZE_MAX && newMatch == SIZE_MAX) {
            addQuad(old++, true);
            addQuad(now++, false);
        } else if (newMatch == SIZE_MAX || (oldMatch != SIZE_MAX && oldMatch - old <= newMatch - now)) {
            while (old < oldMatch) addQuad(old++, true);
        } else {
            while (now < newMatch) addQuad(now++, false);
        }
    }
    while (old < oldEnd) addQuad(old++, true);
    while (now < newEnd) addQuad(now++, false);

    std::vector<Viewport> rectangles;
    long area = 0;
    for (const Box& box : boxes.Merged(MOST_RECTANGLES)) {
        rectangles.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
        area += box.Area();
    }
    // Past three quarters of the target, one pass over the whole costs less than several over parts of it.
    if (area * 4 > long(target.width) * long(target.height) * 3) return {whole};
    return rectangles;
}

} // namespace Quorvel
