#pragma once

#include "engine/scene/object.h"

#include <array>
#include <string_view>
#include <vector>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// One row of the list.
class LeaderboardsPlayer : public Component {
public:
    WIRED(Label, orderNumber);
    /// First, second, third, any later place.
    std::array<Ref<Object>, 4> orderBg;
    std::vector<Ref<Object>> avatar;
    /// The player's own avatar, as worn, in place of a picture on the player's row.
    Ref<Object> avatarYou;
    WIRED(Object, rankUp);
    WIRED(Label, rankUpValue);
    WIRED(Object, rankDown);
    WIRED(Label, rankDownValue);
    WIRED(Label, playersName);
    WIRED(Label, nameYou);
    WIRED(Label, trophiesValue);
    /// Another player's, the player's own.
    std::array<Ref<Object>, 2> bg;

    void Init(int order, int avatarId, int rankValue, std::string_view name, int trophies, bool isPlayer);

private:
    void SetOrder(int number);
    void SetAvatar(int id);
    void SetRank(int value);
    void SetName(std::string_view name, bool isPlayer);
    void SetTrophies(int trophies);
    void SetBg(bool isPlayer);
};

} // namespace Quorvel::Casino
