#pragma once

#include "blackjack/rules/shoe.h"
#include "blackjack/table/pieces/hand.h"
#include "blackjack/table/tutorial_hand.h"

#include <array>

namespace Quorvel {
class AudioSource;
}

namespace Quorvel::Casino::Blackjack {

/// Makes every card once, deals from the shoe, discards to the tray, and shuffles and cuts a new shoe.
class CardHandlerBlackjack : public Component {
public:
    WIRED(Object, cards);     // Holds each card while it is neither in a hand nor in a holder.
    WIRED(Object, shoeField); // The shoe's cards.
    WIRED(Object, outside);   // Where a drawn card first goes.
    WIRED(Object, trayField); // The tray's cards.
    WIRED(Object, spread);    // The cut's stage.
    WIRED(Object, cardsLeft); // The two piles of a gathered shoe, on the stage.
    WIRED(Object, cardsRight);
    /// Where the piles meet to shuffle: the left's x and the right's.
    std::array<float, 2> cardsShufflePositions{-150, 150};
    WIRED(Image, overlay);
    WIRED(Image, trayShadow);
    WIRED(TutorialHandBlackjack, tutorialHand);
    /// The shuffle's sound, which stops while the piles move together.
    WIRED(AudioSource, shuffleSoundPlayer);
    Template cardTemplate;
    int numberOfDecks = 4;
    int maxCardsToCut = 20;
    std::string cutCardTutorialID = "info_cut_card";

    Shoe& GetShoe() { return shoe; }
    bool NeedsShuffle() const { return shoe.NeedsShuffle(); }
    /// Gathers, shuffles and lets the player cut.
    Routine PrepareCards();
    /// The next card, in `drawn`.
    Routine RequestCardFromShoe();
    CardBlackjack* drawn = nullptr;
    Routine DiscardCardToTray(CardBlackjack& card);
    void PlaceAtBeginning(const std::vector<int>& values) {
        shoe.PlaceAtBeginning(values);
        LayOutShoe(false);
    }
    int GetShoeCardCount() const { return int(shoe.Cards().size()); }
    int GetTrayCardCount() const { return int(shoe.Tray().size()); }
    int GetCutCardPosition() const { return shoe.CutCardPosition(); }
    CardBlackjack& Card(int id) { return *views[std::size_t(id)]; }
    /// Counts the cards in the shoe, the tray, the hands and out; each must be in exactly one place.
    bool EveryCardInOnePlace() const;
    /// The player's drop of the cut card on spread card `k`, or the automatic cut.
    void CutCardPlaced(int k);
    bool IsCutting() const { return cutting; }
    CardBlackjack* CutCardView() { return views.empty() ? nullptr : views.back().Get(); }
    /// How often a game ran the shoe dry and it was refilled from the tray.
    int Refills() const { return refills; }

private:
    void Awake() override;
    void LayOutShoe(bool animate);
    Vec2 ShoePlace(int index) const;
    Vec2 TrayPlace(int index) const;
    void UpdateShadow();
    /// Gathers the cards into the two piles and riffles them back into one stack on the stage.
    Routine ShuffleAnimation(const std::vector<int>& stack);
    /// Moves a pile's cards, one a step, onto the stack in the middle of the table.
    Routine ReturnPile(Object& pile, Object& stage);
    Routine RefillFromTray(int drawnCard);
    Routine CutCoroutine(std::vector<int> stack);
    Routine CutHintCoroutine();
    void CutCardDragged(Vec2 world);
    void CutCardDropped();

    Shoe shoe{4};
    std::vector<Ref<CardBlackjack>> views;
    std::vector<Ref<CardBlackjack>> targets;
    int chosenTarget = -1;
    int overlapped = -1;
    bool cutting = false;
    bool dragged = false;
    bool dragEnabled = false;
    bool autoCut = false;
    int refills = 0;
};

} // namespace Quorvel::Casino::Blackjack
