#include "blackjack/table/card_handler.h"

#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/table_defs.h"
#include "core/audio/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr float SHOE_SCALE = 0.62f;
constexpr float SHOE_SPACING = 0.5f; // Units between stacked cards in the shoe.
constexpr float TRAY_SPACING = 0.5f;
constexpr int TRAY_MAX_CARDS = 60;
/// Only the top of the shoe shows; the rest lies hidden in it.
constexpr int SHOE_SHOWN_CARDS = 14;
constexpr std::size_t TRAY_SHOWN_CARDS = 10;
constexpr float SPREAD_SCALE = 0.95f;
constexpr float SPREAD_SMALL = 0.12f; // Of a card's width, between locked cards.
constexpr float SPREAD_BIG = 0.42f;   // Between open cards.
constexpr float CUT_CARD_Y = 250;
constexpr float PILE_X = 330;

Random& Rng() {
    return Random::Stream("blackjack");
}

HelperBlackjack& Helper() {
    return *HelperBlackjack::Self;
}

} // namespace

void CardHandlerBlackjack::Awake() {
    // 1. Every card of the shoe is made once, the cut card last; they only move from here on.
    shoe = Shoe(numberOfDecks);
    for (int id = 0; id <= 52 * numberOfDecks; ++id) {
        Object& object = Instantiate(*cards, cardTemplate);
        object.SetName("Card" + std::to_string(id));
        CardBlackjack& card = object.Get<CardBlackjack>();
        card.Init(id, id == 52 * numberOfDecks);
        views.push_back(card);
    }
    // 2. A table opened again in this run takes up a shoe of the counts the record kept; else a new one is built.
    const BlackjackPlayerData& table = Record();
    if (!shoe.Rebuild(table.cardsInShoe, table.cardsInTray, table.cutCardPosition, Rng()))
        shoe.Build(INITIAL_CUT_SHARE, Rng());
    LayOutShoe(false);
    // 3. The cut card is dragged by the player, and the tray's cards lie in the tray.
    auto& trigger = views.back()->Owner().Add<EventTrigger>();
    trigger.onDrag.Connect(*this, [this](const PointerEvent& event) { CutCardDragged(event.position); });
    trigger.onEndDrag.Connect(*this, [this](const PointerEvent&) { CutCardDropped(); });
    for (int index = 0; index < int(shoe.Tray().size()); ++index) {
        Object& card = views[std::size_t(shoe.Tray()[std::size_t(index)])]->Owner();
        card.SetParent(*trayField, false);
        views[std::size_t(shoe.Tray()[std::size_t(index)])]->body->Child("Shadow").SetAlpha(0);
        card.At(TrayPlace(index)).SetRotation(90).SetScale(SHOE_SCALE);
        card.SetActive(index + int(TRAY_SHOWN_CARDS) >= int(shoe.Tray().size()));
    }
    UpdateShadow();
}

Vec2 CardHandlerBlackjack::ShoePlace(int index) const {
    return {SHOE_SPACING * float(index), 0};
}

Vec2 CardHandlerBlackjack::TrayPlace(int index) const {
    return {0, TRAY_SPACING * float(std::min(index, TRAY_MAX_CARDS - 1))};
}

void CardHandlerBlackjack::LayOutShoe(bool animate) {
    const auto& inShoe = shoe.Cards();
    const int count = int(inShoe.size());
    for (int index = 0; index < count; ++index) {
        CardBlackjack& card = *views[std::size_t(inShoe[std::size_t(index)])];
        Object& object = card.Owner();
        if (object.Parent() != shoeField.Get()) {
            object.SetParent(*shoeField, animate);
            card.body->Child("Shadow").SetAlpha(0);
        }
        // Every eighth card below the top shows the depth of the stack.
        const bool shown = animate || index >= count - SHOE_SHOWN_CARDS || index % 8 == 0 || card.CutCard;
        if (object.IsActiveSelf() != shown) object.SetActive(shown);
        if (object.SiblingIndex() != index) object.SetSiblingIndex(index);
        if (card.Visible) card.ShowAt(false);
        const Vec2 place = ShoePlace(count - 1 - index) + Vec2{0, card.CutCard ? 22.f : 0.f};
        if (animate) {
            TweenAnchoredMove(object, place, TIMES.cardAnimationTime + float(index) * 0.002f).SetEase(Ease::OutCubic);
            TweenScale(object, SHOE_SCALE, TIMES.cardAnimationTime);
            TweenRotation(object, 0, TIMES.cardAnimationTime);
        } else {
            object.At(place).SetScale(SHOE_SCALE).SetRotation(0);
        }
    }
}

