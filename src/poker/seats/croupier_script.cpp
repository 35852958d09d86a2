/*
 * Plays the animations of the dealer's hands and tells how long each of them lasts.
 * PlayHandsAnimation and GetAnimationDuration choose a throw through the same DealAnimation, so
 * the time reported belongs to the movement played. A movement that plays once passes into a
 * looping idle, and IsAnimationReadyForDeal later reads the name of the current animation to tell
 * whether the deck is in the hands. The skeleton's events lead only to lines on the console.
 */
#include "poker/seats/croupier_script.h"

#include "engine/base/console.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

namespace {

// The two DEAL_START_POS tables hold indices into this array, so their values must stay within 0
// to 4.
constexpr std::array<const char*, 5> DEAL{"deal_1", "deal_2", "deal_3", "deal_4", "deal_5"};
constexpr const char* IDLE_HANDS = "idle_hands";
constexpr const char* IDLE_DEAL = "idle_deal";
constexpr const char* LIFT = "lift";
constexpr const char* PLACE = "place";
constexpr const char* SHUFFLE = "shuffle";
constexpr const char* DISCARD = "discard";
constexpr const char* DISCARD_2 = "discard_2";
/// The hands slide in over the table's edge.
constexpr float SHOW_DURATION = 0.3f;
// Indexed by the number of a CardsSkin, so the order here must follow that enum.
constexpr std::array<const char*, 6> SKINS{"default", "basic", "london", "dubai", "montecarlo", "vegas"};

// A valid seat wins over a board slot. Seat 3 has start position 4 and gives "deal_5"; with no
// seat, board slot 2 has position 2 and gives "deal_3". An index of −1 or one past the table
// counts as none, and with neither the result is null, which both callers check.
const char* DealAnimation(int playerId, int communityId) {
    if (playerId >= 0 && playerId < int(CroupierScript::DEAL_START_POS_FOR_PLAYER.size()))
        return DEAL[CroupierScript::DEAL_START_POS_FOR_PLAYER[playerId]];
    if (communityId >= 0 && communityId < int(CroupierScript::DEAL_START_POS_FOR_COMMUNITY.size()))
        return DEAL[CroupierScript::DEAL_START_POS_FOR_COMMUNITY[communityId]];
    return nullptr;
}

} // namespace

void CroupierScript::Awake() {
    animationHands->onEvent.Connect(*this, &CroupierScript::HandleEvent);
    animationHands->Play(IDLE_HANDS, true);
}

void CroupierScript::ShowCroupier() {
    Object& hands = animationHands->Owner();
    // The height the hands have now is where the slide ends, so they must be at rest when this is
    // called.
    const float rest = hands.AnchoredPosition().y;
    hands.SetAnchoredY(rest + 260).SetAlpha(0);
    TweenAnchoredMoveY(hands, rest, SHOW_DURATION);
    TweenAlpha(hands, 1, SHOW_DURATION);
}

void CroupierScript::SetHandsAnimationSkin(CardsSkin skin) {
    // A number outside the enum takes the nearest skin instead of reading past the array: 9
    // becomes 5, "vegas".
    animationHands->SetSkin(SKINS[std::clamp(int(skin), 0, int(SKINS.size()) - 1)]);
}

void CroupierScript::PlayHandsAnimation(int id, int playerId, int communityId) {
    const char* name = IDLE_HANDS;
    bool loop = false;
    switch (id) {
    case ID_HANDS_ANIMATION_DEAL_CARD: {
        const char* deal = DealAnimation(playerId, communityId);
        name = deal ? deal : IDLE_HANDS;
        break;
    }
    case ID_HANDS_ANIMATION_DISCARD_CARD: name = DISCARD; break;
    case ID_HANDS_ANIMATION_DISCARD_CARD_2: name = DISCARD_2; break;
    case ID_HANDS_ANIMATION_LIFT_CARDS: name = LIFT; break;
    case ID_HANDS_ANIMATION_PLACE_CARDS: name = PLACE; break;
    case ID_HANDS_ANIMATION_SHUFFLE_CARDS: name = SHUFFLE; break;
    case ID_HANDS_ANIMATION_IDLE_DEAL: name = IDLE_DEAL, loop = true; break;
    default: name = IDLE_HANDS, loop = true; break;
    }
    // Set on each call, because the speed of a throw would otherwise carry over to the next
    // animation.
    animationHands->SetSpeed(id == ID_HANDS_ANIMATION_DEAL_CARD ? TIME_SCALE_DEAL : 1);
    if (loop) return animationHands->Play(name, true);
    // Once a movement is over the hands wait with the deck, or without it.
    const bool holding = name != std::string_view(PLACE);
    // Shuffling, for example, ends in "idle_deal" and placing in "idle_hands".
    // IsAnimationReadyForDeal relies on this difference.
    animationHands->PlayThenLoop(name, holding ? IDLE_DEAL : IDLE_HANDS);
}

float CroupierScript::GetAnimationDuration(AnimationType type, int playerId, int communityId) const {
    switch (type) {
    case AnimationType::DealCard: {
        const char* deal = DealAnimation(playerId, communityId);
        // Must use the same factor as the speed set in PlayHandsAnimation: a throw made one second
        // long takes 0.8 seconds. Without a throw there is nothing to wait for, hence 0.
        return deal ? animationHands->Length(deal) / TIME_SCALE_DEAL : 0;
    }
    // This and the movements below play at speed 1, so their length needs no scaling.
    case AnimationType::DiscardCard: return animationHands->Length(DISCARD);
    case AnimationType::DiscardCard2: return animationHands->Length(DISCARD_2);
    case AnimationType::LiftCards: return animationHands->Length(LIFT);
    case AnimationType::PlaceCards: return animationHands->Length(PLACE);
    case AnimationType::ShuffleCards: return animationHands->Length(SHUFFLE);
    case AnimationType::None: return 0;
    }
    return 0;
}

bool CroupierScript::IsAnimationReadyForDeal() const {
    const std::string& current = animationHands->CurrentAnimation();
    // Lifting, shuffling, discarding and throwing count as ready too, not just the idle with the
    // deck. An empty name means that no animation is current.
    return current != PLACE && current != IDLE_HANDS && !current.empty();
}

void CroupierScript::HandleEvent(const std::string& event) {
    // Only told, never waited for: the table paces itself by the animations' lengths.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> MOVES{
        {{IDLE_HANDS, "Idle hands"},
         {IDLE_DEAL, "Idle deal"},
         {LIFT, "Lift cards"},
         {PLACE, "Place cards"},
         {SHUFFLE, "Shuffle cards"},
         {DISCARD, "Discard card"},
         {DISCARD_2, "Discard card 2"}}};
    // Events are matched by the names of the animations; one that is neither here nor among the
    // throws is passed over in silence.
    for (const auto& [name, line] : MOVES)
        if (event == name) return Console::Line("{}", line);
    for (size_t deal = 0; deal < DEAL.size(); ++deal)
        if (event == DEAL[deal]) return Console::Line("Deal card {}", deal + 1);
}

} // namespace Quorvel::Casino::Poker
