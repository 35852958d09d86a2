#include "engine/render/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Quorvel {
namespace {

using Platform::GpuVertex;
using Platform::PixelBox;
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

/// Both halves of the product of two words, folded: words that differ anywhere give products that differ all over.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = (unsigned __int128)a * b;
    return std::uint64_t(product) ^ std::uint64_t(product >> 64);
}

/// The words are mixed in pairs that do not wait for each other, as a frame hashes every quad.
std::uint64_t HashOf(Platform::TextureId texture, Platform::Batch::Pass pass, int stencil, const GpuVertex* corners) {
    static_assert(4 * sizeof(GpuVertex) % 16 == 0);
    std::array<std::uint64_t, 4 * sizeof(GpuVertex) / 8> words;
    std::memcpy(words.data(), corners, sizeof(words));
    constexpr std::uint64_t KEYS[] = {0xa0761d6478bd642fu, 0xe7037ed1a0b428dbu, 0x8ebc6af09c88c6e3u,
                                      0x589965cc75374cc3u, 0x1d8e4e27c47d124fu, 0x9e3779b97f4a7c15u};
    std::uint64_t hash = Mix(std::uint64_t(texture) << 32 ^ std::uint32_t(stencil) ^ KEYS[0], int(pass) ^ KEYS[1]);
    for (std::size_t i = 0; i < words.size(); i += 2)
        hash += Mix(words[i] ^ KEYS[i % 6], words[i + 1] ^ KEYS[(i + 1) % 6] ^ i);
    hash = Mix(hash ^ KEYS[5], KEYS[4]);
    return hash ? hash : 1; // Nought marks an empty place of a set.
}

/// The pixels of the target that a quad can touch: a pixel counts where its centre is covered, so a pixel of margin
/// holds every one.
PixelBox BoxOf(const GpuVertex* corners, Viewport viewport, Platform::PixelSize target) {
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        left = std::min(left, corners[corner].x), right = std::max(right, corners[corner].x);
        bottom = std::min(bottom, corners[corner].y), top = std::max(top, corners[corner].y);
    }
    const auto toPixel = [](float share, int start, int length) {
        return float(start) + (share + 1) * 0.5f * float(length);
    };
    // Rounded here rather than by the library's calls, as every quad of every frame is.
    const auto floor = [](float value) { return int(value) - (float(int(value)) > value); };
    const auto ceil = [](float value) { return int(value) + (float(int(value)) < value); };
    const int x0 = floor(toPixel(left, viewport.x, viewport.width)) - 1;
    const int x1 = ceil(toPixel(right, viewport.x, viewport.width)) + 1;
    const int y0 = floor(toPixel(bottom, viewport.y, viewport.height)) - 1;
    const int y1 = ceil(toPixel(top, viewport.y, viewport.height)) + 1;
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, target.width), std::min(y1, target.height)};
}

/// Whether a box lies wholly under one of the opaque middles drawn after the quad at `index`.
bool Hidden(const PixelBox& box, std::size_t index, const std::vector<std::pair<std::size_t, PixelBox>>& cores) {
    return std::ranges::any_of(cores,
                               [&](const auto& entry) { return entry.first > index && entry.second.Holds(box); });
}

} // namespace

