/*
 * Turns the balance text and its chip icon red for a tenth of a second, then restores the colours
 * they had.
 */
#include "roulette_table/table/balance_warning.h"

#include "engine/ui/graphic.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr Color RED_COLOR = Color::Hex(0xbd301b);
constexpr float DURATION_FLASH = 0.1f;

} // namespace

void BalanceWarning::NoChipsInTotalWarning() {
    // A second call during a flash would capture red as the colour to restore, and the balance
    // would stay red.
    if (std::exchange(m_flashing, true)) return;
    Invoke(DURATION_FLASH, [this, text = totalValue->GetColor(), icon = totalChipIcon->GetColor()] {
        totalValue->SetColor(text);
        totalChipIcon->SetColor(icon);
        m_flashing = false;
    });
    totalValue->SetColor(RED_COLOR);
    totalChipIcon->SetColor(RED_COLOR);
}

} // namespace Quorvel::Casino::RouletteTable
