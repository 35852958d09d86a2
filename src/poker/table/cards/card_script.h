#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "poker/table/rules/deck.h"
#include "poker/table/table_layout.h"

namespace Quorvel::Casino::Poker {

/// One playing card and its movements. Positions are the table's.
class CardScript : public Component {
public:
    /// Rises out of the row and turns over, and holds the picture and its overlays.
    WIRED(Object, body);
    WIRED(Image, picture);
    WIRED(Object, cardLight);
    WIRED(Object, shadow);
    WIRED(Object, darkEffect);
    Sprite front;
    Sprite back;
    /// Where it is seen to lie, which may lag behind the record.
    Placement placement = Placement::CardsStack;

    /// Ends every movement and lays the card there at once, without a light. A place beside a seat (`beside`, whose
    /// own place the pose's position includes) stays beside it: see `FollowSeat`.
    void Init(Layout::Pose pose, float scale, bool shown, bool dark, const Object* beside = nullptr);
    /// Slides and turns to a place, above its shadow.
    void SetPosition(Layout::Pose pose, float scale, float duration, const Object* beside = nullptr);
    /// Where a change of the screen's shape moved the seat that the card lies beside, the card lies beside it there,
    /// or goes on to it there from where its slide began.
    void FollowSeat();

    void ShowCard();
    void HideCard();
    /// Turns the face up in the middle of a flight of that length.
    void ShowCardWhileDealCard(float flightDuration, float turnDuration);

    void ShowCardLight();
    void HideCardLight();
    /// Blinks, and then stays lit.
    void BlinkCardLight(bool initialDraw, int count);
    void ShowDarkEffect();
    void HideDarkEffect();
    void ShiftCardUp();
    void ShiftCardDown();

private:
    static constexpr float DURATION_CARD_LIGHT_INIT = 0.75f;
    static constexpr float DURATION_CARD_LIGHT = 0.5f;
    static constexpr float DURATION_DARK_EFFECT = 0.25f;
    static constexpr float DURATION_CARD_LIGHT_SHOW = 0.25f;
    static constexpr float DURATION_CARD_LIGHT_HIDE = 0.25f;

    void Flip(bool shown, float delay, float duration);
    void Shift(float height, float shadowAlpha);
    Routine FlipCardCoroutine(float delay, float duration);
    Routine BlinkCardLightCoroutine(float period, int count);

    void Aim(Vec2 at, const Object* beside);

    bool isShown = false;
    // Where the card lies or slides to, and the seat it lies beside there, if any.
    Vec2 m_aim{0, 0};
    Ref<const Object> m_beside;
    Vec2 m_besideBy{0, 0};
    Tween m_move;
};

} // namespace Quorvel::Casino::Poker
