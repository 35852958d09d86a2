#include "app/scene_list.h"

#include "engine/scene/scene.h"

namespace Quorvel::Casino {

void RegisterScenes() {}

} // namespace Quorvel::Casino
