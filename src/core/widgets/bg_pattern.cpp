/*
 * Lays out a grid of tiles and keeps it drifting without a gap. Start builds the grid from half
 * the rectangle's size leftwards and down, and fixes the limit and shift that Update relies on.
 * Update only moves the tiles it finds.
 */
#include "core/widgets/bg_pattern.h"

namespace Quorvel::Casino {
namespace {

/// Even, so that the staggered lines still alternate where they wrap round.
int TilesToCover(float length, float tile) {
    // A length of 1920 with tiles of 560 gives 4 + 1 = 5 here, and 6 once made even.
    const int count = int(std::ceil(length / tile)) + 1;
    return count + count % 2;
}

} // namespace

void BgPattern::Start() {
    if (bgWithPattern) bgWithPattern->SetActive(false);
    const Vec2 size = bg->Size(), tile{PATTERN_WIDTH, PATTERN_HEIGHT};
    const int countX = TilesToCover(size.x, tile.x), countY = TilesToCover(size.y, tile.y);
    const Vec2 startingPos{std::nearbyint(size.x / 2), std::nearbyint(size.y / 2)};

    for (int column = 0; column < countX; ++column)
        for (int row = 0; row < countY; ++row) {
            const Vec2 stagger{row % 2 == 1 ? LINES_SHIFT_X : 0, column % 2 == 0 ? LINES_SHIFT_Y : 0};
            Object& pattern = Instantiate(*patternParent, patternPrefab);
            patterns.push_back(pattern.SetLocalPosition(startingPos - tile * Vec2(column, row) - stagger));
        }
    m_limit = startingPos + tile / 2.f;
    m_shift = tile * Vec2(countX, countY);
}

void BgPattern::Update() {
    for (const Ref<Object>& pattern : patterns) {
        Vec2 position = pattern->LocalPosition() + shiftSpeed;
        // Going back by the whole grid, not to a fixed place, keeps the overshoot and so the
        // spacing between tiles.
        if (position.x >= m_limit.x) position.x -= m_shift.x;
        if (position.y >= m_limit.y) position.y -= m_shift.y;
        pattern->SetLocalPosition(position);
    }
}

} // namespace Quorvel::Casino
