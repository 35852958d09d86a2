#include "poker/table/rules/tutorial_script.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

std::array<int, TOTAL_CARDS> PrepareTutorialCards(int botId, Random& random) {
    // The tutorial's one hand is a royal flush for the player: the ace and king of one suit in the hand, its queen and
    // ten on the flop and its jack on the river. The other cards are drawn at random among those left.
    // 1. The royal cards are set aside before anything else is drawn.
    std::array<bool, TOTAL_CARDS> used{};
    const int mainSuit = random.Range(0, TOTAL_CARD_SUITS);
    const auto royal = [&](int value) { return CardNumber(value, mainSuit); };
    for (int value = CARD_VALUE_10; value <= CARD_VALUE_A; ++value) used[royal(value)] = true;
    const auto any = [&](int lowest, int highest) {
        while (true) {
            const int value = random.Range(lowest, highest + 1);
            const int card = CardNumber(value, random.Range(0, TOTAL_CARD_SUITS));
            if (!std::exchange(used[card], true)) return card;
        }
    };

    // 2. Every card of the hand, in any order within its street.
    std::array hole{royal(CARD_VALUE_A), royal(CARD_VALUE_K)};
    std::swap(hole[0], hole[random.Range(0, 2)]);
    std::array flop{royal(CARD_VALUE_Q), royal(CARD_VALUE_10), any(CARD_VALUE_3, CARD_VALUE_3)};
    std::swap(flop[0], flop[random.Range(0, 3)]);
    std::swap(flop[1], flop[random.Range(1, 3)]);
    const int turn = any(CARD_VALUE_4, CARD_VALUE_4);
    const std::array bot{any(CARD_VALUE_2, CARD_VALUE_Q), any(CARD_VALUE_2, CARD_VALUE_Q)};
    std::array draw{any(CARD_VALUE_9, CARD_VALUE_Q), any(CARD_VALUE_2, CARD_VALUE_8)};
    if (botId >= 3) std::swap(draw[0], draw[1]); // The draw starts at seat 3.
    const auto burn = [&] { return any(CARD_VALUE_2, CARD_VALUE_A); };

    // 3. In the order of the deal: the draw for the button, the hands in turn, and each street after its burnt card;
    //    the rest of the deck follows. The deck is dealt from its end, hence the reversal.
    std::vector<int> dealt{draw[0], draw[1], bot[0],  hole[0], bot[1], hole[1], burn(),
                           flop[0], flop[1], flop[2], burn(),  turn,   burn(),  royal(CARD_VALUE_J)};
    for (int card = 0; card < TOTAL_CARDS; ++card)
        if (!used[card]) dealt.push_back(card);

    std::array<int, TOTAL_CARDS> order{};
    std::ranges::reverse_copy(dealt, order.begin());
    return order;
}

Decision DecideInTutorial(const Table& table) {
    if (GetState(table) == State::PreFlop && table.highestPlayersBet <= table.bigBlindValue)
        return {DirectAction::Raise, BOT_PREFLOP_RAISE_VALUE + table.bigBlindValue / 2};
    return {Owes(table, table.actualPlayerId) ? DirectAction::Call : DirectAction::Check};
}

} // namespace Quorvel::Casino::Poker