void CardHandlerBlackjack::UpdateShadow() {
    const int n = int(shoe.Tray().size());
    trayShadow->SetAlpha(n == 0 ? 0.5f : 1 - float(n) / float(52 * numberOfDecks));
}

Routine CardHandlerBlackjack::RequestCardFromShoe() {
    drawn = nullptr;
    const bool cutWasIn = !shoe.NeedsShuffle();
    const int id = shoe.Draw(Rng());
    if (shoe.Refilled()) {
        // The shoe ran dry in mid-game: the tray's cards are shuffled back in, while the turn waits.
        ++refills;
        BlackjackController::Self->topBar->timer->Pause();
        co_await RefillFromTray(id);
        BlackjackController::Self->topBar->timer->Resume();
    }
    if (cutWasIn && shoe.NeedsShuffle()) {
        // The cut card comes out first and rests beside the shoe.
        Object& cut = views.back()->Owner();
        cut.SetParent(*outside);
        TweenAnchoredMove(cut, {0, -40}, TIMES.cardSelectTime);
        TweenRotation(cut, Rng().Range(-8.f, 8.f), TIMES.cardSelectTime);
        TweenScale(cut, SHOE_SCALE, TIMES.cardSelectTime);
    }
    if (id < 0) co_return;
    Helper().PlayCardSound();
    CardBlackjack& card = *views[std::size_t(id)];
    card.Owner().SetParent(*outside);
    card.Owner().SetActive(true);
    LayOutShoe(false);
    co_await TweenAnchoredMove(card.Owner(), {0, 0}, TIMES.cardSelectTime).SetEase(Ease::Linear);
    drawn = &card;
}

Routine CardHandlerBlackjack::DiscardCardToTray(CardBlackjack& card) {
    const int k = int(shoe.Tray().size());
    shoe.Discard(card.ID);
    Object& object = card.Owner();
    object.SetParent(*trayField);
    card.body->Child("Shadow").SetAlpha(0);
    card.StartRoutine(card.Turn(false, TIMES.cardRotationTime));
    Helper().PlayCardSound();
    TweenRotation(object, 90, TIMES.cardAnimationTime);
    TweenScale(object, SHOE_SCALE, TIMES.cardAnimationTime);
    co_await TweenAnchoredMove(object, TrayPlace(k), TIMES.cardAnimationTime).SetEase(Ease::Linear);
    // Cards deep in the tray are covered by those on top of them.
    const auto& tray = shoe.Tray();
    if (tray.size() > TRAY_SHOWN_CARDS)
        views[std::size_t(tray[tray.size() - TRAY_SHOWN_CARDS - 1])]->Owner().SetActive(false);
    UpdateShadow();
}

bool CardHandlerBlackjack::EveryCardInOnePlace() const {
    std::vector<int> seen(views.size(), 0);
    for (const int card : shoe.Cards()) ++seen[std::size_t(card)];
    for (const int card : shoe.Tray()) ++seen[std::size_t(card)];
    const BlackjackController* game = BlackjackController::Self;
    if (game)
        for (const auto& player : game->players)
            for (HandBlackjack* hand : {player->LeftHand.Get(), player->RightHand.Get()})
                if (hand)
                    for (const auto& card : hand->cards) ++seen[std::size_t(card->ID)];
    for (std::size_t id = 0; id < seen.size(); ++id) {
        const bool cut = int(id) == shoe.CutCardId();
        if (cut ? seen[id] > 1 : seen[id] > 1) return false;
    }
    return true;
}

// A new shoe

