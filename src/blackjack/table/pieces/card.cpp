/*
 * Chooses the sprite that a card shows and turns it over in two half flips; the fields are set
 * first, then Refresh reads them.
 */
#include "blackjack/table/pieces/card.h"

#include "blackjack/rules/hand_rules.h"
#include "core/defs/games_defs.h"
#include "engine/tween/tween.h"
#include "kit/cards.h"

namespace Quorvel::Casino::Blackjack {

void CardBlackjack::Init(int id, bool cutCard) {
    ID = id;
    Value = CardValue(id);
    CutCard = cutCard;
    Refresh();
}

void CardBlackjack::Refresh() {
    if (CutCard)
        picture->SetSprite("blackjack/cut_card");
    else
        picture->SetSprite(Visible ? CardSprite(KitCard(ID)) : CardBackSprite(GamesDefs::ID_CASINO_OFFLINE));
}

Routine CardBlackjack::Turn(bool faceUp, float seconds) {
    if (Visible == faceUp) co_return;
    co_await TweenFlip(*body, {0, 90}, seconds / 2).SetEase(Ease::Linear);
    // The side changes at 90 degrees, between the halves: a turn of 0.4 seconds swaps the sprite
    // after 0.2.
    Visible = faceUp;
    Refresh();
    co_await TweenFlip(*body, {0, 0}, seconds / 2).SetEase(Ease::Linear);
}

} // namespace Quorvel::Casino::Blackjack
