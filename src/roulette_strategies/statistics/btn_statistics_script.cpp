/*
 * Switches the glow and the gold icon together and ignores the request while the button is not
 * interactable. Without a button nothing blocks the switch, and the glow alone tells whether it is
 * lit.
 */
#include "roulette_strategies/statistics/btn_statistics_script.h"

#include "engine/ui/button.h"

namespace Quorvel::Casino::RouletteStrategies {

void BtnStatisticsScript::Start() {
    btn = Owner().Find<Button>();
    objLight->SetActive(false);
    objIconActive->SetActive(false);
}

void BtnStatisticsScript::SetActive() {
    Show(true);
}

void BtnStatisticsScript::SetInactive() {
    Show(false);
}

bool BtnStatisticsScript::IsLit() const {
    return objLight->IsActiveSelf();
}

void BtnStatisticsScript::Show(bool shown) {
    if (btn && !btn->IsInteractable()) return;
    objLight->SetActive(shown);
    objIconActive->SetActive(shown);
}

} // namespace Quorvel::Casino::RouletteStrategies