Routine CardHandlerBlackjack::PrepareCards() {
    // Every card comes back from the shoe and the tray in a shuffled stack, under a dimmed table; the shuffle shows it
    // and the player cuts it.
    cutting = true;
    spread->SetActive(true);
    overlay->Owner().SetActive(true);
    TweenAlpha(*overlay, 0.7f, 0.3f);
    const std::vector<int> stack = shoe.Gather(Rng());
    Object& cutCard = views.back()->Owner();
    cutCard.SetParent(*spread);
    cutCard.SetActive(false);
    co_await ShuffleAnimation(stack);
    co_await CutCoroutine(stack);
    cutting = false;
}

Routine CardHandlerBlackjack::ShuffleAnimation(const std::vector<int>& stack) {
    Object& stage = *spread;
    Sound::Play(*shuffleSoundPlayer);
    // Everything is gathered into two piles, the first card to the right one, then turn about.
    Object& left = *cardsLeft;
    Object& right = *cardsRight;
    left.At({-PILE_X, 0});
    right.At({PILE_X, 0});
    int index = 0;
    for (const int id : stack) {
        Object& card = views[std::size_t(id)]->Owner();
        card.SetParent(index % 2 == 0 ? right : left);
        card.SetActive(true);
        views[std::size_t(id)]->ShowAt(false);
        const Vec2 at{Rng().Range(-14.f, 14.f), Rng().Range(-14.f, 14.f)};
        TweenAnchoredMove(card, at, TIMES.cardAnimationTime).SetEase(Ease::OutExpo).SetDelay(float(index) * 0.003f);
        TweenRotation(card, Rng().Range(-8.f, 8.f), TIMES.cardAnimationTime).SetDelay(float(index) * 0.003f);
        TweenScale(card, SPREAD_SCALE, TIMES.cardAnimationTime);
        ++index;
    }
    co_await Seconds(TIMES.cardAnimationTime + float(index) * 0.003f + 0.2f);
    // The piles close in to their shuffle places, then riffle into one stack, a card of each at a time.
    shuffleSoundPlayer->Stop();
    TweenAnchoredMove(left, {cardsShufflePositions[0], 0}, TIMES.cardAnimationTime).SetEase(Ease::OutCubic);
    co_await TweenAnchoredMove(right, {cardsShufflePositions[1], 0}, TIMES.cardAnimationTime).SetEase(Ease::OutCubic);
    Sound::Play(*shuffleSoundPlayer);
    // The fuller pile, the right one when they are level, is the one whose end goes on with the shuffle.
    Object& leader = left.ChildCount() > right.ChildCount() ? left : right;
    const RoutineHandle other = StartRoutine(ReturnPile(&leader == &left ? right : left, stage));
    co_await StartRoutine(ReturnPile(leader, stage));
    co_await Seconds(TIMES.actionDelay);
    co_await other;
    left.At({-PILE_X, 0});
    right.At({PILE_X, 0});
}

Routine CardHandlerBlackjack::ReturnPile(Object& pile, Object& stage) {
    // Top card first, each laid straight onto the stack as the next one leaves.
    while (pile.ChildCount() > 0) {
        Object& card = *pile.Children().back();
        card.SetParent(stage);
        TweenAnchoredMove(card, {0, 0}, TIMES.cardAnimationTime).SetEase(Ease::OutCubic);
        TweenRotation(card, 0, TIMES.cardAnimationTime);
        co_await Seconds(TIMES.cardCollectingDelay);
    }
}

Routine CardHandlerBlackjack::RefillFromTray(int drawnCard) {
    // The tray's cards, the one just drawn among them, go through the piles and back into the shoe without a cut;
    // the cut card stays out beside the shoe.
    std::vector<int> stack = shoe.Cards();
    if (drawnCard >= 0) stack.push_back(drawnCard);
    spread->SetActive(true);
    co_await ShuffleAnimation(stack);
    shuffleSoundPlayer->Stop();
    Helper().PlaySound(HelperBlackjack::Sounds::Split);
    LayOutShoe(true);
    co_await Seconds(TIMES.cardAnimationTime + 0.45f);
    LayOutShoe(false);
    if (drawnCard >= 0) views[std::size_t(drawnCard)]->Owner().SetParent(*outside);
    spread->SetActive(false);
    UpdateShadow();
}

