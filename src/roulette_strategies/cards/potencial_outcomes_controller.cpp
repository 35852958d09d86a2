#include "roulette_strategies/cards/potencial_outcomes_controller.h"

#include "core/records/roulette_player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/palette.h"
#include "roulette/round_part.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"

namespace Quorvel::Casino::RouletteStrategies {

namespace {

constexpr Color INFO_TEXT_RED{0.608f, 0.243f, 0.078f, 1};

} // namespace

void PotencialOutcomesController::Update() {
    if (std::exchange(updateOutcomesFlag, false)) Set();
}

void PotencialOutcomesController::Set() {
    // 1. The sample rounds with the card's settings.
    const RoulettePlayerData& record = Roulette::Record();
    const int length = StrategiesDefs::IsSequenceStrategy(strategyId) ? SequenceLengthSetting(record, strategyId) : 0;
    const Outcomes outcomes = PotentialOutcomes(strategyId, record.strategyMinBet[strategyId],
                                                record.strategyRoundsCount[strategyId], length, Roulette::Total());
    potencialOutcomesCount = outcomes.count;
    // 2. A tile for each round shown: its stake, whether it won, and the backdrop of its place in the row.
    for (int i = 0; i < MAX_POTENCIAL_OUTCOMES; ++i) {
        Spin& spin = potencialOutcomes[i];
        spin.root->SetActive(i < outcomes.count);
        if (i >= outcomes.count) continue;
        const bool won = DEFAULT_POTENCIAL_OUTCOMES_ORDER[i] < OUTCOMES_ID_LOSE;
        spin.value->SetText(OutcomeShortValue(outcomes.stakes[i]));
        spin.info->SetText(won ? "WIN" : "LOSE");
        const auto tinted = [](const Label& label, Color color) {
            TextStyle style = label.Style();
            style.color = color;
            return style;
        };
        // A lost spin is drawn light, so its texts are dark.
        spin.info->SetStyle(tinted(*spin.info, won ? Palette::IVORY : INFO_TEXT_RED));
        spin.value->SetStyle(tinted(*spin.value, won ? Palette::IVORY : Palette::NIGHT));
        spin.bg->SetSprite("roulette_strategies/" + OutcomeBackground(i, outcomes.count));
    }
    // 3. With no round to show, a line says why: too few chips, or no rounds set.
    const bool nothing = outcomes.count <= 0;
    textExampleOfOutcomes->SetActive(!nothing);
    const bool poor = Roulette::Total() < StrategiesDefs::STRATEGY_MIN_BET[strategyId];
    infoTexts[0]->SetActive(nothing && poor);
    infoTexts[1]->SetActive(nothing && !poor);
}

} // namespace Quorvel::Casino::RouletteStrategies
