#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// Makes an arrow hop in place, away from what it points at.
class TutorialArrowScript : public Component {
public:
    enum class Direction { Up, Down };

    Direction direction = Direction::Down;

private:
    void Start() override;
};

} // namespace Quorvel::Casino::Roulette