template <typename LeavesAll>
bool FrameDamage::MostlyChanged(std::size_t head, std::size_t oldEnd, std::size_t newEnd, const Cores& oldCores,
                                const Cores& newCores, const LeavesAll& leavesAll) {
    // A few changes are not worth the look: the comparison that follows is cheap for them.
    constexpr std::size_t FEWEST = 64;
    const std::size_t oldCount = oldEnd - head, newCount = newEnd - head;
    if (oldCount + newCount < FEWEST) return false;

    // A set of the hashes of one frame's middle: a quad of the other whose hash it holds counts as unchanged here,
    // wherever it is, so this finds no more change than the pairing in order would. Each place holds the upper half
    // of a hash, which is never nought; the lower half picks the place.
    const std::size_t places = std::bit_ceil(2 * std::max(oldCount, newCount));
    m_seen.resize(places);
    const auto insert = [places](std::uint32_t* set, std::uint64_t hash) {
        const std::uint32_t kept = std::uint32_t(hash >> 32) | 1;
        for (std::size_t at = hash & (places - 1);; at = (at + 1) & (places - 1))
            if (set[at] == 0 || set[at] == kept) return void(set[at] = kept);
    };
    const auto holds = [places](const std::uint32_t* set, std::uint64_t hash) {
        const std::uint32_t kept = std::uint32_t(hash >> 32) | 1;
        for (std::size_t at = hash & (places - 1);; at = (at + 1) & (places - 1)) {
            if (set[at] == kept) return true;
            if (set[at] == 0) return false;
        }
    };

    // The changed quads' boxes, on a grid of cells: once three quarters of the cells are touched, the frame would be
    // drawn whole, as the rectangles around the changes come to more.
    constexpr int CELL = 16;
    const int columns = (m_target.width + CELL - 1) / CELL, rows = (m_target.height + CELL - 1) / CELL;
    const long enough = long(columns) * rows * 3 / 4;
    m_cells.assign(std::size_t(columns) * rows, 0);
    long touched = 0;
    const auto mark = [&](Quad& quad, const Frame& frame, const Cores& cores, std::size_t index) {
        if (quad.box.Empty() || Hidden(quad.box, index, cores) || leavesAll(quad, frame)) return false;
        const int column0 = quad.box.x0 / CELL, width = (quad.box.x1 - 1) / CELL - column0 + 1;
        for (int row = quad.box.y0 / CELL; row <= (quad.box.y1 - 1) / CELL; ++row) {
            std::uint8_t* cell = &m_cells[std::size_t(row) * columns + column0];
            for (std::uint8_t* end = cell + width; cell < end; ++cell) touched += 1 - std::exchange(*cell, 1);
        }
        return touched > enough;
    };
    const auto changes = [&](Frame& frame, std::size_t end, const Frame& other, std::size_t otherEnd,
                             const Cores& cores) {
        std::uint32_t* const set = m_seen.data();
        std::fill_n(set, places, 0);
        for (std::size_t i = head; i < otherEnd; ++i) insert(set, other.quads[i].hash);
        for (std::size_t i = head; i < end; ++i)
            if (!holds(set, frame.quads[i].hash) && mark(frame.quads[i], frame, cores, i)) return true;
        return false;
    };
    // What came or moved first, as a frame all of whose quads moved shows it by them alone; what went only if that is
    // not enough.
    return changes(m_last, newEnd, m_spare, oldEnd, newCores) || changes(m_spare, oldEnd, m_last, newEnd, oldCores);
}

