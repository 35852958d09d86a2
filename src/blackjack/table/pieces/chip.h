#pragma once

#include "engine/ui/image.h"

#include <cstdint>

namespace Quorvel::Casino::Blackjack {

/// A chip on a field or in flight. Bar chips are the betting bar's own.
class ChipBlackjack : public Component {
public:
    WIRED(Image, picture);
    /// A bar chip's soft shadow under it and the glow round it while it is pressed; others have neither.
    Ref<Image> shadow;
    Ref<Image> glow;
    int ID = 0;
    std::int64_t Value = 0;
    bool AllIn = false;

    /// The glow shows while pressed; an all-in chip never glows.
    void SetGlow(bool on);
    /// The shadow shows on a chip that can be used; an all-in chip has none.
    void SetShadow(bool on);
};

/// A chip of that id and value, as the racks and the bar make them.
ChipBlackjack& MakeChip(Object& parent, int id, std::int64_t value);

} // namespace Quorvel::Casino::Blackjack
