/*
 * Declares the builder that sets up the settings screen in a given `Scene`.
 */
#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

void BuildSettingsScene(Scene& scene);

} // namespace Quorvel::Casino
