#pragma once

#include "core/records/wallet.h"
#include "core/services/player_manager.h"

namespace Quorvel::Casino {

class EffectManager;
class GameManager;
class MultiplayerManager;
class ResourceManager;

/// The services, which exist from the first frame to the last. Only a destructor needs to ask `T::Instance()`.
///
///     The::Wallet().Credit(Currency::Chips, reward, "daily reward");
///     The::SaveData();
namespace The {

Casino::PlayerManager& PlayerManager();
Casino::GameManager& GameManager();
Casino::ResourceManager& ResourceManager();
Casino::EffectManager& EffectManager();
Casino::MultiplayerManager& MultiplayerManager();

// Short ways into the player manager.
PlayerData& Data();
/// The player's chips and diamonds, the only way to change them.
Casino::Wallet Wallet();
PlayerPreferences& Preferences();
RoulettePlayerData& RouletteData();
void SaveData();

} // namespace The

} // namespace Quorvel::Casino
