#pragma once

#include "engine/ui/label.h"

namespace Quorvel {

/// Labels that stand side by side as one row, drawn at one size: the largest at which each of them fits its rectangle,
/// never above the size of its own style. It follows their texts, their rectangles and the language.
class SharedTextSize : public Component {
public:
    void Add(Label& label);

private:
    void LateUpdate() override;

    struct Member {
        Ref<Label> label;
        float fullSize;
        std::string text;
        Vec2 room;
    };
    std::vector<Member> m_members;
};

} // namespace Quorvel