std::vector<Viewport> FrameDamage::Compare(Platform::PixelSize target, Viewport viewport,
                                           std::span<const GpuVertex> vertices,
                                           std::span<const Platform::Batch> batches,
                                           std::span<const Platform::TextureId> changedTextures,
                                           const DrawsNothing& drawsNothing, const OpaqueCore& opaqueCore) {
    // The new frame is made in the spare one, which then holds the last.
    Frame& fresh = m_spare;
    fresh.vertices.assign(vertices.begin(), vertices.end());
    fresh.quads.clear();
    fresh.quads.reserve(vertices.size() / 4);
    std::uint32_t first = 0;
    for (const Platform::Batch& batch : batches)
        for (int quad = 0; quad < batch.quads; ++quad, first += 4)
            fresh.quads.push_back({batch.texture, batch.pass, batch.stencil, first,
                                   HashOf(batch.texture, batch.pass, batch.stencil, &vertices[first]),
                                   BoxOf(&vertices[first], viewport, target)});

    const Viewport whole{0, 0, target.width, target.height};
    const bool sameView = viewport.x == m_viewport.x && viewport.y == m_viewport.y &&
                          viewport.width == m_viewport.width && viewport.height == m_viewport.height;
    const bool sameTarget = target.width == m_target.width && target.height == m_target.height;
    const bool known = std::exchange(m_known, true) && sameView && sameTarget;
    std::swap(m_last, m_spare);
    m_target = target;
    m_viewport = viewport;
    if (!known) return {whole};

    // From here `old` is the last frame, `now` the new one.
    Frame& old = m_spare;
    Frame& now = m_last;
    m_written.assign(changedTextures.begin(), changedTextures.end());
    std::ranges::sort(m_written);
    const auto isChanged = [&](const Quad& quad) {
        return !m_written.empty() && std::ranges::binary_search(m_written, quad.texture);
    };
    const auto same = [&](std::size_t before, std::size_t after) {
        const Quad& a = old.quads[before];
        const Quad& b = now.quads[after];
        return a.hash == b.hash && a.texture == b.texture && a.pass == b.pass && a.stencil == b.stencil &&
               !isChanged(a) && std::memcmp(&old.vertices[a.first], &now.vertices[b.first], 4 * sizeof(GpuVertex)) == 0;
    };

    // Most frames differ from the last in a few places of the middle, if at all.
    const std::size_t oldCount = old.quads.size(), newCount = now.quads.size();
    std::size_t head = 0, tail = 0;
    while (head < oldCount && head < newCount && same(head, head)) ++head;
    while (tail < oldCount - head && tail < newCount - head && same(oldCount - 1 - tail, newCount - 1 - tail)) ++tail;
    if (head + tail == oldCount && head + tail == newCount) return {};
    const std::size_t oldEnd = oldCount - tail, newEnd = newCount - tail;

    // A picture written since the last frame may have shown where the last frame's quads took from it. What a quad
    // draws is asked once, and kept for when it is the last frame's.
    const auto leavesAll = [&](Quad& quad, const Frame& from) {
        if (!drawsNothing || (&from == &old && isChanged(quad))) return false;
        if (quad.drawsNothing < 0)
            quad.drawsNothing = drawsNothing({quad.texture, quad.pass, quad.stencil, 1}, &from.vertices[quad.first]);
        return quad.drawsNothing > 0;
    };
    // A change that an opaque middle drawn after it hides in its frame shows nowhere: were that quad the same in the
    // other frame, it hides the pixels there too, and were it not, its own change takes them in.
    // Only the largest are looked at, as a frame of many small opaque sprites would otherwise hold each change
    // against each of them; a quad's opaque middle lies within its box, so a small quad is not asked.
    const auto coresOf = [&](const Frame& frame, std::size_t start) {
        Cores cores;
        if (!opaqueCore) return cores;
        for (std::size_t i = start; i < frame.quads.size(); ++i) {
            const Quad& quad = frame.quads[i];
            if (quad.box.Area() < SMALLEST_HIDING) continue;
            const PixelBox core = opaqueCore({quad.texture, quad.pass, quad.stencil, 1}, &frame.vertices[quad.first]);
            if (core.Area() >= SMALLEST_HIDING) cores.emplace_back(i, core);
        }
        if (cores.size() > MOST_HIDING) {
            std::ranges::nth_element(cores, cores.begin() + MOST_HIDING, std::greater{},
                                     [](const auto& entry) { return entry.second.Area(); });
            cores.resize(MOST_HIDING);
        }
        return cores;
    };
    const Cores oldCores = coresOf(old, head), newCores = coresOf(now, head);
    if (MostlyChanged(head, oldEnd, newEnd, oldCores, newCores, leavesAll)) return {whole};

    Boxes boxes;
    const auto addQuad = [&](std::size_t index, bool isOld) {
        const Frame& from = isOld ? old : now;
        Quad& quad = (isOld ? old : now).quads[index];
        if (leavesAll(quad, from)) return;
        Box box{quad.box.x0, quad.box.y0, quad.box.x1, quad.box.y1};
        // A mask's shape may show through what is drawn after it with the mask, also over an opaque middle.
        const bool masks = Platform::RulesOf(quad.pass).stencilStep != 0;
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
    const auto index = [](std::vector<Entry>& entries, const Frame& frame, std::size_t start, std::size_t end) {
        entries.clear();
        for (std::size_t i = start; i < end; ++i) entries.emplace_back(frame.quads[i].hash, i);
        std::ranges::sort(entries);
    };
    index(m_oldIndex, old, head, oldEnd);
    index(m_newIndex, now, head, newEnd);
    const auto next = [](const std::vector<Entry>& entries, std::uint64_t hash, std::size_t from) {
        const auto found = std::ranges::lower_bound(entries, Entry{hash, from});
        return found != entries.end() && found->first == hash ? found->second : SIZE_MAX;
    };

    std::size_t before = head, after = head;
    while (before < oldEnd && after < newEnd) {
        if (same(before, after)) {
            ++before, ++after;
            continue;
        }
        std::size_t oldMatch = isChanged(now.quads[after]) ? SIZE_MAX : next(m_oldIndex, now.quads[after].hash, before);
        if (oldMatch != SIZE_MAX && !same(oldMatch, after)) oldMatch = SIZE_MAX;
        std::size_t newMatch =
            isChanged(old.quads[before]) ? SIZE_MAX : next(m_newIndex, old.quads[before].hash, after);
        if (newMatch != SIZE_MAX && !same(before, newMatch)) newMatch = SIZE_MAX;
        if (oldMatch == SIZE_MAX && newMatch == SIZE_MAX) {
            addQuad(before++, true);
            addQuad(after++, false);
        } else if (newMatch == SIZE_MAX || (oldMatch != SIZE_MAX && oldMatch - before <= newMatch - after)) {
            while (before < oldMatch) addQuad(before++, true);
        } else {
            while (after < newMatch) addQuad(after++, false);
        }
    }
    while (before < oldEnd) addQuad(before++, true);
    while (after < newEnd) addQuad(after++, false);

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
