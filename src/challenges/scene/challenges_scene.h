#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

/// "SceneChallenges": the week's three challenges.
void BuildChallengesScene(Scene& scene);

} // namespace Quorvel::Casino
