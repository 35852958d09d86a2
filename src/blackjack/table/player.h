#pragma once

#include "blackjack/table/controls/multihand_animated_btn.h"
#include "blackjack/table/pieces/hand.h"
#include "kit/buttons.h"

#include <optional>

namespace Quorvel::Casino::Blackjack {

/// A place at the table: one of the three seats, or the dealer.
class PlayerBlackjack : public Component {
public:
    enum class Types { Human, AI, Dealer };

    int id = 0;
    Types type = Types::Human;
    WIRED(HandBlackjack, LeftHand);
    WIRED(BetFieldBlackjack, LeftBetField);
    Ref<HandBlackjack> RightHand;
    Ref<BetFieldBlackjack> RightBetField;
    Ref<BetFieldBlackjack> insuranceBetField;
    WIRED(Object, left);
    Ref<Object> right;
    /// The seat's plate under its one hand, and the ring that the left hand takes in its place after a split.
    Ref<Object> plate;
    Ref<Object> leftRing;
    /// How far each hand of a split moves from the seat's middle, and the height its cards then lie at in their slot
    /// (0 keeps the height they had).
    float splitOffset = CARD_WIDTH * 0.95f;
    float splitHandY = 0;
    Ref<Label> textName;
    Ref<Label> betText;
    Ref<Object> bet;
    Ref<Label> totalText;
    Ref<Object> total;
    /// Where a computer player's chips come from and go to.
    Ref<Object> chipRack;
    // The seat choice.
    Ref<FacedButton> seatButton;
    Ref<MultihandAnimatedBtn> animatedBtn;
    MultihandAnimatedBtn::Type shownFace = MultihandAnimatedBtn::Type::Add;
    /// Shows that face on the seat button; a shown button morphs to it.
    void SetSeatFace(MultihandAnimatedBtn::Type face);
    Ref<Object> seatBubble;
    float betCheerPercentage = 0.5f;

    /// The seat's part of the round's record, which the table binds; the dealer has none.
    const SeatState* state = nullptr;
    Ref<HandBlackjack> ActiveHand;
    bool Timeout = false;
    bool Ready = false;
    bool CanSplit() const { return state && state->canSplit; }
    bool HasSplit() const { return state && state->split; }
    bool Insured() const { return state && state->insured; }
    int aiBetTableRow = 0;

    bool IsHuman() const { return type == Types::Human; }
    bool IsAI() const { return type == Types::AI; }
    std::int64_t Money() const;
    void SetMoney(std::int64_t money);
    void AddMoney(std::int64_t value);
    /// Where the seat's own chips come from and go to.
    const Object& Rack() const;

    void SetOn(bool on);
    void HideTotal();
    void SetTextName(const std::string& value, int number);
    void BetChanged();
    void CheckBetSet();
    std::string BetLabelText() const;
    void Clear();
    void StartBetAnimation();
    void StopBetAnimation();
    /// Slides the two hand slots apart for a split, or together again.
    Routine SlideSlots(bool apart);

private:
    void Start() override;
    Routine PulseCoroutine();
    void FadeLabel(Object& label, bool shown, bool instant);

    std::optional<float> restHandY;
    bool cheerSoundPlayed = false;
    bool animatedBet = false;
};

} // namespace Quorvel::Casino::Blackjack
