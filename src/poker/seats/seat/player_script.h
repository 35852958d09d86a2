#pragma once

#include "engine/base/signal.h"
#include "poker/seats/seat/bet_pile.h"
#include "poker/seats/seat/seat_countdown.h"
#include "poker/seats/seat/seat_warnings.h"
#include "poker/table/table_layout.h"

namespace Quorvel::Casino {
class AvatarView;
}

namespace Quorvel::Casino::Poker {

class ZzzScript;

/// Where a seat's things lie, measured from the seat.
struct SeatPlaces {
    std::array<Layout::Pose, 4> shownCards;
    std::array<Layout::Pose, PokerDefs::HOLE_CARDS> hiddenCards;
    Vec2 bet{0, 0};
    Vec2 gameChip{0, 0};
    Vec2 playersOrder{0, 0};
    Vec2 totalMain{0, 0};
};

/// One seat as it is seen. The amounts that it is given are whole stacks and bets, and its positions are the table's.
class PlayerScript : public Component {
public:
    enum class ActionType { None, Check, Fold, Waiting };

    static constexpr float DURATION_ACTION_SHOW = 0.25f;
    static constexpr float DURATION_ACTION_HIDE = 0.1f;
    static constexpr float DURATION_DARK_EFFECT = 0.35f;

    explicit PlayerScript(int seat) : id(seat) {}

    WIRED(Label, playersName);
    WIRED(AvatarView, scriptGameAvatar);
    WIRED(CountingAmount, totalValueText);
    WIRED(BetPile, betMain);
    WIRED(SeatWarnings, warnings);
    WIRED(Object, actionInfoMain);
    WIRED(Label, textAction);
    WIRED(Object, waitingInfo);
    WIRED(WaitingCounterScript, waitingCounter);
    WIRED(Object, darkEffect);
    // The player's own seat alone has these.
    Ref<Object> emoticonBtn;
    Ref<SeatCountdown> outOfChips;
    Ref<SeatCountdown> awayFromKeyboard;
    Ref<ZzzScript> awayFromKeyboardZzz;
    SeatPlaces places;

    /// An overlay's time has run out, and the seat is fading.
    Signal<> onCountdownEnded;
    /// The player is back from being away.
    Signal<> onReturned;

    /// A seat with no bet, bubble, warning or overlay.
    void Init(int64_t total, bool newTable);
    const std::string& GetName() const { return playersName->Text(); }
    Color GetNameColor() const { return playersName->GetColor(); }
    Object& EmojiButton() const { return *emoticonBtn; }

    int64_t GetTotal() const { return totalValueText->Value(); }
    int64_t GetBet() const { return betMain->Bet(); }
    void SetTotal(int64_t total) { totalValueText->Set(total); }
    void UpdateTotal(int64_t total) { totalValueText->CountTo(total); }
    void BetChips(int64_t bet, int64_t total);
    void BetChipsAfterLoadGame(int64_t bet);
    void MoveBetToPot(Vec2 pot) { betMain->MoveToPot(pot - Owner().LocalPosition()); }

    /// Darkens a seat that is out of the hand.
    void HidePlayer();
    void ShowPlayer();
    void ShowAction(ActionType action);
    void HideAction();
    void HideWaitingInfoText();
    /// Starts or hides the turn's ring.
    void SetActivePlayer(bool active);
    bool IsWaitingCounterActive() const { return waitingCounter->Owner().IsActiveSelf(); }
    bool IsWaitingCounterEnd() const { return IsWaitingCounterActive() && waitingCounter->IsStateEnd(); }

    /// Past the last place, each of these gives the last.
    Layout::Pose GetIntroCardPose(int round = 0) const { return GetShownCardPose(round); }
    Layout::Pose GetShownCardPose(int index) const { return PoseAt(places.shownCards, index); }
    Layout::Pose GetHiddenCardPose(int index) const { return PoseAt(places.hiddenCards, index); }
    /// There is room for a second chip towards the middle of the table.
    Vec2 GetGameChipPosition() const { return Owner().LocalPosition() + places.gameChip; }
    Vec2 GetPlayersOrderPosition() const { return Owner().LocalPosition() + places.playersOrder; }
    Vec2 GetTotalMainPos() const { return Owner().LocalPosition() + places.totalMain; }
    bool IsBetOnRightSide() const { return id < 3; }

    void ShowOutOfChips();
    void HideOutOfChipsForced() { outOfChips->HideForced(); }
    bool IsOutOfChips() const { return outOfChips && outOfChips->IsShown(); }
    void ShowAwayFromKeyboard();
    void HideAwayFromKeyboard();
    bool IsAFK() const { return awayFromKeyboard && awayFromKeyboard->IsShown(); }
    void PressedBtnReturnToKeyboard();

private:
    Layout::Pose PoseAt(std::span<const Layout::Pose> poses, int index) const;
    void SetAvatar(bool newTable);

    int id;
};

} // namespace Quorvel::Casino::Poker