Routine CardHandlerBlackjack::CutCoroutine(std::vector<int> stack) {
    // 1. The top `maxCardsToCut` cards of the new stack fan out in a row. A quarter at each end is locked, close
    //    together under a shade; the open ones between, spread wider, are where the cut card may go. The row stands
    //    for the whole shoe by share (`Shoe::CutIndex`), so the cut always falls between a quarter and three
    //    quarters of the shoe.
    Object& stage = *spread;
    const int count = maxCardsToCut;
    const int m = count / 4;
    const int open = count - 2 * m;
    const float w = CARD_WIDTH * SPREAD_SCALE;
    const float s = w * SPREAD_SMALL, b = w * SPREAD_BIG;
    float x = w / 2 - (w + b * float(open) + s * float(2 * m - 1)) / 2;
    targets.clear();
    std::vector<Object*> spreadCards;
    for (int j = 0; j < int(stack.size()); ++j) {
        Object& card = views[std::size_t(stack[stack.size() - 1 - std::size_t(j)])]->Owner();
        if (j >= count) {
            card.SetActive(false);
            continue;
        }
        card.SetSiblingIndex(j);
        spreadCards.push_back(&card);
        TweenAnchoredMove(card, {x, 0}, 0.35f).SetEase(Ease::OutExpo);
        const bool locked = j < m || j >= count - m;
        if (!locked) targets.push_back(card.Get<CardBlackjack>());
        x += j + 1 < m || j + 1 >= count - m ? s : b;
    }
    co_await Seconds(0.4f);
    // 2. Shades over the locked cards at each end.
    for (const bool rightEnd : {false, true}) {
        const Object& first = *spreadCards[std::size_t(rightEnd ? count - m : 0)];
        const Object& last = *spreadCards[std::size_t(rightEnd ? count - 1 : m - 1)];
        const float from = first.AnchoredPosition().x - w / 2, to = last.AnchoredPosition().x + w / 2;
        Image& shade = AddPicture(stage, rightEnd ? "ShadeRight" : "ShadeLeft", "blackjack/cut_shade",
                                  {(from + to) / 2, 0}, {to - from, CARD_SIZE.y * SPREAD_SCALE});
        // Over the locked cards of its end; the left shade already stands among the spread's cards.
        shade.Owner().SetSiblingIndex(rightEnd ? count + 1 : m);
    }
    // 3. The cut card pops up above the row.
    CardBlackjack& cut = *views.back();
    Object& cutObject = cut.Owner();
    cutObject.SetAsLastSibling().SetActive(true);
    cutObject.At({0, CUT_CARD_Y}).SetRotation(0).SetScale(0);
    co_await TweenScale(cutObject, SPREAD_SCALE, 0.25f).SetEase(Ease::OutBack);

    // 4. The player drags it onto an open card. The hint explains it the first time; later the card places itself
    //    if the player leaves it.
    chosenTarget = -1;
    dragged = false;
    autoCut = false;
    dragEnabled = true;
    cutObject.SetBlocksInput(true);
    RestartRoutine(&CardHandlerBlackjack::CutHintCoroutine);
    co_await Until([this] { return chosenTarget >= 0; });
    dragEnabled = false;
    cutObject.SetBlocksInput(false);
    StopRoutine(&CardHandlerBlackjack::CutHintCoroutine);
    tutorialHand->Stop();
    if (Object* bubble = stage.Find("CutBubble")) bubble->Destroy();

    // 5. The cut card goes in just before the chosen card, and the shoe is filled with the cut at that share.
    Helper().PlaySound(HelperBlackjack::Sounds::CutCardInsert);
    Object& target = targets[std::size_t(chosenTarget)]->Owner();
    target.SetScale(SPREAD_SCALE);
    cutObject.SetSiblingIndex(target.SiblingIndex());
    co_await TweenAnchoredMove(cutObject, target.AnchoredPosition() - Vec2{b / 2, 0}, 0.3f).SetEase(Ease::OutExpo);
    for (const char* name : {"ShadeLeft", "ShadeRight"})
        if (Object* shade = stage.Find(name)) shade->Destroy();
    const int k = m + chosenTarget;
    shoe.Fill(stack, Shoe::CutIndex(k, count, numberOfDecks));
    Console::Line("CUT> placed {} at {}, {} cards before it", dragged && !autoCut ? "by the player" : "by itself", k,
                  Shoe::CutIndex(k, count, numberOfDecks));
    // 6. The row closes up and flies into the shoe; the table comes back from under the overlay.
    co_await Seconds(0.2f);
    Helper().PlaySound(HelperBlackjack::Sounds::Split);
    for (Object* card : stage.Children())
        if (card->Find<CardBlackjack>()) {
            card->SetActive(true);
            TweenAnchoredMove(*card, {0, 0}, 0.18f).SetEase(Ease::Linear);
        }
    co_await Seconds(0.25f);
    TweenAlpha(*overlay, 0, 0.3f);
    LayOutShoe(true);
    co_await Seconds(TIMES.cardAnimationTime + 0.45f);
    LayOutShoe(false);
    overlay->Owner().SetActive(false);
    spread->SetActive(false);
}

