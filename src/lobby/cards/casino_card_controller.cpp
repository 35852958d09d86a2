/*
 * Runs one casino's card in the lobby: fills in its figures, locks it or opens it, and starts the
 * game from it. The facts are looked up once in the constructor, and `Start` writes them to the
 * labels and then settles the lock and the glow. Presses on the card are ignored while its front
 * is not up. The back is filled each time it is asked for, since the player's choices can change
 * in between.
 */
#include "lobby/cards/casino_card_controller.h"

#include "core/services/challenge_hooks.h"
#include "core/util/format.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/rules/table_choice.h"
#include "lobby/tutorials.h"

namespace Quorvel::Casino {

// `m_facts` is a lookup by the two ids, made once; the methods below rely on it.
CasinoCardController::CasinoCardController(int gameId, int casinoId)
    : m_gameId(gameId), m_casinoId(casinoId), m_facts(Lobby::FactsOf(gameId, casinoId)) {}

void CasinoCardController::Start() {
    // Only a multiplayer card has its figures written; for others the labels in `InitValues` are
    // not touched.
    if (m_facts.multiplayer) InitValues();
    CheckTotalForEntryToCasino();
}

void CasinoCardController::InitValues() {
    const std::string spins = fmt::format("{} spins", m_facts.playtime);
    const std::string minutes = fmt::format("(~{} minutes)", m_facts.playtime);
    buyInPaidValue->SetText(Format::GetMoney(m_facts.buyIn));
    infoTotalValue->SetText(Format::GetMoney(m_facts.buyIn));
    playtimeSpinsValue->SetText(spins);
    playtimeInfoSpinsValue->SetText(spins);
    playtimeMinutesValue->SetText(minutes);
    playtimeInfoMinutesValue->SetText(minutes);
    minimumBetValue->SetText(Format::GetMoney(m_facts.minBet));
    maximumBetValue->SetText(Format::GetMoney(m_facts.maxBet));
    activePlayersCountValue->SetText(std::to_string(m_facts.activePlayers));
    // Runs over the trophy labels, so `rewardValue` and both lists in the facts need at least as
    // many places.
    for (std::size_t place = 0; place < trophyValue.size(); ++place) {
        trophyValue[place]->SetText(std::to_string(m_facts.trophies[place]));
        rewardValue[place]->SetText(GamesDefs::GetRewardString(m_facts.rewards[place]));
    }
}

// Reads the player's total and the tutorial's state at the time of the call, so a later change
// shows on the card only when this runs again.
void CasinoCardController::CheckTotalForEntryToCasino() {
    const Lobby::Entry entry = Lobby::EntryTo(m_facts, The::Data().total, Lobby::IsTutorialPending(m_gameId));
    SetLocked(entry != Lobby::Entry::Open);
    // Any entry other than `Open` and `TooFewChips` is explained as a missing tutorial. An open
    // card leaves the reason's text as it was.
    if (IsLocked()) lockReason->SetKey(entry == Lobby::Entry::TooFewChips ? "lobby_need_chips" : "lobby_need_tutorial");
    InitGlow();
}

void CasinoCardController::InitGlow() {
    SetGlow(Lobby::IsSpecialOffer(m_gameId, m_casinoId));
}

void CasinoCardController::PressedBtnPlay() {
    // Drops presses while the card is turned over or the game is already changing screens, so that
    // a second press cannot start another entry.
    if (!IsFrontUp() || game->IsInTransition()) return;
    Console::Line("PLAY> gameId: {}, casinoId: {}", m_gameId, m_casinoId);
    game->PressedCasinoBtnPlay(m_gameId, m_casinoId);
    ChallengeHooks::PlayGame(m_gameId);
}

void CasinoCardController::ShowBack(bool settings) {
    // A press during the turn would otherwise swap the contents of the back while it is coming
    // into view.
    if (!IsFrontUp() || IsRotating()) return;
    if (!m_facts.multiplayer) {
        const PlayerData& data = The::Data();
        // The info and the settings share the back, so exactly one of them is made active.
        backSideInfo->SetActive(!settings);
        backSideSettings->SetActive(settings);
        // The chosen value is an index into the game's list of player counts, not the count
        // itself: with choices of 2, 4 and 6, index 1 shows "4".
        settingsPlayersValue->SetText(
            std::to_string(Lobby::PlayerChoices(m_gameId)[Lobby::ChosenPlayersIndex(data, m_gameId)]));
        // The table's label is optional, and a card without it skips this.
        if (settingsTableValue)
            settingsTableValue->SetKey(data.casinoOfflineRouletteEuropeanTable ? "lobby_european" : "lobby_american");
    }
    // Passed on to the base class last, once the back has its contents.
    LobbyCard::PressedBtnInfo();
}

} // namespace Quorvel::Casino
