#include "blackjack/table/pieces/hand.h"

#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr Color SUM_BG = Color::Hex(0x0b0a16, 0.9f);
constexpr Color SUM_WIN = Color::Hex(0x1d8a4c, 0.95f);
constexpr Color SUM_LOSS = Color::Hex(0xa3202b, 0.95f);
constexpr Color SUM_TEXT_BLACKJACK = Palette::GOLD_LIGHT;
constexpr float SUM_OFFSET = 18;

Random& Rng() {
    return Random::Stream("blackjack");
}

} // namespace

float HandBlackjack::RestingScale() const {
    return isDealer ? CARD_SCALE_SMALL : CARD_SCALE_NORMAL;
}

const HandState& HandBlackjack::State() const {
    static const HandState NONE;
    return state ? *state : NONE;
}

float HandBlackjack::Step(int count) const {
    // A hand that would spread wider than it may draws its cards closer together.
    if (maxSpread <= 0 || count < 2) return cardStep;
    return std::min(cardStep, maxSpread / float(count - 1));
}

Vec2 HandBlackjack::CardPlace(int index, int count) const {
    const float step = Step(count);
    return {-step * float(count - 1) / 2 + step * float(index), -6.0f * float(index) * (isDealer ? 0 : 1)};
}

Routine HandBlackjack::AddCard(CardBlackjack& card, bool hidden, int alignToCount) {
    // 1. The card joins the hand. During the deal (`alignToCount` 2) it flies to its place among the cards still to
    //    come; later the cards already there shift over to make room.
    cards.push_back(card);
    const int n = int(cards.size());
    card.Owner().SetParent(*cardField);
    card.body->Child("Shadow").SetAlpha(1);
    TweenScale(card.Owner(), 1, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    if (alignToCount <= 1)
        for (int index = 0; index + 1 < n; ++index)
            TweenAnchoredMove(cards[std::size_t(index)]->Owner(), CardPlace(index, n), 0.15f).SetEase(Ease::Linear);
    const Vec2 place = alignToCount > 1 ? CardPlace(n - 1, std::max(alignToCount, n)) : CardPlace(n - 1, n);
    // 2. It lands a little askew, turning to the wanted side on the way, and counts once it lies face up and flat.
    const float angle = Rng().Range(-TIMES.cardAngleRange, TIMES.cardAngleRange);
    TweenRotation(card.Owner(), angle, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    if (card.Visible == hidden) card.StartRoutine(card.Turn(!hidden, TIMES.cardRotationTime));
    co_await TweenAnchoredMove(card.Owner(), place, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    if (!hidden) co_await Until([&card] { return card.Visible && card.body->Flip().y == 0; });
}

CardBlackjack* HandBlackjack::RemoveCard() {
    if (cards.empty()) return nullptr;
    CardBlackjack* card = cards.back().Get();
    cards.pop_back();
    UpdateLabel();
    return card;
}

void HandBlackjack::UpdateLabel() {
    const HandSum& sum = State().sum;
    if (sum.cardSum == 0 || cards.empty()) return;
    if (shownResult == Results::None) sumText->SetText(sum.Label());
    const float width = sumText->PreferredSize().x + 2 * SUM_OFFSET;
    sumBg->Owner().SetWidth(std::max(width, 76.f));
    sumText->Owner().SetWidth(std::max(width, 76.f));
    const float step = Step(GetCardCount());
    const float half = (CARD_WIDTH + step * float(std::max(GetCardCount() - 1, 0))) / 2;
    const bool split = player && player->HasSplit();
    if (isDealer) {
        // The dealer's sum stands to the right of the cards, clear of the rack above.
        sumBg->Owner().At({half + std::max(width, 76.f) / 2 + 14, 0});
    } else if (split) {
        // The hands of a split lie low, under the felt's print: each sum stands on its outer side, by the top.
        const float side = player->RightHand.Get() == this ? 1.f : -1.f;
        sumBg->Owner().At({side * (half + std::max(width, 76.f) / 2 + 10), CARD_SIZE.y / 2 - 34});
    } else {
        sumBg->Owner().At({0, CARD_SIZE.y / 2 + 34});
    }
    if (sumBg->Owner().Alpha() == 0) {
        sumBg->SetColor(SUM_BG);
        sumText->SetColor(WHITE);
        TweenAlpha(sumBg->Owner(), 1, TIMES.resultFadeSpeed);
    }
}

void HandBlackjack::DrawOverField(bool over) {
    if (!betField || betField->Owner().Parent() != Owner().Parent()) return;
    const int field = betField->Owner().SiblingIndex();
    if (over)
        Owner().SetAsLastSibling();
    else if (Owner().SiblingIndex() > field)
        Owner().SetSiblingIndex(field); // Just under the field, still over the felt's ring.
}

Routine HandBlackjack::Activate(bool value) {
    if (active != value && HelperBlackjack::Self)
        HelperBlackjack::Self->PlaySound(value ? HelperBlackjack::Sounds::CardsPick
                                               : HelperBlackjack::Sounds::CardsPut);
    active = value;
    DrawOverField(value);
    co_await TweenScale(Owner(), value ? 1 : RestingScale(), TIMES.activeHandScaleTime);
}

std::int64_t HandBlackjack::GetWinValue(bool includeBet) const {
    const bool insured = player && player->Insured();
    const std::int64_t insurance = player && player->insuranceBetField ? player->insuranceBetField->Bet() : 0;
    return Blackjack::GetWinValue(shownResult, betField->Bet(), insured, insurance, includeBet);
}

void HandBlackjack::SetResult(Results newResult) {
    shownResult = newResult;
    if (newResult == Results::None) {
        TweenAlpha(sumBg->Owner(), 0, TIMES.resultFadeSpeed);
        return;
    }
    std::string text = ResultName(newResult);
    if (!isDealer && newResult != Results::Push) {
        const std::int64_t value = GetWinValue(true);
        text += (value > 0 ? " +" : " ") + HelperBlackjack::FormatMoney(value);
    }
    sumText->SetText(text);
    if (newResult == Results::Blackjack) sumText->SetColor(SUM_TEXT_BLACKJACK);
    UpdateLabel();
}

Routine HandBlackjack::AnimateResultText(Results newResult) {
    if (shownResult == newResult) co_return;
    const bool human = player && player->IsHuman() && !isDealer;
    // 1. The hand comes forward and its label fades over to the result, green for a win and red for a loss.
    if (!active) co_await Activate(true);
    co_await Seconds(TIMES.activeHandScaleTime);
    co_await TweenAlpha(*sumText, 0, TIMES.resultFadeSpeed).SetEase(Ease::Linear);
    SetResult(newResult);
    TweenAlpha(*sumText, 1, TIMES.resultFadeSpeed).SetEase(Ease::Linear);
    if (newResult == Results::Win) TweenColor(*sumBg, SUM_WIN, TIMES.resultFadeSpeed);
    if (newResult == Results::Loss || newResult == Results::Bust) TweenColor(*sumBg, SUM_LOSS, TIMES.resultFadeSpeed);
    // 2. The human hears it, and the top bar counts the money up or down; a seat's hand then steps back.
    if (human && HelperBlackjack::Self) {
        using enum HelperBlackjack::Sounds;
        switch (newResult) {
        case Results::Win: HelperBlackjack::Self->PlaySound(ResultPositive); break;
        case Results::Blackjack: HelperBlackjack::Self->PlaySound(ResultBlackjack); break;
        case Results::Loss:
        case Results::Bust: HelperBlackjack::Self->PlaySound(ResultNegative); break;
        default: break;
        }
    }
    co_await Seconds(TIMES.resultFadeSpeed * 3);
    if (human && HelperBlackjack::Self) HelperBlackjack::Self->UpdateTopBars(true);
    if (!isDealer) co_await Activate(false);
}

void HandBlackjack::ResetHand() {
    cards.clear();
    SetResult(Results::None);
    sumText->SetColor(WHITE);
}

} // namespace Quorvel::Casino::Blackjack
