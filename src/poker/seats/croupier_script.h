#pragma once

#include "engine/animation/skeleton.h"

#include <array>

namespace Quorvel::Casino::Poker {

/// The dealer's hands. The lengths of their animations pace the dealing. A seat or a board slot of −1 is none.
class CroupierScript : public Component {
public:
    enum class AnimationType { None, DealCard, DiscardCard, DiscardCard2, LiftCards, PlaceCards, ShuffleCards };
    enum class CardsSkin { Default, Basic, London, Dubai, MonteCarlo, Vegas };

    static constexpr int ID_HANDS_ANIMATION_IDLE_HANDS = 0;
    static constexpr int ID_HANDS_ANIMATION_DEAL_CARD = 1;
    static constexpr int ID_HANDS_ANIMATION_DISCARD_CARD = 2;
    /// A burn from the deck that is in the hands already.
    static constexpr int ID_HANDS_ANIMATION_DISCARD_CARD_2 = 3;
    static constexpr int ID_HANDS_ANIMATION_LIFT_CARDS = 4;
    static constexpr int ID_HANDS_ANIMATION_PLACE_CARDS = 5;
    static constexpr int ID_HANDS_ANIMATION_SHUFFLE_CARDS = 6;
    static constexpr int ID_HANDS_ANIMATION_IDLE_DEAL = 7;

    /// Which of the five throws, and of `Layout::DEAL_START`, serves each seat and each slot of the board.
    static constexpr std::array DEAL_START_POS_FOR_PLAYER{2, 1, 0, 4, 3};
    static constexpr std::array DEAL_START_POS_FOR_COMMUNITY{1, 1, 2, 3, 3};
    /// The throws are played this much faster than the other animations.
    static constexpr float TIME_SCALE_DEAL = 1.25f;

    WIRED(Skeleton, animationHands);

    /// Slides the hands in over the table's edge.
    void ShowCroupier();
    void SetHandsAnimationSkin(CardsSkin skin);
    void PlayHandsAnimation(int id, int playerId = -1, int communityId = -1);
    /// As it is played, in seconds.
    float GetAnimationDuration(AnimationType type, int playerId = -1, int communityId = -1) const;
    /// Whether the hands hold the deck.
    bool IsAnimationReadyForDeal() const;

private:
    void Awake() override;
    void HandleEvent(const std::string& event);
};

} // namespace Quorvel::Casino::Poker
