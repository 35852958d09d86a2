#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace Quorvel::Casino::Blackjack {

/// Buttons of which one is chosen; a selector moves under the chosen one.
class RadioButtonGroupBlackjack : public Component {
public:
    WIRED(Object, selector);
    std::vector<Ref<Object>> buttons;
    float animationSpeed = 0.2f;
    int Selected() const { return selected; }
    void Select(int index);

private:
    Routine MoveSelector(int index);
    int selected = -1;
};

} // namespace Quorvel::Casino::Blackjack
