#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

/// The first scene: the services, the logo and the loading message. Without `runStartUp` it opens nothing.
void BuildMasterScene(Scene& scene, bool runStartUp = true);

} // namespace Quorvel::Casino
