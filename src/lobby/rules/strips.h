#pragma once

namespace Quorvel::Casino {

/// How far a strip of cards can be shifted: `left` shows its left end, and is never below `right`.
struct StripLimits {
    float left = 0;
    float right = 0;

    /// 0 at the left end and 1 at the right; 0 for a strip that cannot move.
    constexpr float Share(float shift) const { return left == right ? 0 : (shift - left) / (right - left); }
    constexpr bool operator==(const StripLimits&) const = default;
};

/// Which of the shop strip's optional items are on offer.
struct ShopStripItems {
    bool specialOffer = false;
    bool dailyReward = false;
    bool firstPurchaseBonus = false;
    bool piggyBank = false;
};

namespace GamesController {
inline constexpr float GAME_ITEM_WIDTH = 340;
constexpr StripLimits GetGameLimits() {
    return {0, -GAME_ITEM_WIDTH};
}
} // namespace GamesController

namespace Lobby {

inline constexpr float SCREEN_WIDTH = 3040;
inline constexpr float SCREEN_WIDTH_SPACE = 200;

/// The range of the slack that takes up a drag beyond a strip's ends.
StripLimits GetLobbyLimits(int tab);

/// One step of a drag, negative to the left. It moves either the strip or the slack, and loses what is left over.
void DragAction(int tab, float step, StripLimits strip, float& stripShift, float& lobbyShift);

/// Which of the four layouts of the shop strip holds those items.
int ShopContainerFor(const ShopStripItems& items);

} // namespace Lobby
} // namespace Quorvel::Casino
