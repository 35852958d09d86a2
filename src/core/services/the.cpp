/*
 * Looks a service up through its singleton on every call and hands out a reference; the shortcuts
 * to records and saving go through the player manager.
 */
#include "core/services/the.h"

#include "core/effects/effect_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/resource_manager.h"
#include "core/services/multiplayer_manager.h"

namespace Quorvel::Casino {
namespace {

template <class T>
T& Service() {
    T* instance = T::Instance();
    // The printed signature includes `T`, so the failure names the service that was absent.
    if (!instance) FailOnEmptyRef(__PRETTY_FUNCTION__);
    return *instance;
}

} // namespace

PlayerManager& The::PlayerManager() {
    // `Casino::` is needed: inside `The` the bare name finds this function, not the class.
    return Service<Casino::PlayerManager>();
}

GameManager& The::GameManager() {
    return Service<Casino::GameManager>();
}

ResourceManager& The::ResourceManager() {
    return Service<Casino::ResourceManager>();
}

EffectManager& The::EffectManager() {
    return Service<Casino::EffectManager>();
}

MultiplayerManager& The::MultiplayerManager() {
    return Service<Casino::MultiplayerManager>();
}

PlayerData& The::Data() {
    return PlayerManager().Data;
}

Wallet The::Wallet() {
    return Casino::Wallet(Data());
}

PlayerPreferences& The::Preferences() {
    return PlayerManager().Preferences;
}

RoulettePlayerData& The::RouletteData() {
    return PlayerManager().RouletteData;
}

void The::SaveData() {
    // This only flags the records; the player manager's `Update` writes them later, after any
    // moment of play under way.
    PlayerManager().SaveData();
}

} // namespace Quorvel::Casino
