#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

/// The avatar editor, "SceneCharacterCustomization", on a canvas 3840 wide.
void BuildCharacterCustomizationScene(Scene& scene);

} // namespace Quorvel::Casino
