/*
 * Fades the European and American prints together and moves the pale chip that previews a bet.
 * Holding a field goes through the tweened FadeTo, a dialog through the immediate Set. While
 * m_forcedHidden is set, fades are ignored, so letting go of a field cannot light the print again
 * behind a dialog.
 */
#include "roulette_table/table/table_dimmer.h"

#include "core/defs/chips.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/chips.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float DURATION_LAYOUT_ALPHA = 0.15f;

} // namespace

void TableDimmer::SetTempChip(Vec2 worldPoint) {
    SetTempChipSprite();
    tempChip->Owner().SetActive(true).SetWorldPosition(worldPoint);
    FadeTo(LAYOUT_ALPHA_LOW);
}

void TableDimmer::HideTempChip() {
    tempChip->Owner().SetActive(false);
    FadeTo(LAYOUT_ALPHA_NORMAL);
}

void TableDimmer::SetTempChipSprite() {
    const int id = The::RouletteData().selectedChipId;
    // An id outside the chip values leaves the sprite as it was.
    if (id >= 0 && id < Chips::TOTAL_CHIPS_VALUES) tempChip->SetSprite(ChipSprite(id));
}

void TableDimmer::ForcedHideLayout() {
    m_forcedHidden = true;
    Set(The::Data().total > 0 ? LAYOUT_ALPHA_VERY_LOW : LAYOUT_ALPHA_LOW);
}

void TableDimmer::ForcedShowLayout() {
    m_forcedHidden = false;
    Set(LAYOUT_ALPHA_NORMAL);
}

void TableDimmer::FadeTo(float alpha) {
    if (m_forcedHidden) return;
    TweenAlpha(*layoutClassicEuropean, alpha, DURATION_LAYOUT_ALPHA);
    TweenAlpha(*layoutClassicAmerican, alpha, DURATION_LAYOUT_ALPHA);
}

void TableDimmer::Set(float alpha) {
    for (Object* layout : {layoutClassicEuropean.Get(), layoutClassicAmerican.Get()}) {
        // A fade still running would overwrite the alpha set here.
        Tweens::Kill(*layout);
        layout->SetAlpha(alpha);
    }
}

} // namespace Quorvel::Casino::RouletteTable
