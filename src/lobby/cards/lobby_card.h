#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

class LobbyController;

/// A card in one of the games' rows, for a casino or a slot machine. It can be locked, glow and be turned over.
/// `AddCardFaces` builds and sets its parts.
class LobbyCard : public Component {
public:
    static constexpr float CHANGE_SIDE_DURATION = 0.2f;

    WIRED(LobbyController, game);
    WIRED(Object, frontSide);
    WIRED(Object, backSide);
    WIRED(Object, glow);
    /// The parts of the front that show only while the card is open, and only while it is locked.
    WIRED(Object, frontSideBg);
    WIRED(Object, frontSideBgLocked);
    /// Dims a card at the edge of its row.
    Ref<Object> overlay;

    /// Locks or unlocks the card by the player's chips, and renews its glow.
    virtual void CheckTotalForEntry() = 0;

    /// A locked card never glows.
    void SetGlow(bool active);
    void SetOverlay(bool active);
    bool IsLocked() const;
    bool IsRotating() const { return rotateCardFlag; }

    /// Turns to the back, if the front is up.
    virtual void PressedBtnInfo();
    /// Turns to the front, if the back is up.
    void PressedBtnCloseInfo();

protected:
    void SetLocked(bool locked);
    bool IsFrontUp() const;

private:
    Routine ShowBackSideCoroutine() { return FlipCoroutine(true); }
    Routine ShowFrontSideCoroutine();
    Routine FlipCoroutine(bool toBack);

    RoutineHandle m_closing;
    bool rotateCardFlag = false;
};

} // namespace Quorvel::Casino
