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

/// The slots' row holds a card for each machine, this far apart, of which so many fit the screen at 16:9, centred; the
/// others wait to their right until the row is dragged.
inline constexpr float SLOT_CARD_PITCH = 940;
inline constexpr int SLOT_CARDS_SHOWN = 3;
constexpr float SlotCardX(int machine, int machines) {
    const int shown = machines < SLOT_CARDS_SHOWN ? machines : SLOT_CARDS_SHOWN;
    return SLOT_CARD_PITCH * (float(machine) - float(shown - 1) / 2);
}
constexpr StripLimits GetSlotsLimits(int machines) {
    return {0, machines > SLOT_CARDS_SHOWN ? -SLOT_CARD_PITCH * float(machines - SLOT_CARDS_SHOWN) : 0};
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
