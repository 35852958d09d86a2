#pragma once

// Whole rounds of the table for one or two human seats and a computer player or none, each from a known shoe and the
// human's choices. The rules play them without a scene; the table plays the same rounds through its scene, and both
// must end alike.

#include "blackjack/rules/round_flow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <fmt/core.h>
#include <string>
#include <vector>

namespace Quorvel::Casino::Blackjack::RoundCases {

inline constexpr std::int64_t MONEY = 250'000;
inline constexpr std::int64_t BET = 1'000;
/// A computer player's stake, enough for any split and double down.
inline constexpr std::int64_t BOT_MONEY = 100'000;

struct Case {
    const char* name;
    std::vector<int> seats;
    /// Card values in the order they leave the shoe: two passes round the seats and the dealer, then every draw.
    std::vector<int> cards;
    /// The human's choices in the order they are asked, over every hand; a hand with none left stands.
    std::vector<Move> moves;
    /// The answer to every insurance question.
    bool insure = false;
    /// "seat:hand Result" for each settled hand, in the order they were settled.
    std::vector<std::string> results;
    /// What the round adds to the human's money.
    std::int64_t change = 0;
    /// Seats of computer players, who play by their own rules. No case with one shows the dealer's ace, since a
    /// computer player insures at random.
    std::vector<int> bots{};
};

using enum Move;

inline const std::vector<Case>& All() {
    static const std::vector<Case> cases{
        {"a stand beats the dealer's 17", {1}, {10, 7, 9, 10}, {Stand}, false, {"1:0 Win"}, BET},
        {"a push pays nothing and returns the bet", {1}, {10, 8, 8, 10}, {Stand}, false, {"1:0 Push"}, 0},
        {"a peek under a ten finds nothing and the hand loses",
         {1},
         {10, 10, 6, 7},
         {Stand},
         false,
         {"1:0 Loss"},
         -BET},
        {"a bust loses at once and the hole card stays down", {1}, {10, 9, 6, 7, 10}, {Hit}, false, {"1:0 Bust"}, -BET},
        {"the dealer draws on 16 and busts", {1}, {10, 6, 2, 10, 10}, {Stand}, false, {"1:0 Win"}, BET},
        {"a blackjack is paid three to two before the turns",
         {1},
         {11, 9, 10, 7},
         {},
         false,
         {"1:0 Blackjack"},
         BET * 3 / 2},
        {"a double down on 11 draws once and wins twice",
         {1},
         {5, 10, 6, 8, 10},
         {DoubleDown},
         false,
         {"1:0 Win"},
         2 * BET},
        {"a double down that loses costs twice", {1}, {5, 7, 4, 10, 2}, {DoubleDown}, false, {"1:0 Loss"}, -2 * BET},
        {"a split pair plays two hands, the left one doubled",
         {1},
         {8, 6, 8, 10, 3, 10, 10, 9},
         {Split, DoubleDown, Stand},
         false,
         {"1:0 Win", "1:1 Win"},
         3 * BET},
        {"a split pair busts on the left and pushes on the right",
         {1},
         {9, 7, 9, 10, 5, 8, 10},
         {Split, Hit, Stand},
         false,
         {"1:0 Bust", "1:1 Push"},
         -BET},
        {"split aces: a 21 stands unasked and is no blackjack",
         {1},
         {11, 10, 11, 9, 10, 9},
         {Split, Stand},
         false,
         {"1:0 Win", "1:1 Win"},
         2 * BET},
        {"insurance taken against a blackjack pays the lost bet back", {1}, {10, 11, 8, 10}, {}, true, {"1:0 Loss"}, 0},
        {"insurance taken against no blackjack is lost", {1}, {10, 11, 9, 7}, {Stand}, true, {"1:0 Win"}, BET / 2},
        {"insurance declined against a blackjack", {1}, {10, 11, 8, 10}, {}, false, {"1:0 Loss"}, -BET},
        {"insurance declined, the dealer stands on a soft 17", {1}, {10, 11, 7, 6}, {Stand}, false, {"1:0 Push"}, 0},
        {"a blackjack in the hole under a ten", {1}, {10, 10, 9, 11}, {}, false, {"1:0 Loss"}, -BET},
        {"a hand of 21 pushes against the dealer's blackjack", {1}, {11, 11, 10, 10}, {}, false, {"1:0 Push"}, 0},
        {"two seats: a stand wins and a hit to 21 ends its turn",
         {0, 2},
         {10, 10, 7, 10, 6, 10, 5},
         {Stand, Hit},
         false,
         {"0:0 Win", "2:0 Win"},
         2 * BET},
        {"two seats: a blackjack is paid first, the other hand busts",
         {0, 2},
         {11, 10, 9, 10, 6, 8, 10},
         {Hit},
         false,
         {"0:0 Blackjack", "2:0 Bust"},
         BET * 3 / 2 - BET},
        {"a computer player splits fours and doubles both hands",
         {1},
         {10, 4, 7, 9, 4, 10, 6, 7, 9, 10},
         {Stand},
         false,
         {"1:0 Win", "2:0 Win", "2:1 Win"},
         BET,
         {2}},
        {"a computer player hits a soft 17 and the dealer plays on for it",
         {1},
         {10, 11, 10, 6, 6, 8, 10, 2},
         {Hit},
         false,
         {"1:0 Bust", "2:0 Win"},
         -BET,
         {2}},
    };
    return cases;
}

inline std::string Line(HandRef ref, Results result) {
    return fmt::format("{}:{} {}", ref.seat, ref.hand, ResultName(result));
}

/// What a round played without a scene left.
struct Played {
    std::vector<std::string> results;
    std::int64_t money = MONEY;
    std::array<std::int64_t, SEATS> botMoney{BOT_MONEY, BOT_MONEY, BOT_MONEY};
    /// Cards left in the case's shoe: a round that drew other cards than the case means is wrong.
    std::size_t cardsLeft = 0;
};

/// Plays one round with the rules alone, in the order of the table's steps. A computer player bets `botBets` at its
/// seat, which the table draws from its own bet table.
inline Played Play(const Case& c, std::array<std::int64_t, SEATS> botBets = {BET, BET, BET}) {
    Round round;
    Played played;
    std::deque<int> shoe(c.cards.begin(), c.cards.end());
    const auto draw = [&shoe] {
        if (shoe.empty()) return 2; // A case that runs short shows as a miscount.
        const int value = shoe.front();
        shoe.pop_front();
        return value;
    };
    std::size_t nextMove = 0;
    const auto isBot = [&c](int seat) { return std::ranges::find(c.bots, seat) != c.bots.end(); };
    // The human's money and the computer players' stakes, through which the rules book every chip.
    struct CasePurse final : Purse {
        Played& played;
        std::vector<int> bots;
        CasePurse(Played& to, std::vector<int> botSeats) : played(to), bots(std::move(botSeats)) {}
        std::int64_t& Of(int seat) const {
            return std::ranges::find(bots, seat) != bots.end() ? played.botMoney[std::size_t(seat)] : played.money;
        }
        std::int64_t Money(int seat) const override { return Of(seat); }
        void Add(int seat, std::int64_t value) override { Of(seat) += value; }
    } purse(played, c.bots);
    const auto settle = [&](HandRef ref) {
        const Settlement settlement = SettleHand(round, ref);
        if (!settlement.settles) return;
        PayOut(round, ref, settlement, purse);
        played.results.push_back(Line(ref, settlement.result));
    };

    // The bets, and the deal: two passes, the dealer's second card face down.
    std::array<bool, SEATS> dealt{};
    std::array<std::int64_t, SEATS> bets{};
    for (const int seat : c.seats) {
        dealt[std::size_t(seat)] = true;
        MoveStake(bets[std::size_t(seat)], seat, BET, purse);
    }
    for (const int seat : c.bots) {
        dealt[std::size_t(seat)] = true;
        MoveStake(bets[std::size_t(seat)], seat, botBets[std::size_t(seat)], purse);
    }
    FinishStep(round, RoundStep::PrepareShoe);
    FinishStep(round, RoundStep::TakeBets);
    FinishStep(round, RoundStep::BotBets);
    OpenRound(round, dealt, bets);
    for (int pass = 0; pass < 2; ++pass) {
        for (const HandRef ref : PlayerHands(round)) TakeCard(round, ref, draw(), true);
        TakeCard(round, {}, draw(), pass == 0);
    }
    FinishDeal(round, round.dealer.values[0]);

    while (true) {
        const RoundStep step = GetNextStep(round);
        switch (step) {
        case RoundStep::OfferInsurance:
            for (const HandRef ref : PlayerHands(round))
                if (!isBot(ref.seat) && AsksInsurance(round, ref.seat, played.money) && c.insure)
                    Insure(round, ref.seat, purse);
            break;
        case RoundStep::Peek:
            FinishPeek(round, round.dealer.values[1]);
            if (round.dealerBlackjack) {
                TurnHoleCard(round);
                MarkResult(round, {}, Results::Blackjack);
            }
            continue;
        case RoundStep::CollectInsurance:
            for (int seat = 0; seat < SEATS; ++seat)
                if (round.seats[std::size_t(seat)].insured) LoseInsurance(round, seat);
            break;
        case RoundStep::PayBlackjacks:
            for (const HandRef ref : PlayerHands(round))
                if (PaysBlackjackFirst(round, ref)) {
                    MarkResult(round, ref, Results::Blackjack);
                    settle(ref);
                }
            break;
        case RoundStep::Turns:
            for (std::optional<HandRef> ref = FirstHand(round); ref && !ref->IsDealer(); ref = NextHand(round, *ref)) {
                if (!HasTurn(round, *ref)) continue;
                bool fresh = true;
                while (true) {
                    if (fresh) {
                        fresh = false;
                        if (!OfferChoices(round, *ref, purse.Money(ref->seat))) break;
                    }
                    const HandState& hand = round.Hand(*ref);
                    const Move chosen = isBot(ref->seat)
                                            ? ChooseMove(hand.sum.cardSum, hand.sum.IsSoft(), DealerSum(round),
                                                         round.seats[std::size_t(ref->seat)].canSplit, hand.canDouble)
                                        : nextMove < c.moves.size() ? c.moves[nextMove++]
                                                                    : Stand;
                    if (chosen == Split && round.seats[std::size_t(ref->seat)].canSplit) {
                        SplitHand(round, ref->seat, purse);
                        TakeCard(round, {ref->seat, 0}, draw(), true);
                        TakeCard(round, {ref->seat, 1}, draw(), true);
                        fresh = true;
                        continue;
                    }
                    const Move move = PlayedMove(round, *ref, chosen);
                    if (move == Stand) break;
                    if (move == DoubleDown) Blackjack::DoubleDown(round, *ref, purse);
                    BeginDraw(round, *ref);
                    TakeCard(round, *ref, draw(), true);
                    const AfterCard after = AfterDraw(round, *ref, false);
                    if (after == AfterCard::Bust) {
                        MarkResult(round, *ref, Results::Bust);
                        settle(*ref);
                    }
                    if (after != AfterCard::Again) break;
                }
            }
            break;
        case RoundStep::DealerTurn:
            if (EveryPlayerHandSettled(round)) break;
            TurnHoleCard(round);
            while (DealerHits(DealerSum(round))) TakeCard(round, {}, draw(), true);
            if (DealerSum(round) >= 22) MarkResult(round, {}, Results::Bust);
            break;
        case RoundStep::EndGame:
            for (const HandRef ref : PlayerHands(round)) settle(ref);
            played.cardsLeft = shoe.size();
            CloseRound(round);
            return played;
        default: break;
        }
        FinishStep(round, step);
    }
}

} // namespace Quorvel::Casino::Blackjack::RoundCases
