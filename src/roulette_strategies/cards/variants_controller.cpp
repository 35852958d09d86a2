/*
 * Shows a card's variant choice from the player's record and writes new choices back to it.
 * Enabling, picking a variant and redrawing numbers all end in `ShowMarks`, which rebuilds the
 * markers from the record, so the record has to change first.
 */
#include "roulette_strategies/cards/variants_controller.h"

#include "core/records/roulette_player_data.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "kit/faced_button.h"
#include "roulette/round_part.h"
#include "roulette_strategies/rules/strategies_defs.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

void VariantsController::OnEnable() {
    for (int i = 0; i < int(btns.size()); ++i) {
        // With a count of 4, buttons 0 to 3 show and 4 and 5 are hidden.
        btns[i]->Owner().SetActive(i < STRATEGY_VARIANTS_COUNT[strategyId]);
        btnsActive[i]->SetActive(i == Record().strategyVariant[strategyId]);
    }
    btnRandomize->SetActive(IsStrategy(strategyId) && Kind(strategyId).drawn != DrawnNumbers::None);
    SetPlan();
}

void VariantsController::SetPlan() {
    const bool american = Record().americanRoulette;
    plans[0]->SetActive(!american);
    plans[1]->SetActive(american);
    ShowVariant(Record().strategyVariant[strategyId]);
}

void VariantsController::SetVariant(int id) {
    RoulettePlayerData& record = Record();
    // The variant already chosen, or an id out of range, causes neither sound nor save.
    if (id == record.strategyVariant[strategyId] || id < 0 || id >= STRATEGY_VARIANTS_COUNT[strategyId]) return;
    onClick.Raise();
    record.strategyVariant[strategyId] = id;
    Roulette::Save();
    for (int i = 0; i < int(btnsActive.size()); ++i) btnsActive[i]->SetActive(i == id);
    ShowVariant(id);
}

// The argument goes unused: drawing and marking read the stored variant, so `SetVariant` must
// store the id before calling this.
void VariantsController::ShowVariant(int) {
    // The first sight of a variant whose numbers were never drawn draws them.
    if (DrawIfUnset(Record(), strategyId, Random::Shared())) Roulette::Save();
    ShowMarks();
}

void VariantsController::ShowMarks() {
    const RoulettePlayerData& record = Record();
    const int plan = record.americanRoulette ? 1 : 0;
    // Both plans are cleared, or marks of the previous variant or table would stay lit.
    for (auto& table : positions)
        for (const Ref<Object>& marker : table)
            if (marker) marker->SetActive(false);
    for (const PlanMark& mark : VariantMarks(record, strategyId, record.strategyVariant[strategyId])) {
        const Ref<Object>& marker = positions[plan][mark.planId];
        // Alpha is set each time because a marker may still be at 0.5 from a drawn number.
        if (marker) marker->SetActive(true).SetAlpha(mark.drawn ? 0.5f : 1);
    }
}

void VariantsController::PressedBtnRandomize() {
    if (!Randomize(Record(), strategyId, Random::Shared())) return;
    Roulette::Save();
    RestartRoutine(&VariantsController::AnimateRandomizeIconCoroutine);
    ShowMarks();
}

Routine VariantsController::AnimateRandomizeIconCoroutine() {
    onRandomize.Raise();
    btnRandomizeIcon->SetRotation(0);
    TweenRotationBy(*btnRandomizeIcon, -360, 0.5f);
    // This wait equals the tween's duration; change the two together.
    co_await Seconds(0.5f);
    btnRandomizeIcon->SetRotation(0);
}

} // namespace Quorvel::Casino::RouletteStrategies
