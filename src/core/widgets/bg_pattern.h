#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Covers a rectangle with tiles that drift up and to the right for ever.
class BgPattern : public Component {
public:
    WIRED(Object, bg);
    WIRED(Object, patternParent);
    /// Builds one tile.
    Template patternPrefab;
    /// A still background, which the tiles replace.
    Ref<Object> bgWithPattern;
    float PATTERN_WIDTH = 560;
    float PATTERN_HEIGHT = 615;
    float LINES_SHIFT_X = 0;
    float LINES_SHIFT_Y = 174;
    /// For each frame.
    Vec2 shiftSpeed{0.5f, 0.5f};

private:
    void Start() override;
    void Update() override;

    std::vector<Ref<Object>> patterns;
    Vec2 m_limit{0, 0};
    Vec2 m_shift{0, 0};
};

} // namespace Quorvel::Casino
