#include "kit/chips.h"

#include "core/defs/chips.h"
#include "kit/chip_text.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

Sprite ChipSprite(int id, bool grey) {
    return fmt::format("chip/{}_{}", grey ? "grey" : "face", id);
}

std::string ChipName(int id) {
    return id == Chips::CHIP_ALLIN_ID ? "ChipAllIn" : "Chip" + ChipText(Chips::CHIP_VALUE.at(id));
}

Image& AddChip(Object& parent, std::string name, int id, float side, Vec2 at) {
    Image& chip = AddIcon(parent, std::move(name), ChipSprite(id), at, side);
    if (id == Chips::CHIP_ALLIN_ID) {
        const TextStyle style{.size = side * 0.26f, .upperCase = true, .shadow = true, .lineSpacing = 0.78f};
        // The word may reach the edge of the dark face, which spans 0.6 of the side: one short word such as
        // "Tapis" needs its whole width to keep a readable size on the smaller chips of a row.
        AddLabel(chip.Owner(), "Text", Tr("chip_all_in"), {0, side * 0.03f}, Vec2{0.58f, 0.58f} * side, style);
    }
    return chip;
}

void SetChipAffordable(Image& chip, int id, bool affordable) {
    constexpr float ALPHA_GREY = 0.65f;
    chip.SetSprite(ChipSprite(id, !affordable));
    if (Label* text = chip.Owner().FindInChildren<Label>())
        text->SetAlpha(affordable ? 1 : ALPHA_GREY);
    else
        chip.SetAlpha(affordable ? 1 : ALPHA_GREY);
}

} // namespace Quorvel::Casino
