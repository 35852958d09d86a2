#pragma once

#include "drive/script.h"

namespace Quorvel::Drive {

class Session;

enum class Outcome {
    Continue,
    Restart,
    Kill,
    RestartAndRepeat, // The game quit in the middle of the step.
    KillAndRepeat,
};

Outcome Execute(Session& session, const Step& step);

} // namespace Quorvel::Drive
