/*
 * Shows the player's money, counting to each new amount while the text swells or shrinks, and dims
 * the lobby button outside betting.
 */
#include "blackjack/table/bars/top_bar.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/helper.h"
#include "core/util/format.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {

void TopBarBlackjack::Start() {
    if (HelperBlackjack::Self) HelperBlackjack::Self->RegisterTopBar(*this);
}

void TopBarBlackjack::SetText(std::int64_t value) {
    money = value;
    moneyText->SetText(Format::GetMoney(value));
}

void TopBarBlackjack::UpdateMoney(std::int64_t newMoney, bool animation) {
    // A count cut short leaves money at the amount last shown, so the next one starts there
    // without a jump.
    tween.Kill();
    countTween.Kill();
    if (!animation || newMoney == money) {
        SetText(newMoney);
        return;
    }
    const float diff = float(newMoney - money);
    // A gain of half CHIP_VALUES[8] gives 1.1, a loss of the same size 0.9; from the full value
    // on, the clamp holds 1.2 or 0.8.
    const float s = std::clamp(maxScaleDiff / float(CHIP_VALUES[8]) * diff + 1, 1 - maxScaleDiff, 1 + maxScaleDiff);
    Object& text = moneyText->Owner();
    Sequence(*this)
        .Append(TweenScale(text, s, moneyTextUpdateRate / 2).SetEase(Ease::Linear))
        .Append(TweenScale(text, 1, moneyTextUpdateRate / 2).SetEase(Ease::Linear));
    const std::int64_t from = money;
    // Each step starts from the fixed from, so rounding never adds up: 100 to 250 shows 175 at
    // half.
    countTween = TweenValue(*this, 0, 1, moneyTextUpdateRate, [this, from, newMoney](float share) {
                     money = from + std::int64_t(std::llround(double(newMoney - from) * double(share)));
                     moneyText->SetText(Format::GetMoney(money));
                 }).SetEase(Ease::Linear);
}

void TopBarBlackjack::SetButtonLobby(bool active) {
    buttonLobby->SetAlpha(active ? 1 : 0.5f);
}

} // namespace Quorvel::Casino::Blackjack