void CardHandlerBlackjack::CutCardPlaced(int k) {
    if (k >= 0 && k < int(targets.size())) chosenTarget = k;
}

void CardHandlerBlackjack::CutCardDragged(Vec2 world) {
    if (!dragEnabled || chosenTarget >= 0) return;
    if (!dragged) {
        dragged = true;
        StopRoutine(&CardHandlerBlackjack::CutHintCoroutine);
        tutorialHand->Stop();
        if (Object* bubble = spread->Find("CutBubble")) bubble->Destroy();
    }
    Object& cut = views.back()->Owner();
    cut.SetWorldPosition(world);
    // The first target under the card grows; the others go back to size.
    const Vec2 at = cut.AnchoredPosition();
    const Vec2 size = CARD_SIZE * SPREAD_SCALE;
    overlapped = -1;
    for (int index = 0; index < int(targets.size()); ++index) {
        Object& target = targets[std::size_t(index)]->Owner();
        const Vec2 delta = target.AnchoredPosition() - at;
        const bool over = overlapped < 0 && std::abs(delta.x) < size.x * 0.5f && std::abs(delta.y) < size.y;
        if (over) overlapped = index;
        if (over != (target.Scale().x > SPREAD_SCALE))
            TweenScale(target, over ? SPREAD_SCALE * 1.12f : SPREAD_SCALE, 0.1f);
    }
}

void CardHandlerBlackjack::CutCardDropped() {
    if (dragEnabled && overlapped >= 0) chosenTarget = overlapped;
}

Routine CardHandlerBlackjack::CutHintCoroutine() {
    auto& opened = Record().openedBubbles;
    const Vec2 start{0, CUT_CARD_Y};
    // 1. The first cut of the run: a bubble and the hand show the drag, and the player has all the time wanted.
    if (std::ranges::find(opened, cutCardTutorialID) == opened.end()) {
        opened.push_back(cutCardTutorialID);
        Label& bubble = AddBubble(*spread, "CutBubble", "Cut card", {-250, CUT_CARD_Y + 30}, {300, 110}, Edge::RIGHT);
        bubble.SetFontSize(40);
        bubble.Owner().Parent()->SetScale(0);
        TweenScale(*bubble.Owner().Parent(), 1, 0.25f).SetEase(Ease::OutBack);
        Helper().PlaySound(HelperBlackjack::Sounds::Bubble);
        tutorialHand->StartAnimation(start, {0, 0});
        co_return;
    }
    // 2. Any later cut: the hand shows the drag after a while, and a little later still the card moves itself.
    co_await Seconds(TIME_BEFORE_CUT_TUTORIAL);
    tutorialHand->StartAnimation(start, {0, 0});
    co_await Seconds(TIME_BEFORE_AUTO_CUT);
    tutorialHand->Stop();
    Object& cut = views.back()->Owner();
    dragEnabled = false;
    dragged = true;
    autoCut = true;
    cut.SetBlocksInput(false);
    // 3. It glides down to the row's middle as a drag would, and drops on the card it ends over.
    const Vec2 from = cut.AnchoredPosition();
    co_await Over(0.4f, [this, &cut, from](float share) {
        cut.At(from * (1 - share));
        dragEnabled = true;
        CutCardDragged(cut.WorldPosition());
        dragEnabled = false;
    });
    if (overlapped >= 0) chosenTarget = overlapped;
    if (chosenTarget < 0) chosenTarget = int(targets.size()) / 2;
}

} // namespace Quorvel::Casino::Blackjack
