#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Quorvel::Casino {
namespace Roulette {
class NumberDisc;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The strip of the wheel's last numbers, newest first. A number enters the history and the statistics from here.
class LastNumbersScript : public Component {
public:
    /// Evenly spaced, from the newest down.
    std::vector<Ref<NumberDisc>> slots;
    /// Holds the slots, and slides to make room for a new number.
    WIRED(Object, content);
    Ease easeOpen = Ease::OutBack;

    void ShowLastNumbers();
    void AddLastNumber(int number);

private:
    Routine AddLastNumberAnimation(int number);
};

} // namespace Quorvel::Casino::Roulette
