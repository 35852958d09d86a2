/*
 * Builds a chip's picture, data and tap handler on one object, and switches the glow and shadow
 * where a chip has them.
 */
#include "blackjack/table/pieces/chip.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/pieces/bet_field.h"
#include "blackjack/table/table_defs.h"
#include "core/defs/chips.h"
#include "engine/ui/button.h"
#include "kit/chips.h"

namespace Quorvel::Casino::Blackjack {

void ChipBlackjack::SetGlow(bool on) {
    if (glow) glow->Owner().SetActive(on && !AllIn);
}

void ChipBlackjack::SetShadow(bool on) {
    // Whether the chip can be used is read only at this call, so a later change shows after the
    // next one.
    if (shadow) shadow->Owner().SetActive(on && !AllIn && Owner().IsInteractable());
}

ChipBlackjack& MakeChip(Object& parent, int id, std::int64_t value) {
    // The kit's id serves the name and the picture only; the chip keeps the table's own id.
    const int kitId = id == ALL_IN_ID ? Chips::CHIP_ALLIN_ID : id;
    Object& object = Instantiate(parent, [kitId, id, value](Object& holder) -> Object& {
        Image& image = AddChip(holder, ChipName(kitId), kitId, CHIP_SIDE);
        ChipBlackjack& chip = image.Owner().Add<ChipBlackjack>();
        chip.picture = image;
        chip.ID = id;
        chip.Value = value;
        chip.AllIn = id == ALL_IN_ID;
        image.SetBlocksInput(false);
        // A tap on a chip of the betting seat's field takes it back.
        image.Owner().Add<Button>().onClick.Connect(chip, [&chip] {
            // The field is looked up at the tap, so a chip may change parents; with no field above
            // it, the tap does nothing.
            if (BetFieldBlackjack* field = chip.Owner().FindInParents<BetFieldBlackjack>()) field->PressedChip(chip);
        });
        return image.Owner();
    });
    return object.Get<ChipBlackjack>();
}

} // namespace Quorvel::Casino::Blackjack
