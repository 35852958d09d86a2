/*
 * Turns a catalogue entry into what is needed to draw it, naming the picture by menu id and item,
 * so that face 3 becomes "avatar/face_3".
 */
#include "core/avatar/avatar_item.h"

#include "core/avatar/avatar_look.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

AvatarItem AvatarItem::Of(int category, int item) {
    constexpr std::array PICTURES{"face", "hairstyle", "beard", "eyewear", "clothes", "hat", "accessory"};
    AvatarItem entry;
    if (!AvatarCatalogue::IsDrawn(category, item)) return entry;
    entry.m_sprite = fmt::format("avatar/{}_{}", PICTURES[category], item);
    if (AvatarCatalogue::IsRoyalPassItem(category, item)) entry.m_availability = AvailabilityType::RoyalPass;
    // A single variant is no choice, so such an item gets no tints and HasColorVariants stays
    // false.
    if (const int variants = AvatarCatalogue::VariantCount(category, item); variants > 1)
        for (int variant = 0; variant < variants; ++variant)
            entry.m_colorVariants.push_back(AvatarCatalogue::VariantColor(category, item, variant));
    return entry;
}

} // namespace Quorvel::Casino
