/*
 * Keeps one of the casino buttons on the offline poker card chosen and shows that choice by
 * brightness and name, starting from the last casino if the last game was poker there and from
 * button 0 otherwise.
 */
#include "lobby/offline/offline_casinos_script.h"

#include "core/flow/loading_parameters.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/names.h"

namespace Quorvel::Casino {

void OfflineCasinosScript::Start() {
    const auto last = std::ranges::find(CASINO_OF_BUTTON, LoadingParameters::activeGameCasino);
    if (LoadingParameters::activeGame == GamesDefs::ID_GAME_POKER && last != CASINO_OF_BUTTON.end())
        m_selected = int(last - CASINO_OF_BUTTON.begin());
    Show();
}

void OfflineCasinosScript::SelectCasino(int id) {
    // While the card's overlay is up, clicks change nothing; a second click on the chosen button
    // makes no sound either.
    if (pokerCardOverlay->IsActiveSelf() || id == m_selected) return;
    m_selected = id;
    Show();
    game->PlaySoundClick();
}

void OfflineCasinosScript::Show() {
    for (int id = 0; const Ref<Object>& button : casinoBtn) button->SetAlpha(id++ == m_selected ? 1 : 0.5f);
    casinoName->SetKey(Lobby::CASINOS[GetSelectedCasino()].Key());
}

} // namespace Quorvel::Casino
