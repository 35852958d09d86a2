/*
 * Lays out, slides and fades the row of colour chips for one item. Prepare builds a fresh ring and
 * places and tints its chips, after which Turn steps the ring and moves each chip from its old
 * slot to its new one. Both take their coordinates from ChipX, which depends on the ring's current
 * size, so the ring has to be replaced before chips are placed. SetArrows reads the same ring to
 * decide which arrows are lit.
 */
#include "avatar_legacy/avatar/colour_chips.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "core/avatar/avatar_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace Quorvel::Casino::Legacy {

using Model = CharacterCustomizationAvatar;

void ColourChips::Init() {
    colorRing = Rules::ColorRing();
    assetsColors->SetActive(false);
    for (const Ref<Object>& chip : assetsColorsItems) chip->SetActive(false);
    assetsColorsArrows->SetActive(false);
    // These two start values only hold until SetArrows matches the arrows to the ring.
    assetsColorsArrowsLeft->SetActive(true);
    assetsColorsArrowsRight->SetActive(false);
}

float ColourChips::ChipX(int slot) const {
    // Picks the position list by chip count: three chips use list 2, five use list 4. The ring
    // must hold at least one chip, which is so in Prepare and Turn because they call this while
    // walking its chips.
    const std::size_t set = colorRing.positions.size() >= 5 ? 4 : colorRing.positions.size() - 1;
    return assetsColorsPosX[set][slot];
}

void ColourChips::Clear() {
    for (const Ref<Object>& chip : assetsColorsItems) chip->SetActive(false);
}

void ColourChips::Prepare(int menuCategoryId, int item, int variants) {
    // Going from five variants to three must leave chips 3 and 4 hidden, since the loop below only
    // touches the chips in use. With no variants the row stays empty and the old ring is kept.
    Clear();
    if (variants == 0) return;
    colorRing = Rules::ColorRing(std::min(variants, CHIPS));
    for (int chip = 0; chip < std::ssize(colorRing.positions); ++chip) {
        // A slide still running from the previous item would overwrite the position set next.
        Tweens::Kill(*assetsColorsItems[chip]);
        assetsColorsItems[chip]->SetAnchoredX(ChipX(colorRing.Slot(chip))).SetActive(true);
        imageAssetsColors[chip]->SetColor(AvatarCatalogue::VariantColor(menuCategoryId, item, chip));
    }
}

void ColourChips::Show(float seconds) {
    // Alpha drops to 0 only for a row that was inactive, so a row caught halfway through a fade is
    // not blanked first.
    if (!assetsColors->IsActiveSelf()) assetsColors->SetAlpha(0).SetActive(true);
    Model::Fade(*assetsColors, 1, seconds, false);
}

void ColourChips::Hide(float seconds) {
    if (assetsColors->IsActiveSelf()) Model::Fade(*assetsColors, 0, seconds, true);
}

void ColourChips::ShowArrows(float seconds) {
    if (!assetsColorsArrows->IsActiveSelf()) {
        assetsColorsArrows->SetAlpha(0).SetActive(true);
        SetArrows();
    }
    Model::Fade(*assetsColorsArrows, 1, seconds, false);
}

void ColourChips::HideArrows(float seconds) {
    if (assetsColorsArrows->IsActiveSelf()) Model::Fade(*assetsColorsArrows, 0, seconds, true);
}

void ColourChips::Turn(int change, float seconds) {
    // A copy, because turning the ring changes the positions and each move needs both the old slot
    // and the new one.
    const std::vector<int> before = colorRing.positions;
    // Fewer than five chips all fit in the window.
    if (before.size() >= 5 && colorRing.Turn(change)) {
        for (int chip = 0; chip < std::ssize(before); ++chip) {
            Object& object = *assetsColorsItems[chip];
            // Slots past 5 share the hidden place on the left, so an old position of 6 would count
            // as 5.
            const int from = std::min(before[chip], 5);
            const int to = colorRing.Slot(chip);
            const auto slide = [&](int slot) {
                Tweens::Kill(object);
                if (seconds <= 0) {
                    object.SetAnchoredX(ChipX(slot));
                    return Tween();
                }
                return TweenAnchoredMoveX(object, ChipX(slot), seconds);
            };
            if (change > 0 && from == 0 && to == 4) {
                // Out past the left end, then round behind the window to the right.
                const Tween out = slide(5);
                // With no duration there is no tween to wait for, so the chip goes straight to its
                // resting place on the right.
                if (seconds <= 0)
                    object.SetAnchoredX(ChipX(4));
                else
                    out.OnComplete(object, [&object, x = ChipX(4)] { object.SetAnchoredX(x); });
            } else if (change > 0 && from == 5 && to == 4) {
                // Already hidden on the left and due on the right: it jumps, as a slide would
                // cross the whole window.
                Tweens::Kill(object);
                object.SetAnchoredX(ChipX(4));
            } else if (change < 0 && colorRing.positions[chip] >= 5 && from == 4) {
                Tweens::Kill(object);
                object.SetAnchoredX(ChipX(5));
            } else if (change < 0 && to == 0 && from == 4) {
                // Coming back in at the left end from behind the right one, the chip is first put
                // past the left end so that it enters from that side.
                Tweens::Kill(object);
                object.SetAnchoredX(ChipX(5));
                slide(0);
            } else {
                slide(to);
            }
        }
    }
    // Runs even when the ring did not turn.
    SetArrows();
}

void ColourChips::SetArrows() {
    const bool left = colorRing.LeftArrow();
    const bool right = colorRing.RightArrow();
    if (assetsColorsArrowsLeft->IsActiveSelf() != left) assetsColorsArrowsLeft->SetActive(left);
    if (assetsColorsArrowsRight->IsActiveSelf() != right) assetsColorsArrowsRight->SetActive(right);
}

void ColourChips::Select(int variant, int variants) {
    // A single variant offers no choice, and the upper bound keeps the index inside the chip
    // array.
    if (variants < 2 || variant < 0 || variant >= CHIPS) return;
    // Takes the chip's place at this moment, so during a slide the selector lands where the chip
    // is passing.
    const Vec2 chip = assetsColorsItems[variant]->WorldPosition();
    if (assetsColorsSelector->WorldPosition().x != chip.x) assetsColorsSelector->SetWorldPosition(chip);
}

void ColourChips::SetHighlights(bool first, bool second) {
    for (const auto& [highlight, on] :
         {std::pair{assetsColorsSelectorHighlighted[0], first}, std::pair{assetsColorsSelectorHighlighted[1], second}})
        if (highlight->IsActiveSelf() != on) highlight->SetActive(on);
}

} // namespace Quorvel::Casino::Legacy
