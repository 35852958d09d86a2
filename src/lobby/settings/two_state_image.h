#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Lobby {

/// How long every fade and move on the settings screen takes.
inline constexpr float SETTINGS_TWEEN_SECONDS = 0.1f;

/// The on and the off look of a switch or an arrow.
struct TwoStateImage {
    Ref<Object> active;
    Ref<Object> inactive;

    /// Cross-fades unless `instant`.
    void Show(bool on, bool instant) const;
};

} // namespace Quorvel::Casino::Lobby
