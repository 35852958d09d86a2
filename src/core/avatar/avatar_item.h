#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"

#include <vector>

namespace Quorvel::Casino {

/// How an entry of the catalogue is drawn. All pictures share one square frame, so they stack as they are.
struct AvatarItem {
    enum class AvailabilityType { Free = 0, RoyalPass = 2 };

    /// By menu id and item. What is not drawn has an empty sprite.
    static AvatarItem Of(int category, int item);

    bool HasColorVariants() const { return !m_colorVariants.empty(); }

    Sprite m_sprite;
    AvailabilityType m_availability = AvailabilityType::Free;
    /// Tints of the sprite; none for an item that has its own colours.
    std::vector<Color> m_colorVariants;
};

} // namespace Quorvel::Casino
