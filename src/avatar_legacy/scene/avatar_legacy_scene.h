#pragma once

namespace Quorvel {
class Scene;
}

namespace Quorvel::Casino::Legacy {

/// The earlier avatar editor, which opens itself on the selected preset.
void BuildAvatarLegacyScene(Scene& scene);

} // namespace Quorvel::Casino::Legacy
