/*
 * Fills one leaderboard row from plain values: `Init` hands each to a setter, which writes a label
 * or switches objects on and off. The row keeps no state beyond those scene objects, so it can be
 * filled again for someone else.
 */
#include "events/leaderboards/leaderboards_player.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

void LeaderboardsPlayer::Init(int order, int avatarId, int rankValue, std::string_view name, int trophies,
                              bool isPlayer) {
    SetOrder(order);
    // No picture has index -1, so the player's row shows `avatarYou` alone; without an `avatarYou`
    // it falls back to the numbered picture.
    SetAvatar(isPlayer && avatarYou ? -1 : avatarId);
    if (avatarYou) avatarYou->SetActive(isPlayer);
    SetRank(rankValue);
    SetName(name, isPlayer);
    SetTrophies(trophies);
    SetBg(isPlayer);
}

void LeaderboardsPlayer::SetOrder(int number) {
    orderNumber->SetText(std::to_string(number) + ".");
    // Place 2 lights background 1, while place 57 gives 56, which is clamped to 3, the shared
    // background.
    for (int i = 0; i < 4; ++i) orderBg[i]->SetActive(i == std::clamp(number - 1, 0, 3));
}

void LeaderboardsPlayer::SetAvatar(int id) {
    for (int i = 0; i < std::ssize(avatar); ++i) avatar[i]->SetActive(i == id);
}

void LeaderboardsPlayer::SetRank(int value) {
    // Zero hides both arrows; -3 shows the down arrow with "3".
    rankUp->SetActive(value > 0);
    rankDown->SetActive(value < 0);
    if (value > 0) rankUpValue->SetText(std::to_string(value));
    if (value < 0) rankDownValue->SetText(std::to_string(-value));
}

void LeaderboardsPlayer::SetName(std::string_view name, bool isPlayer) {
    playersName->SetText(std::string(name));
    nameYou->Owner().SetActive(isPlayer);
    if (isPlayer) nameYou->SetText("(" + Localize("you") + ")");
}

void LeaderboardsPlayer::SetTrophies(int trophies) {
    trophiesValue->SetText(Format::GetMoney(trophies));
}

void LeaderboardsPlayer::SetBg(bool isPlayer) {
    bg[0]->SetActive(!isPlayer);
    bg[1]->SetActive(isPlayer);
}

} // namespace Quorvel::Casino
