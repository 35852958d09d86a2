#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

/// "SceneRoyalPass": the fifty steps of the royal pass.
void BuildRoyalPassScene(Scene& scene);
/// The widget on the lobby's top bar, 400 by 170.
void BuildRoyalPassWidget(Object& mount);

} // namespace Quorvel::Casino
